// One month's budget against one month's actual, account by account: the routine of three libraries.
#pragma once

#include <span>

#include "budget_pages.h"
#include "frame/totals_below.h"

enum class TEstiloComparativo {
    /// Every title gets a total, after a blank line and indented like its classification.
    Espacado,
    /// Only a title with lines beneath it gets a total, which follows the last account directly and stands under the description.
    /// Blank lines also end the block of an account whose branches are summed.
    Compacto,
};

struct TVarianteComparativo {
    TLayoutOrcamento layout;
    TEstiloComparativo estilo = TEstiloComparativo::Compacto;
    /// A cancel ends the lines of the company being printed.
    bool cancelavel = true;
};

class TComparativoMensal {
public:
    TComparativoMensal(TnrwReport& report, const TOpcoesOrcamento& opcoes, const TVarianteComparativo& variante);

    /// Each company numbers its pages from the start.
    void Imprimir(const TEmpresas& empresas, TProvedorOrcamento& provedor);

private:
    TLinhasOrcamento Selecionar(TLinhasOrcamento linhas) const;
    void ImprimirLinhas(const TLinhasOrcamento& linhas);
    void ImprimirLinhaConta(const TLinhaOrcamento& linha, int juntas);
    /// From this line on, how many must print together: more than one after a title, which keeps its first line.
    int LinhasJuntas(std::span<const TLinhaOrcamento> aPartir) const;
    /// No next line at the end of the company.
    void GuardarTotal(const TLinhaOrcamento& linha, const TLinhaOrcamento* proxima);
    void ImprimirTotaisBaixo(const TLinhaOrcamento& ultima, const TLinhaOrcamento* proxima);

    bool Compacto() const { return FVariante.estilo == TEstiloComparativo::Compacto; }
    bool Consolidada(const TLinhaOrcamento& linha) const { return FOpcoes.PorFilial() && !linha.Sintetica() && linha.DaEmpresa(); }
    bool Totalizadora(const TLinhaOrcamento& linha) const { return linha.Sintetica() || Consolidada(linha); }

    TnrwReport& FReport;
    const TOpcoesOrcamento FOpcoes;
    const TVarianteComparativo FVariante;
    /// A listing of titles alone has nothing to put its totals below.
    const bool FTotalEmBaixo;
    TPaginasOrcamento FPaginas;
    TTotaisEmBaixo<TLinhaOrcamento> FTotais;
    TContaDetalhada FContaDetalhada;
};
