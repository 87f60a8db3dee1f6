// Striping, band heights, the closing staircase and the branch's address.
#include "host/printing.h"

#include <algorithm>

#include "host/errors.h"
#include "host/report_base.h"
#include "standin/engine/companies.h"

namespace {

TColor Stripe(TColor color) { return color == clCinzaZebra ? clCinzaZebra : clBranco; }
TColor NextStripe(TColor color) { return color == clCinzaZebra ? clBranco : clCinzaZebra; }

}  // namespace

void TnrwBaseDll::DoZebradoBeforeSection(int section) {
    if (std::ranges::count(CriarListaSectionsParaZebrar(), section) > 0) FReport.GetSections(section).color = FCorZebrado;
    if (std::ranges::count(CriarListaSectionsTrocaCor(), section) > 0) FCorZebrado = NextStripe(FCorZebrado);
}

inline namespace Nrwutilapp {

void ZebrarSection(TnrwReport& report, int section, TColor& cor) {
    report.GetSections(section).color = Stripe(cor);
    cor = NextStripe(cor);
}

void AjustarSectionsHeigth(TnrwReport& report, std::span<const int> sections, int altura, bool grafico) {
    // The height is the user's, and such a one would put the lines beyond the paper.
    if (altura < 0 || altura > TPageSetup{}.height)
        throw EErro{"O espaçamento entrelinhas " + std::to_string(altura) + " não cabe em uma página."};
    for (const int section : sections) {
        report.GetSections(section).height = altura;
        if (!grafico) continue;
        for (TnpqObject* object : report.GetObjects(section))
            if (dynamic_cast<TnpqShape*>(object) && object->width <= 1) object->height = altura - object->top;
    }
}

void InvalidarFinalFolha(TnrwReport& report, int primeiraSection, int segundaSection, std::string_view parametro) {
    constexpr int kSteps = 60;
    constexpr int kBlanksPerStep = 5;
    if (report.CSLIsPageEnd()) return;
    TnpqParamItem& text = report.GetParams()[parametro];
    for (int step = 1; step <= kSteps; ++step) {
        text.SetValue(Espacos(step * kBlanksPerStep) + "**");
        for (const int section : {primeiraSection, segundaSection}) {
            if (!report.CanPrintSection(section)) return;
            // Without events, since a handler might end the page and the staircase would then start another.
            report.PrintSectionDirect(section);
        }
    }
}

std::string BuscarEnderecoEmpresa(TCodigo empresa, TCodigo estab) {
    return standin::FindBranch(empresa, estab).value_or(standin::Branch{}).address;
}

}  // namespace Nrwutilapp
