// The list model of the expenses statement: the accounts under the operating-expenses account with their movement, perhaps split by
// branch, and that account's own movement as their total.
#pragma once

#include "formula_balances.h"
#include "formula_lines.h"
#include "frame/account_filter.h"
#include "frame/totals_below.h"

/// The bands of the expenses statement's layout.
enum TSectionDespesas : int {
    scLinha = 8,
    scLinhaEmBranco = 9,
    scTitulosMensal = 10,
    scLinhaMes = 11,
    scTitulosLista = 12,
    scAssinaturas = 13,
    scInvalidacao = 14,
    scMaisInvalidacao = 15,
    scTracoTotal = 16,
    scCabecalho = 17,
    scCabecalhoComLogo = 18,
    scTermo = 19,
    scDataTermo = 20,
    scMaisAssinaturas = 21,
};

constexpr TNomesLinha NomesLinhaDespesa{.texto = "R3", .valor = "R6", .parentese = "pParentMov"};

/// pRelacionarFiliais; an unknown value splits nothing.
TRelacionarFiliais LerRelacionarFiliais(const TnpqPowerParam& params);
/// pImpSaldoZero, which has no default.
bool OmiteSemMovimento(const TnpqPowerParam& params);

/// Made for each company or branch that is printed.
class TListaDespesas {
public:
    /// `filiais` has a result for each branch, or a single one when they are not listed. It must not be empty.
    TListaDespesas(TPaginasFormulas& paginas, const TSaldosFiliais& filiais, TCodigo contaDespesa);

    /// A cancel ends the accounts, but the total, the term and the signatures still print.
    void Imprimir();

private:
    /// An account's movement under the text that it prints with.
    struct TDespesa {
        std::string classif;
        std::string descricao;
        double movimento = 0;
    };

    /// What the last line closed, which decides whether a blank one follows.
    enum class TUltimaLinha { Conta, ContaComFiliais, TotalDeTitulo };
    /// How a row prints as pRelacionarFiliais asks: a line of its own (a title, or an account when branches are not listed),
    /// nothing (no branch shows it), its branches' lines, or its line in upper case over them.
    enum class TForma { Linha, Nada, Filiais, ComTotal };
    struct TComo {
        TForma forma = TForma::Linha;
        int parcelas = 0;
    };

    bool ImprimirContas();
    bool Imprime(const TSaldo& conta) const;
    /// Whether the row prints a line of its own: the expenses account's prints only the closing total.
    bool ImprimeLinha(const TSaldo& conta) const;
    void ManterComOFecho(const TSaldo& conta);
    /// The lines that the title first of `linhas` keeps on its page; `ultima` is the last row that prints a line.
    TLinhasJuntas JuntasDoTitulo(std::span<const TSaldo> linhas, const TSaldo* ultima) const;
    TComo Como(const TSaldo& conta) const;
    /// Whether a blank line comes before the row, printed after a line that closed as `ultima`: the test that prints it and the
    /// one that counts it for the fit.
    bool Separada(const TSaldo& conta, TForma forma, TUltimaLinha ultima) const;
    /// The lines that the row prints on one page: an account's with its branches' and its total below, or else its first one.
    int Juntas(TComo como) const;
    /// What the last line takes along, when `titulos` more titles than the totals held so far close after it.
    TLinhasJuntas Fecho(int titulos) const;
    /// On the page of the lines (and the blank lines among them) that it and the titles under it head.
    void ImprimirTitulo(const TSaldo& titulo, TLinhasJuntas juntas);
    void ImprimirAnalitica(const TSaldo& conta);
    void ImprimirComTotal(const TSaldo& conta, const std::vector<TDespesa>& parcelas, TComo como);
    void ImprimirTotalAbaixo(const TDespesa& total);
    void ImprimirDespesa(const TDespesa& despesa, bool comValor = true);
    void PularLinhaAntes(const TSaldo& conta, TForma forma);

    std::vector<TDespesa> Parcelas(const TSaldo& conta) const;
    int QuantasParcelas(const TSaldo& conta) const;
    /// The branch's balance of the account, if it shows the account.
    const TSaldo* Parcela(const TSaldosFilial& filial, const TSaldo& conta) const;
    double Movimento(TCodigo conta) const;

    TPaginasFormulas& FPaginas;
    const TSaldosFiliais& FFiliais;
    const TCodigo FContaDespesa;
    TnrwReport& FReport;
    const TnpqPowerParam& FParams;
    const TRelacionarFiliais FRelFilial;
    const bool FOmitirSemMovimento;
    const bool FImpSintetica;
    const bool FTotalEmBaixo;
    const bool FPularLinha;
    const TLinhaValor FLinha;

    TTotaisEmBaixo<TDespesa> FListaSomaAbaixo;
    TUltimaLinha FUltimaLinha = TUltimaLinha::Conta;
};
