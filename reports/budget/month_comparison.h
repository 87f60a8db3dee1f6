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
    /// From this line on, the lines that must print together, and the blank lines among them: a title keeps its first line, and
    /// the totals that close after a line keep it.
    TLinhasJuntas LinhasJuntas(std::span<const TLinhaOrcamento> aPartir) const;
    /// Whether a blank line comes before the line, told whether it is the first after the branches of a summed account.
    bool Separada(const TLinhaOrcamento& linha, bool outraConta) const;
    void ImprimirLinhaConta(const TLinhaOrcamento& linha, bool separada, TLinhasJuntas juntas);
    /// Whether the first of these lines has a total below, given those after it: in the compact style, a title only with lines
    /// beneath it.
    bool GuardaTotal(std::span<const TLinhaOrcamento> aPartir) const;
    /// Whether a blank line comes before a total, printed after the row `ultima` and after `anterior`, the total just before it
    /// (null for the first), all of them before `proxima` (null at the company's end).
    bool TotalSeparado(const TLinhaOrcamento& total, const TLinhaOrcamento* anterior, const TLinhaOrcamento& ultima,
                       const TLinhaOrcamento* proxima) const;
    /// Whether a blank line follows a total, whatever prints next, when `proxima` comes after the totals: in the compact style, one
    /// ends the block of an account whose branches are summed before a title.
    bool FechaComBranco(const TLinhaOrcamento& total, const TLinhaOrcamento* proxima) const;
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
