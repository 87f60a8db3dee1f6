// The pages of the journal: its options, column titles, continuation band, the balance carried from page to page and its export.
#pragma once

#include "frame/export.h"
#include "frame/paging.h"
#include "journal_entries.h"
#include "legal_book.h"

/// The bands of the journal's layout.
enum TSectionDiario : int {
    scTitulosDetalhado = 8,
    scLinhaDetalhada = 9,
    scConta = 10,
    scSeparador = 11,
    scTotalDia = 12,
    scTitulosCodigos = 13,
    scLinhaCodigos = 14,
    scDia = 15,
    scContinuacaoConta = 16,
    scContinuacaoDia = 19,
    scCabecalho = 20,
    scTitulosDescricoes = 21,
    scLinhaDescricoes = 22,
    scEspaco = 23,
    scTransporte = 25,
    scTermo = 26,
    scDataTermo = 27,
    scAssinaturas = 28,
    scMaisAssinaturas = 29,
    scFimAssinaturas = 30,
};

/// The values of pModelo.
enum TModeloDiario : int { mdDetalhado = 1, mdSimplificado = 2 };
/// The values of pIncDetalhado: what identifies a line of the detailed model.
enum TIncDetalhado : int { idSequencia = 1, idDocumento = 2, idData = 3 };

struct TOpcoesDiario {
    explicit TOpcoesDiario(const TnpqPowerParam& params);

    int modelo;
    bool grafico;
    int incDetalhado;
    /// The simplified model shows the accounts' descriptions beside their codes.
    bool comDescricoes;
    TCodigo idioma;
};

class TPaginasDiario {
public:
    explicit TPaginasDiario(TnrwReport& report);

    TnrwReport& Report() const { return FReport; }
    const TOpcoesDiario& Opcoes() const { return FOpcoes; }
    TLivroLegal& Livro() { return FLivro; }

    void Abrir(const TLivroDiario& livro);
    /// The account, or the day, that a page which starts now names again under its column titles: its heading opens the level,
    /// with the day's date; the account's band shows the description, classification and code that its heading left in C1 to
    /// C3.
    TContinuacao& Continuacao() { return FContinuacao; }
    /// Counts a printed amount into the balance that a full page carries to the next.
    void TransportarCredito(double valor) { FTransporte.credito += valor; }
    /// Called before its line, and counted with the line's first band, which shows it: the page may end among the others.
    void TransportarDebito(double valor) { FDebitoPorImprimir = valor; }
    void ZerarTransporte() { FTransporte = {}; }
    /// Before the day's last line, which takes these bands: the day's total keeps it on its page.
    void ManterComOTotalDoDia(TSectionQtd linha);
    /// Appends a row of the model's columns to the export, when it is read: a book asks at every line, so that it builds no row
    /// for an export that nobody reads.
    void Exportar(std::initializer_list<std::string_view> textos) {
        if (Exporta()) ExportarLinha(textos);
    }
    /// Whether the export is read, so that a line makes its row; asked first, a line with many columns lists none for nobody.
    bool Exporta() const { return FExportacao.Lida(); }

private:
    TPaginasDiario(TnrwReport& report, const TOpcoesDiario& opcoes);

    void ExportarLinha(std::initializer_list<std::string_view> textos);
    void AposCabecalho();
    void AposSection(int section);
    void PaginaCheia(int section);
    void ImprimirTransporte(std::string_view legenda);

    TnrwReport& FReport;
    const TOpcoesDiario FOpcoes;
    TContinuacao FContinuacao;
    TDebitoCredito FTransporte;
    double FDebitoPorImprimir = 0;
    TLivroLegal FLivro;
    TExportacao FExportacao;
};
