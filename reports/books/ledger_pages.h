// The pages of the ledger: account headings, the columns of a line, totals, and the export of what was printed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book_data.h"
#include "frame/amounts.h"
#include "frame/export.h"
#include "legal_book.h"
#include "wrapped_line.h"

/// What a line lacks stays empty on the page and null in the export.
struct TLinhaRazao {
    TData data;
    std::string historico;
    TValor contrapartida;
    TValor chave;
    std::string documento;
    /// The previous balance and the sums of a cash account export the document of their row, but do not show it.
    bool mostrarDocumento = false;
    std::string filial;
    std::optional<double> debito;
    std::optional<double> credito;
    /// With its side: "1.234,56D".
    std::string saldo;
};

class TPaginasRazao {
public:
    explicit TPaginasRazao(TnrwReport& report);

    TnrwReport& Report() const { return FReport; }
    bool PorFilial() const { return FCabecalho.porFilial; }
    TLivroLegal& Livro() { return FLivro; }

    void Abrir(const TEmpresa& empresa, TPeriodo periodo);
    /// Once the book is known to have rows: lays its columns out and starts the export.
    void PrepararLinhas();

    /// Closes the account before it with a separator, and makes this the one that headings name.
    void MudarConta(const TConta& conta);
    /// The account's heading and previous balance, on the page of the account's first line, when one follows, and of the totals
    /// that follow that line.
    void ImprimirAbertura(const TLinhaRazao& saldoAnterior, const TLinhaRazao* primeira = nullptr, int totais = 0);
    void ImprimirLinha(const TLinhaRazao& linha);
    /// Before the line: the totals that follow it keep it on their page.
    void ManterComOsTotais(const TLinhaRazao& linha, int totais);
    void ImprimirTotal(std::string_view legenda, std::optional<double> debito, std::optional<double> credito);
    void ImprimirEspaco();
    /// Whether a page that starts now repeats the account's heading.
    void SetContinuacao(bool continuacao) { FContinuacao = continuacao; }

private:
    TPaginasRazao(TnrwReport& report, bool grafico, const TOpcoesCabecalho& cabecalho);

    void AjustarColunasHistorico();
    void NomearTitulo(const std::string& classif);
    void PreencherValores(std::optional<double> debito, std::optional<double> credito);
    void ImprimirEmNegrito();
    /// The bands that the line takes, and the totals that follow it.
    int ComOsTotais(const TLinhaRazao& linha, int totais) const;
    void Preencher(const TLinhaRazao& linha);
    void IncluirLinhaExportacao(const TLinhaRazao& linha);

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const bool FGrafico;
    const bool FContaTitulo;
    const bool FContraPartida;
    const bool FChaveLcto;
    const TOpcoesCabecalho FCabecalho;
    TnpqParamItem &R1, &R2, &R3, &R4, &R5;
    TnpqParamItem &R6, &R7, &R8, &R10;
    const TVariaveisLinha FVariaveis;
    const std::vector<TnpqText*> FTextosDoTotal;
    const TLinhaQuebrada FLinha;

    TEmpresa FEmpresa;
    /// Only for naming title accounts.
    std::optional<TPlanoContas> FPlano;
    bool FComDocumento = false;
    TValores FLinhaExportada;
    /// It outlasts the book, so the next one opens with the separator.
    bool FContaImpressa = false;
    bool FContinuacao = false;

    TLivroLegal FLivro;
    std::optional<TExportacao> FExportacao;
};
