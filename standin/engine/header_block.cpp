// The page header with its book and sheet numbering, and the recognition term.
#include "host/header_block.h"

#include "host/format.h"
#include "host/sql.h"
#include "standin/core/defect.h"
#include "standin/core/words.h"
#include "standin/engine/companies.h"
#include "standin/engine/report.h"

using standin::Branch;
using standin::FindBranch;
using standin::kHeadOffice;
using standin::Report;
using standin::ScopedValue;

namespace {

/// No branch has code 0: reports pass it for all of them.
TnStringArray SelectionItems(std::string_view selection) {
    // Spaces go before the split, so "1, 3" and "1,3" give the same items. The code 0 means all
    // branches only when it stands alone, and the result is then empty, as for an empty selection.
    TnStringArray items = StrToStrArray(StringReplace(selection, " ", ""));
    std::erase(items, "");
    if (items == TnStringArray{"0"}) items.clear();
    return items;
}

/// The list is: plain, numbered, logo, numbered with logo.
int HeaderBand(const TOpcoesCabecalho& options) {
    // The two options add up to an index: 0 plain, 1 numbered, 2 logo, 3 numbered with logo. A
    // report that lists only two bands but asks for both gets index 3, which is out of range, then
    // 1: the logo gives way before the numbering. The list must not be empty, which the caller
    // checks.
    const std::size_t numbered = options.livroFolha ? 1 : 0;
    const std::size_t logo = options.logotipo ? 2 : 0;
    for (const std::size_t choice : {numbered + logo, numbered})
        if (choice < options.sections.size()) return options.sections[choice];
    return options.sections.front();
}

/// The text object of that name; in that band, when there are several.
TnpqText* FindText(Report& report, std::string_view name, int band) {
    // An object of that name in the band decides the answer even when it is not a text, and the
    // result is then null. Only a band without one falls back on the rest of the layout.
    for (TnpqObject* object : report.ObjectsByName(name))
        if (object->section == band) return dynamic_cast<TnpqText*>(object);
    return report.TextByName(name);
}

// The caption is lent for one printing and restored when the scope ends, so the layout's own text
// survives, also when the printing raises. SemSection means that the report has no such band,
// which is no error, whereas a band without the object is one.
void PrintThrough(Report& report, int band, std::string_view objectName, const std::string& text) {
    if (band == SemSection) return;
    TnpqText* object = FindText(report, objectName, band);
    if (!object) throw standin::Defect{standin::Say("The layout of {1} has no {2}.", {report.definition().name, objectName})};
    const ScopedValue caption{object->caption, text};
    report.RepPrintSection(band);
}

/// The spacer is the report's blank line, which its handler would stripe. Around the term it stays white.
void PrintSpacer(Report& report, int band) {
    if (band == SemSection) return;
    // The colour has to be set before either way of printing, and returns to the band's own
    // afterwards.
    const ScopedValue background{report.GetSections(band).color, clBranco};
    if (!report.CSLIsPageEnd() && report.CanPrintSection(band))
        report.PrintSectionDirect(band);
    else
        report.RepPrintSection(band);
}

TnStringArray TermLines(Report& report, std::string_view text, int band) {
    if (Trim(text).empty()) return {};
    if (const TnpqText* memo = FindText(report, "MemoRec", band)) return report.WrapText(text, *memo);
    TnpqMemo acrossThePage;
    acrossThePage.width = report.PageSetup().width - 2 * standin::kPageMargin;
    return report.WrapText(text, acrossThePage);
}

// With the city Recife and the fifth of a month in 2024 this gives "Recife, 5 de", the month's
// name and "de 2024." The day has no leading zero. Without a date the city stands alone, without a
// full stop, and without a city there is no comma.
std::string PlaceAndDate(const std::string& city, TData date) {
    if (date.IsZero()) return city;
    const std::string words =
        std::to_string(date.Dia()) + " de " + FormatDateTime("mmmm", date) + " de " + std::to_string(date.Ano()) + ".";
    return city.empty() ? words : city + ", " + words;
}

}  // namespace

// What the methods of the header block share. It refers to the report, which must therefore
// outlive it.
struct TnCabecalhoRelatorio::TEstado {
    Report& report;
    TOpcoesCabecalho options;
    // Declared after the report and the options because its initialiser uses both. The pager gets
    // a share of it, so it may live longer than this state.
    std::shared_ptr<standin::SheetCounter> sheets = std::make_shared<standin::SheetCounter>(report.GetParams(), options);
    // None until the first Executar.
    std::optional<TCodigo> company;
    Branch headOffice;
    // Since the last change of company or branch.
    bool headerPrinted = false;
    int termLines = 0;

    void Publish(std::string_view name, std::string_view text) const { report.GetParams()[name].SetValue(text); }

    /// A page that is under way keeps its numbers.
    void PublishNumbers() const {
        // When a page has begun, the new numbers wait in the counter until ImpressaoCabecalho
        // publishes them.
        if (report.pager().IsAtTop()) sheets->Publish();
    }

    // Needs the company to be set. Company 12 is shown as "0012" and its name. It also finds the
    // head office, so it must run before PublishBranch, which falls back on that.
    void PublishCompany() {
        const TValores row = PegarValorCampos("EMPRESA", options.logotipo ? "NOMEEMPRESA, LOGOTIPOEMPRESA" : "NOMEEMPRESA",
                                              "CODIGOEMPRESA = :pCodigoEmpresa", {*company});
        const TValor& name = row.front();
        Publish("cabEmpresa", name.IsNull() ? "" : FormatFloat("0000", static_cast<double>(*company)) + " " + name.AsString());
        headOffice = FindBranch(*company, kHeadOffice).value_or(Branch{});
        // Without the logo option the row has a single column, and its last value would be the
        // name rather than an image.
        if (!options.logotipo) return;
        for (TnpqObject* object : report.ObjectsByName("ImgLogoEmpresa"))
            if (auto* image = dynamic_cast<TnpqImage*>(object)) image->SetImage(row.back().AsString());
    }

    // Exactly one numeric code counts as a single branch: "3" gives "Filial: 3" with its name and
    // its own registration. Several codes give "Filiais: 1;3" with the head office's registration,
    // which also stands in for a branch that is not found.
    void PublishBranch() const {
        const TnStringArray items = SelectionItems(options.codigoEstab);
        const TCodigo single = items.size() == 1 ? StrToIntDef(items.front(), 0) : 0;
        const std::optional<Branch> branch = company && single != 0 ? FindBranch(*company, single) : std::nullopt;
        Publish("cabInscricao", branch.value_or(headOffice).registration);
        if (single != 0)
            Publish("cabFilial",
                    "Filial: " + std::to_string(single) + (branch && !branch->name.empty() ? " - " + branch->name : ""));
        else
            Publish("cabFilial", items.empty() ? "" : "Filiais: " + Juntar(items, ";"));
    }
};

TnCabecalhoRelatorio::TnCabecalhoRelatorio(TnrwReport& report, TOpcoesCabecalho opcoes)
    : FEstado{std::make_unique<TEstado>(Report::Of(report), std::move(opcoes))} {
    // The pager must know the counter before any page opens, as the numbers of a dropped page are
    // given back through it.
    FEstado->report.pager().SetSheets(FEstado->sheets);
    FEstado->PublishNumbers();
}

// Defaulted here, where TEstado is a complete type.
TnCabecalhoRelatorio::~TnCabecalhoRelatorio() = default;

void TnCabecalhoRelatorio::Executar(TCodigo empresa) {
    TEstado& state = *FEstado;
    // An empty optional differs from every code, so the first call always counts as another
    // company.
    const bool another = state.company != empresa;
    // The page end comes before StartCompany, so that the page under way still belongs to the
    // company before.
    if (another || state.report.definition().pagePerExecutar) state.report.SetCSLIsPageEnd();
    if (!another) return;
    state.report.pager().StartCompany(empresa, state.options.porFilial ? state.options.codigoEstab : "");
    // PublishCompany and PublishBranch read this, so it is set before them.
    state.company = empresa;
    state.headerPrinted = false;
    state.PublishCompany();
    state.PublishBranch();
    // Each company starts again from the sheet in the options.
    SetFolhaAtual(state.options.numeroFolha);
}

// The selections are compared as text, so the same branches written differently count as a change.
// Unlike Executar, this does not go back to the first sheet.
void TnCabecalhoRelatorio::SetCodigoEstab(std::string_view selecao) {
    TEstado& state = *FEstado;
    if (selecao == state.options.codigoEstab) return;
    if (state.options.porFilial) {
        state.report.SetCSLIsPageEnd();
        // Before the first company, Executar starts it with this branch.
        if (state.company) state.report.pager().StartCompany(*state.company, std::string{selecao});
    }
    // PublishBranch reads the selection from the options, so the new one must be there first.
    state.options.codigoEstab = selecao;
    state.headerPrinted = false;
    state.PublishBranch();
}

void TnCabecalhoRelatorio::SetSections(std::vector<int> sections) { FEstado->options.sections = std::move(sections); }

void TnCabecalhoRelatorio::ImpressaoCabecalho() {
    TEstado& state = *FEstado;
    // Published before the bands print, since this page may have begun with numbers set after the
    // last publishing. CountHeader follows the printing, so that the header shows the number from
    // before the count.
    state.sheets->Publish();
    const auto dressing = state.report.pager().Dressing();
    // A report without header bands prints nothing here, but the sheet is still counted and the
    // header taken as printed.
    if (!state.options.sections.empty()) {
        state.report.RepPrintSection(HeaderBand(state.options));
        state.report.RepPrintSection(state.options.sectionTitulos);
    }
    state.sheets->CountHeader();
    state.headerPrinted = true;
}

int TnCabecalhoRelatorio::SituacaoCabecalho() const { return FEstado->headerPrinted ? 1 : 0; }

int TnCabecalhoRelatorio::NumeroLivro() const { return FEstado->sheets->book(); }

void TnCabecalhoRelatorio::SetNumeroLivro(int numero) {
    FEstado->sheets->SetBook(numero);
    FEstado->PublishNumbers();
}

// Unlike SetFolhaAtual, this also changes the sheet from which later companies start.
void TnCabecalhoRelatorio::SetNumeroFolha(int numero) {
    FEstado->options.numeroFolha = numero;
    SetFolhaAtual(numero);
}

int TnCabecalhoRelatorio::FolhaAtual() const { return FEstado->sheets->sheet(); }

void TnCabecalhoRelatorio::SetFolhaAtual(int numero) {
    FEstado->sheets->SetSheet(numero);
    FEstado->PublishNumbers();
}

void TnCabecalhoRelatorio::ImprimeReconhecimento(std::string_view texto, TData data, TSectionsTermo sections) {
    Report& report = FEstado->report;
    const TnStringArray lines = TermLines(report, texto, sections.memo);
    // Recorded before the early return, so a blank term leaves 0 rather than the count of the term
    // before. A blank term also prints no spacer and no date.
    FEstado->termLines = static_cast<int>(lines.size());
    FEstado->Publish("cabTermo", texto);
    if (lines.empty()) return;

    const auto dressing = report.pager().Dressing();
    PrintSpacer(report, sections.espaco);
    for (const std::string& line : lines) PrintThrough(report, sections.memo, "MemoRec", line);
    PrintSpacer(report, sections.espaco);
    // The city is that of the company in the last Executar that changed it, and is empty before
    // the first.
    PrintThrough(report, sections.data, "DataRec", PlaceAndDate(FEstado->headOffice.city, data));
}

bool TnCabecalhoRelatorio::ImprimiuLinhas() const { return FEstado->report.pager().CompanyPrinted(); }

int TnCabecalhoRelatorio::LinhasReconhecimento() const { return FEstado->termLines; }
