// The lines of the follow-up by cost centre: an account's or a centre's months, four to a line, and their export.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/amounts.h"
#include "frame/export.h"
#include "frame/listed_value.h"
#include "frame/paging.h"
#include "periods.h"

/// The bands of its layout.
enum TSectionCentros : int {
    scCentro = 8,
    scValores = 9,
    scAbertura = 10,  ///< before the titles, and before a synthetic account or centre
    scFecho = 11,     ///< after the titles, and after a centre's accounts
    scTitulos = 12,
    scContinuacaoCentro = 13,
};

/// The rows that the provider gave for one account, or for one centre of the tree.
struct TSerieMensal {
    TCodigo centro = 0;
    /// Of its first month. A centre's has no account code.
    TSaldo linha;
    std::map<TData, TMontantes> meses;
};

/// The rows within the dataset's filter, sorted by the fields of `ordem`. `campoCodigo` tells apart those that it leaves equal.
std::vector<TSerieMensal> LerSeriesMensais(TnClientDataSet& saldos, const std::string& ordem, const std::string& campoCodigo);

/// Refuses, before any work, more months than one page can show: a page holds its header, the title line of every four months
/// and then one centre and one row, which take a line for every four months too.
void RecusarMesesDemais(TnrwReport& report, const TPeriodo& periodo);

class TLinhasCentros {
public:
    TLinhasCentros(TnrwReport& report, const std::vector<TPeriodo>& meses, TValorListado valor);

    /// For the page event.
    void ImprimirTitulosColunas();
    /// A month without a row prints 0, and is not exported.
    void Imprimir(TCodigo empresa, const TSerieMensal& serie, const std::string& texto);
    /// A heading band, on the page of the line that follows it, when one does.
    void ImprimirCabecalho(int section, const TSerieMensal* seguinte);

private:
    /// The line's bands, all of which stay on one page.
    TEspaco Bandas(const TSerieMensal& serie) const;
    std::vector<double> Valores(const TSerieMensal& serie) const;
    void Exportar(TCodigo empresa, const TSerieMensal& serie);

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const std::vector<TPeriodo> FMeses;
    const TValorListado FValor;
    const bool FImprimirTotalPeriodo;
    TnStringArray FTitulos;
    std::vector<TBloco> FBlocos;
    TExportacao FExportacao;
};
