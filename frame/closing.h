// What closes a statement: the recognition term and the signatures, at its end or at the foot of every sheet.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/companies.h"
#include "frame/paging.h"
#include "host/header_block.h"

struct TSectionsAssinaturas {
    int primeira = SemSection;
    int segunda = SemSection;
    int terceira = SemSection;
};

/// The signature options: pAssinSocio (none unless it is a number), pAssinCont, pCodigoCont, pDataFinal and the two digital kinds.
TRecParams LerAssinaturas(const TnpqPowerParam& params, TSectionsAssinaturas sections);
/// The same, but a pAssinSocio that is no number raises.
TRecParams MontarParamsAssinaturas(const TnpqPowerParam& params, TSectionsAssinaturas sections);

/// Prints the signatures that are wanted, if any. A missing signer becomes a warning for the company.
void ImprimeAssinaturas(TnrwReport& report, const TRecParams& assinaturas, const TEmpresa& empresa);

struct TOpcoesEncerramento {
    TSectionsTermo termo;
    /// Its final date is also the term's.
    TRecParams assinaturas;

    // The room that must be left, or the page is ended first. An empty list asks for nothing.
    /// Besides the term's own lines.
    TEspaco espacoTermo;
    /// At the foot of every sheet, when it is not `espacoTermo`.
    std::optional<TEspaco> espacoTermoRodape;
    /// The signatures ask for the rows that the signature block will print for the company, unless this is false.
    bool medirAssinaturas = true;
    /// How this report ends a page; by default with nothing more.
    std::function<void()> finalizarPagina;
};

/// Takes the term's text from pImpReconhecimento, and puts it on every sheet with pImpReconhecimentoTodasFolhas. A company that
/// printed no line of the report gets neither the term nor the signatures.
class TEncerramento {
public:
    TEncerramento(TnrwReport& report, TnCabecalhoRelatorio& cabecalho, TOpcoesEncerramento opcoes);
    /// For pages that `paginacao` ends, closing their frame.
    TEncerramento(TnrwReport& report, TnCabecalhoRelatorio& cabecalho, TPaginacao& paginacao, TOpcoesEncerramento opcoes);

    /// After the header block was told the company. It prepares the term, so that its lines can be counted.
    void IniciarEmpresa(const TEmpresa& empresa);
    void SetDataFinal(TData data) { FOpcoes.assinaturas.dataFinal = data; }
    /// A line of the company has printed, so there is something to sign.
    bool ComLinhas() const { return FCabecalho.ImprimiuLinhas(); }
    /// Dates the term apart from the signatures.
    void SetDataTermo(TData data) { FDataTermo = data; }

    /// The term, then the signatures, on one sheet when both are wanted.
    void Imprimir();
    /// Before bands that introduce the term and the signatures, such as whose they are: ends the page unless those, the term and
    /// the signatures fit on it together. With the term on every sheet, whose foot keeps their room, the bands alone.
    void ManterJuntas(const TEspaco& antes);
    void ImprimirTermo();
    void ImprimirAssinaturas();
    /// Both, without asking for room: the foot of every sheet has kept it.
    void ImprimirNoEspacoReservado();
    /// For a report that keeps the foot of every sheet: there if the term goes on every sheet, else as Imprimir does.
    void ImprimirAoFinal();

    /// From the before-section event, with the term on every sheet: once the foot's room is reached, runs `antes`, prints the term
    /// and the signatures, and ends the page.
    void VerificarRodape(const std::function<void()>& antes = {});
    /// The same at once, in the room that was kept for it.
    void ImprimirRodape(const std::function<void()>& antes = {});
    /// The same, if the term goes on every sheet and the band would end the page. With wide line spacing the frame asks for more
    /// room than the foot, and would end the sheet without its term.
    void AnteciparRodape(const TPaginacao& paginacao, int section);
    /// Whether the term, the signatures that are wanted and `extra` still fit.
    bool CabeRodape(const TEspaco& extra = {}) const;
    /// Where the report itself ends a sheet, as at a group's end: with the term on every sheet, one that lacks it gets it first.
    void FinalizarFolha();
    /// Lines that must share a page, as a total and the line above it: unless they fit, the page ends, and with the term on every
    /// sheet they must fit above the room that the foot keeps for it, or the sheet gets its term first.
    void ManterLinhasJuntas(TPaginacao& paginacao, int section, int linhas) {
        ManterLinhasJuntas(paginacao, section, TLinhasJuntas{.linhas = linhas});
    }
    /// The same with the blank lines that print among them, in the band that spaces the term.
    void ManterLinhasJuntas(TPaginacao& paginacao, int section, TLinhasJuntas juntas);
    /// Whether ManterLinhasJuntas(paginacao, section, juntas) lets the page go on.
    bool CabemLinhasJuntas(const TPaginacao& paginacao, int section, TLinhasJuntas juntas) const;

    /// True while its own bands print; a before-section handler then leaves them alone.
    bool Imprimindo() const { return FImprimindoReconhecimento; }
    bool TodasFolhas() const { return FImprimeRecTodasFolhas; }
    bool ComAssinaturas() const;

private:
    /// The spacers around the term's lines and its date: what it prints besides them.
    TEspaco BandasDoTermo() const;
    TEspaco ComLinhasDoTermo(TEspaco espaco) const;
    /// The term's bands and the signatures that are wanted, as far as this report measures them.
    TEspaco EspacoDoEncerramento() const;
    /// How many rows the signature block will print for the company.
    int ContarAssinaturas() const;
    TEspaco LinhasDasAssinaturas(int sections) const;
    TEspaco EspacoDosSignatarios(int sections) const;
    TData DataTermo() const { return FDataTermo.value_or(FOpcoes.assinaturas.dataFinal); }
    void FinalizarPagina();

    TnrwReport& FReport;
    TnCabecalhoRelatorio& FCabecalho;
    TOpcoesEncerramento FOpcoes;
    std::string FImpReconhecimento;
    bool FImprimeRecTodasFolhas;
    bool FImprimindoReconhecimento = false;
    /// The number of the last sheet that got the term, while the company's pages are open.
    std::optional<int> FFolhaDoTermo;
    TEmpresa FEmpresa;
    std::optional<TData> FDataTermo;
    TEspaco FLinhasDasAssinaturas;
    TEspaco FEspacoDosSignatarios;
};
