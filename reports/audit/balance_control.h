// The audit's balance control: the days or months on which a controlled account's balance lies on the wrong side.
#pragma once

#include <initializer_list>
#include <map>

#include "frame/balances.h"
#include "frame/provider.h"

class TControleSaldo {
public:
    /// `sectionTitulos` is the band that heads a new page. The control sets it while it prints.
    TControleSaldo(TnrwReport& report, TPeriodo periodo, int& sectionTitulos);

    /// After the company's rules. Nothing for a company without controlled accounts.
    void Imprimir(TCodigo empresa);

private:
    struct TFrequencia;
    struct TConta {
        std::string descricao;
        /// As the host gives it, since that is what its balances are signed by.
        int naturezaGrupo = 0;
        /// Its own nature is the group's, unlike a contra account's.
        bool segueGrupo = true;
        TAgruparData agrupamento = agPorMes;
    };

    void CarregarContas(TCodigo empresa);
    void ImprimirParte(const TFrequencia& frequencia);
    /// The part's column titles, on the page of its first line, whose bands are `primeira`.
    void ImprimirTitulos(int section, std::initializer_list<TSectionQtd> primeira);
    void ImprimirSaldo(const TFrequencia& frequencia, const TConta& conta, const TMapSaldo& linha);
    static bool Invertido(const TConta& conta, const TMontantes& saldo);

    TnrwReport& FReport;
    int& FSectionTitulos;
    TProvedor FProvedor;
    std::map<TCodigo, TConta> FContas;
};
