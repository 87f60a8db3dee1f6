/*
 * Prints the recognition term and the signatures, and ends the page first when they do not fit. At
 * the end of a statement Imprimir tests both together, then prints one after the other. With the
 * term on every sheet, CabeRodape measures the foot, VerificarRodape acts once its room is
 * reached, and ImprimirRodape prints there without testing again. IniciarEmpresa has to run first
 * for a company, since it stores the company, prepares the term's line count and measures the
 * signature rows that CabeRodape reads. FImprimindoReconhecimento is raised while these bands
 * print, so that they do not start another foot.
 */
#include "frame/closing.h"

#include <algorithm>
#include <iterator>

#include "frame/events.h"
#include "frame/options.h"
#include "host/format.h"

namespace {

bool Desejadas(const TRecParams& assinaturas) { return assinaturas.assinContador || assinaturas.assinSocio != asNenhum; }

}  // namespace

TRecParams LerAssinaturas(const TnpqPowerParam& params, TSectionsAssinaturas sections) {
    return {.primeiraSection = sections.primeira,
            .segundaSection = sections.segunda,
            .terceiraSection = sections.terceira,
            .assinSocio = params.Inteiro("pAssinSocio", asNenhum),
            .assinContador = params.Flag("pAssinCont"),
            .dataFinal = params.Data("pDataFinal"),
            .codigoCont = params.Texto("pCodigoCont"),
            .tipoAssinaturaContador = params.Inteiro("pGerarAssinaturaContador"),
            .tipoAssinaturaSocio = params.Inteiro("pGerarAssinaturaSocio")};
}

TRecParams MontarParamsAssinaturas(const TnpqPowerParam& params, TSectionsAssinaturas sections) {
    auto assinaturas = LerAssinaturas(params, sections);
    // Replaces only the lenient value that LerAssinaturas put there; the other fields stay as it
    // read them.
    assinaturas.assinSocio = InteiroEstrito(params, "pAssinSocio");
    return assinaturas;
}

void ImprimeAssinaturas(TnrwReport& report, const TRecParams& assinaturas, const TEmpresa& empresa) {
    if (!Desejadas(assinaturas)) return;
    TnControleAssinaturas controle{report, assinaturas};
    controle.ImprimirAssinaturas(empresa.codigo);
    if (!controle.Msg().empty()) AvisarEmpresa(report, empresa, controle.Msg());
}

// The every-sheet mode needs a text as well as its flag, so wherever FImprimeRecTodasFolhas holds
// there is a term to print.
TEncerramento::TEncerramento(TnrwReport& report, TnCabecalhoRelatorio& cabecalho, TOpcoesEncerramento opcoes)
    : FReport{report},
      FCabecalho{cabecalho},
      FOpcoes{std::move(opcoes)},
      FImpReconhecimento{report.GetParams().Texto("pImpReconhecimento")},
      FImprimeRecTodasFolhas{!report.GetParams().Texto("pImpReconhecimento").empty() &&
                             report.GetParams().Flag("pImpReconhecimentoTodasFolhas")} {}

TEncerramento::TEncerramento(TnrwReport& report, TnCabecalhoRelatorio& cabecalho, TPaginacao& paginacao, TOpcoesEncerramento opcoes)
    : TEncerramento{report, cabecalho, std::move(opcoes)} {
    // Takes the place of any finalizarPagina that came in with the options. The lambda keeps a
    // reference, so the pagination must outlive this object.
    FOpcoes.finalizarPagina = [&paginacao] { paginacao.FinalizarPagina(); };
}

void TEncerramento::IniciarEmpresa(const TEmpresa& empresa) {
    FEmpresa = empresa;
    FFolhaDoTermo.reset();
    FCabecalho.ImprimeReconhecimento(FImpReconhecimento, DataTermo());
    // Cleared before the early return, or a company without signatures would keep the rows of the
    // one before it.
    FLinhasDasAssinaturas = FEspacoDosSignatarios = {};
    if (!ComAssinaturas()) return;
    const int sections = ContarAssinaturas();
    FLinhasDasAssinaturas = LinhasDasAssinaturas(sections);
    if (FImprimeRecTodasFolhas) FEspacoDosSignatarios = EspacoDosSignatarios(sections);
}

void TEncerramento::Imprimir() {
    if (!ComLinhas()) return;
    // The signatures sign the term, so the term moves on with them rather than stay on a sheet without them. A report that keeps
    // no room of its own for the term asks for the term's bands together with the signatures that it measures.
    const bool mede = !FOpcoes.espacoTermo.empty() || FOpcoes.medirAssinaturas;
    // With only one of the two there is nothing to hold together, and ImprimirTermo or
    // ImprimirAssinaturas asks for its own room.
    if (!FImpReconhecimento.empty() && ComAssinaturas() && mede) {
        auto espaco = ComLinhasDoTermo(FOpcoes.espacoTermo.empty() ? BandasDoTermo() : FOpcoes.espacoTermo);
        if (FOpcoes.medirAssinaturas) {
            const auto assinaturas = LinhasDasAssinaturas(ContarAssinaturas());
            espaco.insert(espaco.end(), assinaturas.begin(), assinaturas.end());
        }
        const TSinalizador imprimindo{FImprimindoReconhecimento};
        if (!FReport.CanPrintSection(espaco)) FinalizarPagina();
    }
    ImprimirTermo();
    ImprimirAssinaturas();
}

void TEncerramento::ManterJuntas(const TEspaco& antes) {
    if (FImprimeRecTodasFolhas) {
        // A page that is already ending gets no second foot. Otherwise the bands must fit above
        // the foot's room, or the foot prints now and they open the next sheet.
        if (!FReport.CSLIsPageEnd() && !CabeRodape(antes)) ImprimirRodape();
        return;
    }
    auto espaco = antes;
    std::ranges::copy(EspacoDoEncerramento(), std::back_inserter(espaco));
    const TSinalizador imprimindo{FImprimindoReconhecimento};
    if (!FReport.CanPrintSection(espaco)) FinalizarPagina();
}

void TEncerramento::ManterLinhasJuntas(TPaginacao& paginacao, int section, TLinhasJuntas juntas) {
    if (CabemLinhasJuntas(paginacao, section, juntas)) return;
    if (!FImprimeRecTodasFolhas) return paginacao.FinalizarPagina();
    if (!FReport.CSLIsPageEnd()) ImprimirRodape();
}

// With the term on every sheet, a single line without blanks passes untested. Two lines and one
// blank ask for {section, 2} and {espaco, 1} on top of the foot's own room. In the other mode the
// pagination decides, and the blanks are handed over only when there are some, since a count of
// zero would be an entry without bands.
bool TEncerramento::CabemLinhasJuntas(const TPaginacao& paginacao, int section, TLinhasJuntas juntas) const {
    const TSectionQtd brancas{FOpcoes.termo.espaco, juntas.brancas};
    if (FImprimeRecTodasFolhas)
        return (juntas.linhas < 2 && juntas.brancas == 0) || CabeRodape({{section, juntas.linhas}, brancas});
    const auto antes = juntas.brancas > 0 ? std::span{&brancas, 1} : std::span<const TSectionQtd>{};
    return paginacao.CabemJuntas(antes, section, juntas.linhas);
}

void TEncerramento::FinalizarFolha() {
    // After IniciarEmpresa the optional is empty and equals no page number, so a sheet counts as
    // lacking the term until one has printed on it.
    const bool temTermo = FFolhaDoTermo == FReport.GetPageNo();
    // ImprimirRodape ends the page itself, hence the return: going on would end it twice.
    if (FImprimeRecTodasFolhas && ComLinhas() && !FReport.CSLIsPageEnd() && !temTermo) return ImprimirRodape();
    FinalizarPagina();
}

TEspaco TEncerramento::EspacoDoEncerramento() const {
    TEspaco espaco;
    if (!FImpReconhecimento.empty()) espaco = ComLinhasDoTermo(FOpcoes.espacoTermo.empty() ? BandasDoTermo() : FOpcoes.espacoTermo);
    if (ComAssinaturas() && FOpcoes.medirAssinaturas)
        std::ranges::copy(LinhasDasAssinaturas(ContarAssinaturas()), std::back_inserter(espaco));
    return espaco;
}

void TEncerramento::ImprimirTermo() {
    if (FImpReconhecimento.empty() || !ComLinhas()) return;
    const TSinalizador imprimindo{FImprimindoReconhecimento};
    // Tests only the room that the options name. Without espacoTermo the term's bands are measured
    // in Imprimir and ManterJuntas alone.
    if (!FOpcoes.espacoTermo.empty() && !FReport.CanPrintSection(ComLinhasDoTermo(FOpcoes.espacoTermo))) FinalizarPagina();
    FCabecalho.ImprimeReconhecimento(FImpReconhecimento, DataTermo(), FOpcoes.termo);
    // Read after any page end above, so that FinalizarFolha compares with the sheet that really
    // got the term.
    FFolhaDoTermo = FReport.GetPageNo();
}

void TEncerramento::ImprimirAssinaturas() {
    if (!ComAssinaturas() || !ComLinhas()) return;
    const TSinalizador imprimindo{FImprimindoReconhecimento};
    // Asked again, for the signers of the date may have changed since the company began.
    if (FOpcoes.medirAssinaturas && !FReport.CanPrintSection(LinhasDasAssinaturas(ContarAssinaturas()))) FinalizarPagina();
    ImprimeAssinaturas(FReport, FOpcoes.assinaturas, FEmpresa);
}

void TEncerramento::VerificarRodape(const std::function<void()>& antes) {
    // The flag is tested before the room because printing the foot sets off the same event for its
    // own bands; without it the foot would call itself again.
    if (!FImprimeRecTodasFolhas || FImprimindoReconhecimento || FReport.CSLIsPageEnd() || CabeRodape()) return;
    ImprimirRodape(antes);
}

void TEncerramento::ImprimirRodape(const std::function<void()>& antes) {
    // Raised before `antes` runs, so that the bands it prints are not taken for lines that reach
    // the foot. If the company printed no line, the term and signatures are left out below but the
    // page still ends.
    const TSinalizador imprimindo{FImprimindoReconhecimento};
    if (antes) antes();
    ImprimirNoEspacoReservado();
    FinalizarPagina();
}

void TEncerramento::AnteciparRodape(const TPaginacao& paginacao, int section) {
    if (FImprimeRecTodasFolhas && !paginacao.Cabe(section)) ImprimirRodape();
}

void TEncerramento::ImprimirNoEspacoReservado() {
    if (!ComLinhas()) return;
    const TSinalizador imprimindo{FImprimindoReconhecimento};
    FCabecalho.ImprimeReconhecimento(FImpReconhecimento, DataTermo(), FOpcoes.termo);
    FFolhaDoTermo = FReport.GetPageNo();
    ImprimeAssinaturas(FReport, FOpcoes.assinaturas, FEmpresa);
}

void TEncerramento::ImprimirAoFinal() {
    // The fit tests ask for more than the foot keeps, and would leave this sheet without its term or its signatures.
    if (FImprimeRecTodasFolhas)
        ImprimirNoEspacoReservado();
    else
        Imprimir();
}

// Uses the rows measured by IniciarEmpresa instead of counting again, as this can run before every
// band. An espacoTermoRodape that is set but empty does not fall back to espacoTermo: it asks for
// the term's own lines alone.
bool TEncerramento::CabeRodape(const TEspaco& extra) const {
    auto espaco = ComLinhasDoTermo(FOpcoes.espacoTermoRodape.value_or(FOpcoes.espacoTermo));
    if (FOpcoes.medirAssinaturas) espaco.insert(espaco.end(), FLinhasDasAssinaturas.begin(), FLinhasDasAssinaturas.end());
    espaco.insert(espaco.end(), extra.begin(), extra.end());
    auto signatarios = FEspacoDosSignatarios;
    // An empty list means fewer than two rows of signers, and must stay empty: adding `extra`
    // would turn it into a test of its own.
    if (!signatarios.empty()) signatarios.insert(signatarios.end(), extra.begin(), extra.end());
    return FReport.CanPrintSection(espaco) && FReport.CanPrintSection(signatarios);
}

bool TEncerramento::ComAssinaturas() const { return Desejadas(FOpcoes.assinaturas); }

TEspaco TEncerramento::BandasDoTermo() const {
    const auto& termo = FOpcoes.termo;
    TEspaco bandas;
    if (termo.espaco != SemSection) bandas.push_back({termo.espaco, 2});
    if (termo.data != SemSection) bandas.push_back({termo.data});
    return bandas;
}

// Takes the list by value, so the one in the options does not grow with each call. The line count
// holds only after IniciarEmpresa has given the header block the text.
TEspaco TEncerramento::ComLinhasDoTermo(TEspaco espaco) const {
    espaco.push_back({FOpcoes.termo.memo, FCabecalho.LinhasReconhecimento()});
    return espaco;
}

int TEncerramento::ContarAssinaturas() const {
    // A new block for each count, so that a date given to SetDataFinal since the last one is taken
    // into account.
    return TnControleAssinaturas{FReport, FOpcoes.assinaturas}.ContarSections(FEmpresa.codigo);
}

// Three rows become one primeiraSection and two segundaSection, or three primeiraSection when the
// layout has no second band. No rows give an empty list, which asks for no room.
TEspaco TEncerramento::LinhasDasAssinaturas(int sections) const {
    const auto& assinaturas = FOpcoes.assinaturas;
    if (sections == 0) return {};
    if (assinaturas.segundaSection == SemSection) return {{assinaturas.primeiraSection, sections}};
    TEspaco linhas{{assinaturas.primeiraSection}};
    if (sections > 1) linhas.push_back({assinaturas.segundaSection, sections - 1});
    return linhas;
}

/// With two rows of signers or more, the term and the signatures must also fit together on every sheet.
TEspaco TEncerramento::EspacoDosSignatarios(int sections) const {
    const auto& assinaturas = FOpcoes.assinaturas;
    if (sections < 2) return {};
    // Two of the spacers are the term's; the others stand for the line that is about to print.
    return ComLinhasDoTermo({{FOpcoes.termo.espaco, 4},
                             {FOpcoes.termo.data},
                             {assinaturas.primeiraSection},
                             {assinaturas.segundaSection, sections - 1}});
}

void TEncerramento::FinalizarPagina() {
    if (FOpcoes.finalizarPagina)
        FOpcoes.finalizarPagina();
    else
        FReport.SetCSLIsPageEnd();
}
