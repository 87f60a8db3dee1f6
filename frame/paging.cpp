/*
 * Decides whether the open page still holds the bands about to print, and ends it when it does
 * not. The free functions act straight on the report; TPaginacao adds the graphic mode, where the
 * room asked for a band comes from the options and the closing rule prints before a page ends.
 * AntesDaSection drives that class before a band, and the stripe colour is state that it shares
 * with the methods that end pages. TContinuacao keeps the open headings as bits, one for each
 * level, until Repetir prints them on the next page.
 */
#include "frame/paging.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "host/printing.h"

namespace {

bool Contem(const std::vector<int>& sections, int section) { return std::ranges::find(sections, section) != sections.end(); }

}  // namespace

void ManterJuntas(TnrwReport& report, std::span<const TSectionQtd> sections) {
    if (!report.CanPrintSection(sections)) report.SetCSLIsPageEnd();
}

TContinuacao::TContinuacao(TnrwReport& report, const std::vector<TNivel>& niveis)
    : FReport{report}, FNiveis{niveis}, FValores(niveis.size()) {
    // Each level takes one bit of a 32-bit mask, and a shift by the full width is undefined, so 31
    // levels are the most that pass.
    if (niveis.size() >= std::numeric_limits<decltype(FAbertos)>::digits) throw std::length_error{"TContinuacao: too many levels"};
    for (const auto& nivel : niveis) {
        auto& itens = FParametros.emplace_back();
        for (const auto& nome : nivel.parametros) itens.push_back(&report.GetParams()[nome]);
    }
}

void TContinuacao::Abrir(std::size_t nivel, std::span<const std::string> valores) {
    // The checked access throws for a level that does not exist before Marcar can shift by it.
    FValores.at(nivel).assign(valores.begin(), valores.end());
    Marcar(nivel);
}

void TContinuacao::Repetir() {
    for (std::size_t nivel = 0; nivel < FNiveis.size(); ++nivel) {
        if (!Aberto(nivel)) continue;
        const auto& parametros = FParametros[nivel];
        const auto& valores = FValores[nivel];
        // Parameters beyond the values given are emptied, or they would still show the text of an
        // earlier block.
        for (std::size_t indice = 0; indice < parametros.size(); ++indice)
            parametros[indice]->SetValue(indice < valores.size() ? valores[indice] : std::string_view{});
        FReport.RepPrintSection(FNiveis[nivel].section);
    }
}

void ImprimirSeCouber(TnrwReport& report, int section) {
    if (report.CanPrintSection(section)) report.RepPrintSection(section);
}

void ImprimirSections(TnrwReport& report, std::initializer_list<int> sections) {
    for (const int section : sections) report.RepPrintSection(section);
}

void ReiniciarPaginas(TnrwReport& report) {
    report.SetCSLIsPageEnd();
    report.SetPageNo(0);
}

void LimitarCorpo(TnrwReport& report, int section, int limite) {
    if (section == SectionCabecalhoPagina) report.LimiteCorpoPagina = limite;
}

void TPaginacao::AntesDaSection(int section) {
    // FinalizarPagina sets the colour back to grey, so the order decides the stripe of a line that
    // starts a page: striped first, it keeps its turn from the old page; striped after, it takes
    // the grey.
    if (FOpcoes.zebrarAntesDaQuebra) Zebrar(section);
    VerificarQuebraPagina(section);
    if (!FOpcoes.zebrarAntesDaQuebra) Zebrar(section);
}

void TPaginacao::VerificarQuebraPagina(int section) {
    if (!Cabe(section)) FinalizarPagina();
}

const TEspaco& TPaginacao::Espaco(int section) const {
    const auto proprio = FOpcoes.espaco.find(section);
    return proprio != FOpcoes.espaco.end() ? proprio->second : FOpcoes.espacoPadrao;
}

bool TPaginacao::Cabe(int section) const {
    // The closing rule and the filler print while a page is being finished, so their own fit test
    // must not end it again.
    if (!FOpcoes.grafico || section == FOpcoes.sectionFecho || section == FOpcoes.sectionPreenchimento) return true;
    return FReport.CanPrintSection(Espaco(section));
}

void TPaginacao::ManterJuntas(std::span<const TSectionQtd> antes, int section, int linhas) {
    if (!CabemJuntas(antes, section, linhas)) FinalizarPagina();
}

void TPaginacao::ManterJuntas(std::span<const TSectionQtd> juntas) {
    if (!CabemJuntas(juntas)) FinalizarPagina();
}

bool TPaginacao::CabemJuntas(std::span<const TSectionQtd> juntas) const {
    if (juntas.empty()) return true;
    TEspaco espaco{juntas.begin(), juntas.end()};
    if (FOpcoes.grafico) {
        // One of the last bands is swapped for the room that its own fit test asks for. A heading
        // and 3 lines, where a line asks for 2, are tested as 1 heading, 2 lines and 2 lines.
        --espaco.back().quantidade;
        std::ranges::copy(Espaco(juntas.back().section), std::back_inserter(espaco));
    }
    return FReport.CanPrintSection(espaco);
}

bool TPaginacao::CabemJuntas(std::span<const TSectionQtd> antes, int section, int linhas) const {
    // A single line with nothing above it passes here, since VerificarQuebraPagina tests it before
    // it prints.
    if (antes.empty() && linhas < 2) return true;
    TEspaco juntas{antes.begin(), antes.end()};
    juntas.push_back({section, linhas});
    return CabemJuntas(juntas);
}

int MaiorQueCabe(const std::function<bool(int quantas)>& cabem) {
    // Doubles past the last count that holds, then halves the gap; a page holds far fewer rows than the bound.
    constexpr int Limite = 1 << 16;
    int cabe = 1;
    int naoCabe = 2;
    // For a page that holds 5 rows, 2 and 4 fit and 8 does not; between 4 and 8, 6 fails and 5
    // fits, so the answer is 5.
    while (naoCabe < Limite && cabem(naoCabe)) {
        cabe = naoCabe;
        naoCabe *= 2;
    }
    // The doubling reached the bound without a count that fails, so there is no gap to halve and
    // the last count that held, 32768, is returned.
    if (naoCabe >= Limite) return cabe;
    while (naoCabe - cabe > 1) {
        const int meio = cabe + (naoCabe - cabe) / 2;
        (cabem(meio) ? cabe : naoCabe) = meio;
    }
    return cabe;
}

void TPaginacao::ManterJuntas(int section, TLinhasJuntas juntas) {
    const TSectionQtd brancas[]{{FOpcoes.sectionEspaco, juntas.brancas}};
    // Without blank lines the list is left empty instead of holding an entry of 0, so that a
    // single line still skips the test.
    ManterJuntas(juntas.brancas > 0 ? std::span{brancas} : std::span<const TSectionQtd>{}, section, juntas.linhas);
}

void TPaginacao::Zebrar(int section) {
    if (!FOpcoes.grafico) return;
    if (Contem(FOpcoes.zebradas, section)) {
        ZebrarSection(FReport, section, FCorZebra);
    } else if (Contem(FOpcoes.brancas, section)) {
        FCorZebra = clBranco;
        ZebrarSection(FReport, FOpcoes.sectionEspaco, FCorZebra);
    }
}

void TPaginacao::FecharMoldura() {
    if (!FOpcoes.grafico || FOpcoes.sectionFecho == SemSection || FReport.CSLIsPageEnd()) return;
    ImprimirSeCouber(FReport, FOpcoes.sectionFecho);
}

void TPaginacao::FecharPagina() {
    FecharMoldura();
    FReport.SetCSLIsPageEnd();
}

void TPaginacao::FinalizarPagina() {
    // A page already ended, as after FecharPagina, keeps its stripe colour: the reset below
    // belongs only to a page ended here.
    if (FReport.CSLIsPageEnd()) return;
    FecharMoldura();
    FCorZebra = clCinzaZebra;
    FReport.SetCSLIsPageEnd();
}

void TPaginacao::PreencherFimPagina() {
    if (!FOpcoes.grafico || FReport.CSLIsPageEnd()) return;
    const int section = FOpcoes.sectionPreenchimento;
    // A band without height would fit forever and the loop would not end. Room is asked for two
    // bands but one prints, which leaves space for the closing rule.
    if (FReport.GetSections(section).height > 0)
        while (FReport.CanPrintSection(section, 2)) FReport.RepPrintSection(section);
    FinalizarPagina();
}
