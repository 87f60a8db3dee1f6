// The lines of the budget against actual over a range of months: titles alone, analytic accounts alone, or both.
#pragma once

#include <span>

#include "budget_pages.h"
#include "frame/totals_below.h"
#include "host/accounting.h"

class TListagemPeriodo {
public:
    explicit TListagemPeriodo(TnrwReport& report);

    /// One company's rows as the provider gave them. A cancel ends its lines, and the totals that are held still print.
    void ImprimirEmpresa(TCodigo empresa, TLinhasOrcamento linhas);

private:
    enum class TContas { Todas, Sinteticas, Analiticas };

    TListagemPeriodo(TnrwReport& report, const TOpcoesOrcamento& opcoes);

    static TContas LerContas(const TnpqPowerParam& params, bool soSinteticas);
    bool Imprime(const TLinhaOrcamento& linha) const;
    void ImprimirLinhas(const TLinhasOrcamento& linhas);
    void ImprimirLinha(std::span<const TLinhaOrcamento> aPartir, bool trocouGrupo);
    /// From this line on, the lines that must print together, and the blank lines among them: a title keeps its first line, and
    /// the totals that close after a line keep it.
    TLinhasJuntas LinhasJuntas(std::span<const TLinhaOrcamento> aPartir) const;
    /// Whether a blank line comes before the line, told whether a budget type's heading has just opened and whether the line is the
    /// first after the branches of a summed account.
    bool Separada(const TLinhaOrcamento& linha, bool abriuTipo, bool terminouConta) const;
    std::string Descricao(const TLinhaOrcamento& linha) const;
    void ImprimirTotaisPendentes(const TLinhaOrcamento& proxima);
    void ImprimirTotal(const TLinhaOrcamento& total, const std::string& descricao, bool primeiro, int recuoExtra = 0);

    bool Consolidada(const TLinhaOrcamento& linha) const {
        return FOpcoes.ComTotalDasFiliais() && !linha.Sintetica() && linha.DaEmpresa();
    }
    bool Totalizadora(const TLinhaOrcamento& linha) const { return linha.Sintetica() || Consolidada(linha); }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TOpcoesOrcamento FOpcoes;
    const TContas FContas;
    const bool FListaReal;
    const bool FPularLinhaAnal;

    TPaginasOrcamento FPaginas;
    TnApelidoEstab FApelidoEstab;
    TTotaisEmBaixo<TLinhaOrcamento> FTotais;
    TContaDetalhada FContaDetalhada;
};
