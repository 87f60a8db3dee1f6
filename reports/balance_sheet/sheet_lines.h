// The kinds of line that the balance sheet prints across the page: accounts, totals below their titles, and closing totals.
#pragma once

#include <optional>
#include <string>

#include "frame/amounts.h"
#include "frame/position_pages.h"
#include "frame/totals_below.h"

/// At the final date and at that of the previous balance sheet.
struct TSaldosDatas {
    double atual = 0;
    double anterior = 0;

    TSaldosDatas operator+(TSaldosDatas outros) const { return {atual + outros.atual, anterior + outros.anterior}; }
};

struct TLinhaBalanco {
    std::string classif;
    std::string descricao;
    TSaldosDatas saldos;
    bool titulo = false;
};

/// Which lines stand out.
struct TRealce {
    /// From this level to the second, the emphasis style prints the text bold and letter-spaced.
    int primeiroNivel = 2;
    /// Bold in graphic mode, at any level.
    bool negrito = false;
};

/// Made for each company.
class TLinhasBalanco {
public:
    // Every part is built from the arguments, none from another member.
    TLinhasBalanco(TPaginasBalanco& paginas, bool comparativo)
        : FPaginas{paginas},
          FComparativo{comparativo},
          FParams{paginas.Report().GetParams()},
          FTexto{paginas.Report().GetParams()["R1"]},
          FEsquerda{paginas.Report().GetParams(), "R2", "pParEsq"},
          FDireita{paginas.Report().GetParams(), "R3", "pParDir"} {}

    TPaginasBalanco& Paginas() const { return FPaginas; }
    bool Comparativo() const { return FComparativo; }

    /// An account with its balances. A blank line comes before a title.
    void ImprimirConta(const TLinhaBalanco& conta, TRealce realce);
    void ImprimirTotal(std::string_view texto, TSaldosDatas saldos, TFontStyle estilo);

    /// A group's heading in the style of totals below.
    void ImprimirGrupo(const TLinhaBalanco& grupo);
    // Totals below. These two print a title alone and keep its balances for later.
    void AbrirGrupo(const TLinhaBalanco& grupo);
    void AbrirTitulo(const TLinhaBalanco& titulo, TRealce realce);
    /// Before any printed row: prints the totals of the titles that it does not lie under.
    void FecharTitulosAntesDe(std::string_view classif);
    /// Before a line, which is about to print: the totals below that close after it, before the next line that prints (none at the
    /// end of the group or of the equity, which `fecho` more closing lines end), must not start a page without it. `abreTitulo`
    /// when the line holds a total of its own.
    /// `entre` lines of its own come between the line and those totals, as a title's account does.
    void ManterComOsTotais(const TLinhaBalanco& linha, bool abreTitulo, std::optional<std::string_view> seguinte, int fecho,
                           int entre = 0);
    void FecharTodosOsTitulos();

private:
    void ImprimirTotalEmBaixo(const TLinhaBalanco& titulo);
    void ImprimirRecuada(std::string_view classif, const std::string& texto, std::optional<TSaldosDatas> saldos, TRealce realce);
    void Imprimir(std::string_view texto, std::optional<TSaldosDatas> saldos, TFontStyle estilo);

    TPaginasBalanco& FPaginas;
    const bool FComparativo;
    TnpqPowerParam& FParams;
    TnpqParamItem& FTexto;
    const TColunaValor FEsquerda;
    const TColunaValor FDireita;
    TTotaisEmBaixo<TLinhaBalanco> FTotais;
};
