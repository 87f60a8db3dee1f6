// The frame's routines that no single report shows in full, run by small reports on the real engine.
#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "frame/amounts.h"
#include "frame/breaks.h"
#include "frame/closing.h"
#include "frame/digits.h"
#include "frame/events.h"
#include "frame/form.h"
#include "frame/formula.h"
#include "frame/layout.h"
#include "frame/paging.h"
#include "frame/registration.h"
#include "tests/support/books.h"
#include "tests/support/printout.h"

namespace {

using testing::ElementsAre;

/// A book-style report that runs whatever the test gives it.
class TrlProbe : public TRelatorioLivroFolha<> {
public:
    using TRelatorioLivroFolha::TRelatorioLivroFolha;
    // Static because Load builds the probe inside the plugin's callable from nothing but the
    // report, so a test has no other way to hand its code in. Run sets it before the engine
    // starts, and the next Run replaces it.
    static inline std::function<void(TrlProbe&)> body;
    // Filled by DepoisConfigurar with the handler of the form's configuration action, so that a
    // body can go through the book dialog again in the middle of a run.
    std::function<void()> reopenDialog;

    std::string Versao() const override { return {}; }
    // The signature options are worked out again after the base has handled the change, and their
    // Enabled state is what the digital signature test reads.
    void DoParamChange(TnpqParamItem& param) override {
        TRelatorioLivroFolha::DoParamChange(param);
        ConfigurarAssinaturas(Report());
    }
    // The cast is to a reference, so a form of another kind raises std::bad_cast here and does not
    // leave reopenDialog empty for a body to trip over later.
    void DepoisConfigurar(TnForm& form) override {
        TRelatorioLivroFolha::DepoisConfigurar(form);
        reopenDialog = dynamic_cast<TnFrmVisual&>(form).FindAction("actConfiguracao")->onExecute;
    }
    void ImprimirInterno() override { body(*this); }

    // The flag decides between a row for each branch and a row for each company, and FLivroFolha
    // brings in the numbers given in the book dialog.
    TEmpresas Empresas() {
        return ListarEmpresas(Report(), {.porFilial = Params().Flag("pImpRelCadaFilial"), .livroFolha = &FLivroFolha});
    }
};

/// Gives the probe the trial balance's layout, and the options that this lacks.
class Probe : standin::Catalog, standin::PageSink {
public:
    std::vector<standin::Page> pages;
    // A member filled by reference, not a result of Run, so that a test can still read it after
    // Run has thrown.
    standin::Outcome outcome;

    // Finds the definition afresh, so a second Run on the same probe does not add the two options
    // twice. The body and the definition must be in place before standin::Run, which reaches them
    // through Find and Load. An EErro thrown by the body comes out of this call.
    void Run(standin::Request request, std::function<void(TrlProbe&)> body, const standin::Settings& settings = {}) {
        definition_ = support::Catalog().Find("rlTrialBalances");
        definition_.bookDialog = true;
        for (const auto* name : {"pImpRelCadaFilial", "pImpReconhecimentoTodasFolhas"})
            definition_.params.push_back({.name = name, .defaultValue = "0"});
        TrlProbe::body = std::move(body);
        request.report = definition_.name;
        const standin::Session session{support::Sample(), settings};
        standin::Run(*this, request, *this, outcome);
    }

private:
    // The plugin hands out the address of this object, so it has to outlive the call to Load;
    // being static also lets the lambda return it without a capture.
    static constexpr TnrwClasse kClass{"TrlProbe", &CriarRelatorio<TrlProbe>};

    std::vector<std::string> Names() override { return {}; }
    // The name is ignored: whatever the engine asks for, it gets the copy that Run has extended.
    const standin::Definition& Find(const std::string&) override { return definition_; }
    standin::Plugin Load(const std::string&) override {
        // The probe is a temporary that wraps the engine's report and lasts for this one
        // statement, so a body must not keep references to it.
        return {[](TnObject* report) { TrlProbe{dynamic_cast<TnrwReport&>(*report)}.ImprimirInterno(); }, [] { return &kClass; }};
    }
    void Write(const standin::Page& page) override { pages.push_back(page); }

    standin::Definition definition_;
};

TEST(Frame, ListsCompaniesOrBranchesWithTheirBookNumbers) {
    // Writes a row as company:branches=book,sheet, so "1:2=7,40" is branch 2 of company 1 with
    // book 7 and sheet 40. An exception in the run leaves the lambda, which the EXPECT_THROW below
    // relies on.
    const auto list = [](const standin::Request& request) {
        std::vector<std::string> rows;
        Probe{}.Run(request, [&](TrlProbe& report) {
            for (const auto& row : report.Empresas())
                rows.push_back(std::to_string(row.codigo) + ":" + row.filiais + "=" + std::to_string(row.livro) + "," +
                               std::to_string(row.folha));
        });
        return rows;
    };
    const standin::ParamValues perBranch{{"pInclLivroFol", "1"}, {"pImpRelCadaFilial", "1"}};

    // The companies come back in ascending order although typed as "3;1", and without the flag the
    // branch range stays whole in one row.
    EXPECT_THAT(list({.params = {{"pCodigoEmpresa", "3;1"}, {"pCodigoEstab", "1..2"}}}), ElementsAre("1:1..2=0,0", "3:1..2=0,0"));
    EXPECT_THAT(list({.params = perBranch}), ElementsAre("1:1=0,0", "1:2=0,0"));
    EXPECT_THAT(list({.params = perBranch, .books = {{1, 2, 7, 40}}}), ElementsAre("1:1=0,0", "1:2=7,40"));
    // A branch whose book entry is disabled drops out of the list, while branch 2, which has no
    // entry at all, stays with zeros.
    EXPECT_THAT(list({.params = perBranch, .books = {{.company = 1, .branch = 1, .enabled = false}}}), ElementsAre("1:2=0,0"));
    // Numbering alone disables the button.
    EXPECT_THROW(list({.params = {{"pInclLivroFol", "1"}}, .books = {{1, 2, 7, 40}}}), EErro);
}

TEST(Frame, TheBookDialogKeepsItsNumbersUntilTheSelectionChanges) {
    Probe{}.Run({.params = {{"pInclLivroFol", "1"}, {"pImpRelCadaFilial", "1"}}, .books = {{1, 2, 7, 40}}}, [](TrlProbe& report) {
        report.reopenDialog();
        EXPECT_EQ(report.Empresas().back().folha, 40);
        // The last row is branch 2 before and after this change, so the 0 below comes from numbers
        // that were reset and not from looking at another branch.
        report.Params().SetValues("pCodigoEstab", "2");
        report.reopenDialog();
        EXPECT_EQ(report.Empresas().back().folha, 0);
    });
}

TEST(Frame, DigitalSignaturesNeedTheRightAndTheSignature) {
    // Runs a probe with that character for the right and returns whether the accountant's and the
    // partners' options are enabled, in that order. The controls are read inside the body, while
    // the report exists.
    const auto enabled = [](char right, const standin::ParamValues& params) {
        std::pair<bool, bool> options;
        const auto read = [&](TrlProbe& probe) {
            options = {probe.Report().EdFindFieldControl("pGerarAssinaturaContador").Enabled,
                       probe.Report().EdFindFieldControl("pGerarAssinaturaSocio").Enabled};
        };
        Probe{}.Run({.params = params}, read, {.rights = {{"DireitoControleGerarAssinaturaDigital", right}}});
        return options;
    };
    EXPECT_EQ(enabled('8', {{"pAssinCont", "1"}}), std::pair(true, false));
    EXPECT_EQ(enabled('8', {{"pAssinSocio", "2"}}), std::pair(false, true));
    // With '4' both options stay disabled even though both signatures are chosen; with '8' above,
    // a signature enables its own option and not the other.
    EXPECT_EQ(enabled('4', {{"pAssinCont", "1"}, {"pAssinSocio", "2"}}), std::pair(false, false));
}

TEST(Frame, AnotherActiveCompanyResetsTheBranchOnce) {
    const auto body = [](TrlProbe& probe) {
        TEmpresaAtiva ativa;
        EXPECT_EQ(probe.Params().Texto("pCodigoEstab"), "2");  // typed after the form's own reset
        // The object remembers the company between calls. The first call finds company 1 new to it
        // and clears the branch; the second finds the same company and reports no change.
        EXPECT_TRUE(ativa.Verificar(probe.Report()));
        EXPECT_EQ(probe.Params().Texto("pCodigoEstab"), "");
        EXPECT_FALSE(ativa.Verificar(probe.Report()));
    };
    Probe{}.Run({.params = {{"pCodigoEstab", "2"}}}, body, {.globals = {{"gCodigoEmpresaAtiva", "1"}}});
}

void ExpectTheTermOnEverySheet(const char* partners) {
    constexpr int kLine = 10, kSpacer = 11, kTerm = 12, kDate = 13, kSignatures = 14, kLines = 150;
    Probe probe;
    probe.Run({.params = {{"pImpReconhecimento", "Reconhecemos."},
                          {"pImpReconhecimentoTodasFolhas", "1"},
                          {"pAssinCont", "1"},
                          {"pAssinSocio", partners}}},
              [](TrlProbe& self) {
                  auto& report = self.Report();
                  TnCabecalhoRelatorio cabecalho{report, {.sections = {8}}};
                  TEncerramento encerramento{report,
                                             cabecalho,
                                             {.termo = {kSpacer, kTerm, kDate},
                                              .assinaturas = LerAssinaturas(self.Params(), {kSignatures, kSignatures}),
                                              .espacoTermo = {{kSpacer, 4}, {kDate, 2}}}};
                  // Declared after the closing and the header because its handler refers to the
                  // closing: locals are destroyed in reverse order, so the handlers go before what
                  // they use. It must also exist before the first band prints, or the foot of the
                  // sheet would go unchecked.
                  const TEventos eventos{report, cabecalho, [&](int) { encerramento.VerificarRodape(); }};
                  cabecalho.Executar(1);
                  encerramento.IniciarEmpresa({.codigo = 1});
                  for (int i = 0; i < kLines; ++i) report.RepPrintSection(kLine);
                  encerramento.Imprimir();
              });

    // Summed over all pages and compared with the 150 printed, so a line lost where the foot
    // pushes a sheet over shows up. Both signature bands were given number 14, so the check on the
    // last band holds whether the signers take one band or two.
    int lines = 0;
    for (const auto& page : probe.pages) {
        const auto count = [&](int band) { return std::ranges::count(page.bands, band, &standin::PageBand::number); };
        lines += count(kLine);
        EXPECT_EQ(count(kTerm), 1);
        EXPECT_EQ(page.bands.back().number, kSignatures);
    }
    EXPECT_EQ(lines, kLines);
}

TEST(Frame, TheTermOnEverySheetLosesNoLine) { ExpectTheTermOnEverySheet("3"); }

// With the three partners the signers take two bands.
TEST(Frame, TheFootOfEverySheetHoldsAllWhoSign) { ExpectTheTermOnEverySheet("1"); }

// A block names itself again at the top of each page that goes on with it, level by level; a level without parameters of its own,
// whose band shows what its heading left, repeats as one with them does.
TEST(Frame, APageThatGoesOnWithABlockRepeatsTheLevelsStillOpen) {
    constexpr int kLine = 10, kWithoutParameters = 11, kWithParameter = 13, kLinesPerPhase = 100;
    enum { kBoth, kOuterOnly, kNone };
    Probe probe;
    std::vector<int> phaseOfPage;
    probe.Run({}, [&](TrlProbe& self) {
        auto& report = self.Report();
        TContinuacao continuacao{report, {{kWithParameter, {"C1"}}, {kWithoutParameters}}};
        int phase = kBoth;
        // The phase is noted as the page starts, before the headings repeat, which gives
        // phaseOfPage one entry for each page in the same order as probe.pages.
        const TEventos eventos{report, {.inicioPagina = [&] {
                                   phaseOfPage.push_back(phase);
                                   continuacao.Repetir();
                               }}};
        continuacao.Abrir(0, {"Conta 1"});
        continuacao.Abrir(1);
        for (; phase <= kNone; ++phase) {
            // A level closes before the lines of its phase print, so pages that start among those
            // lines must no longer repeat it. Fechar(1) leaves level 0 open; Fechar() without a
            // level closes what remains.
            if (phase == kOuterOnly) continuacao.Fechar(1);
            if (phase == kNone) continuacao.Fechar();
            for (int i = 0; i < kLinesPerPhase; ++i) report.RepPrintSection(kLine);
        }
    });

    // Fatal, because the loop below indexes both lists together. The next check makes sure that
    // the 100 lines of each phase did start a page, or a phase could pass untested.
    ASSERT_EQ(phaseOfPage.size(), probe.pages.size());
    EXPECT_THAT(phaseOfPage, testing::IsSupersetOf({kBoth, kOuterOnly, kNone}));
    for (std::size_t index = 0; index < probe.pages.size(); ++index) {
        const auto& bands = probe.pages[index].bands;
        const auto count = [&](int band) { return std::ranges::count(bands, band, &standin::PageBand::number); };
        // What counts is the phase at the top of the page: a block that closes halfway down has
        // already repeated its heading there.
        const int phase = phaseOfPage[index];
        SCOPED_TRACE(index);
        EXPECT_EQ(count(kWithParameter), phase == kNone ? 0 : 1);
        EXPECT_EQ(count(kWithoutParameters), phase == kBoth ? 1 : 0);
    }
}

TEST(Frame, HandlersAreRemovedWhenTheRunRaises) {
    Probe probe;
    const auto body = [](TrlProbe& self) {
        // Lives in the body's scope, so the throw below destroys it while the stack unwinds, and
        // that must take the three handlers off the report.
        const TEventos eventos{self.Report(), {.inicioPagina = [] {}, .antesSection = [](int) {}, .aposPagina = [] {}}};
        throw EErro{"Falhou."};
    };
    EXPECT_THROW(probe.Run({}, body), EErro);
    EXPECT_FALSE(probe.outcome.handlersLeft);
}

TEST(Frame, ANameReachesEveryObjectThatBearsIt) {
    Probe{}.Run({}, [](TrlProbe& self) {
        auto& report = self.Report();
        // The same name in two bands and in different case: both must be found, and "missing" must
        // be passed over without an error. The pointers stay on the labels, so the checks see the
        // changes made in place.
        const TnpqLabel* twins[] = {&report.AddLabel(8, "Twin", "", {}), &report.AddLabel(9, "TWIN", "", {})};
        MostrarObjetos(report, {"twin", "missing"}, false);
        PosicionarObjetos(report, {"twin"}, 40, 50);
        AplicarEstilo(report, {"twin"}, fsNegrito);
        RepObjCaption(report, "twin", "new");
        for (const auto* twin : twins)
            EXPECT_THAT(std::tuple(twin->visible, twin->left, twin->width, twin->font.style.negrito, twin->caption),
                        testing::FieldsAre(false, 40, 50, true, "new"));
        // Changes the width alone, where PosicionarObjetos above set the left edge to 40 and the
        // width to 50.
        AlargarObjetos(report, {"twin"}, 60);
        for (const auto* twin : twins) EXPECT_EQ(twin->width, 60);
    });
}

TEST(Frame, AmountsAreRoundedBeforeTheirSignIsShown) {
    TnpqPowerParam params;
    const TColunaValor coluna{params, "R1", "p1"};
    // In binary floating point 0.3 - 0.1 - 0.2 is about -2.8e-17, not zero. A sign taken before
    // rounding would print it in parentheses or on the credit side.
    const std::tuple<double, const char*, const char*> cases[] = {
        {-1234.5, "(1.234,50)", "1.234,50C"}, {0.3 - 0.1 - 0.2, "0,00", "0,00D"}, {1234.5, "1.234,50", "1.234,50D"}};
    for (const auto& [value, withParentheses, withSide] : cases) {
        coluna.Escrever(value);
        EXPECT_EQ(params.Texto("R1") + params.Texto("p1"), withParentheses);
        EXPECT_EQ(FormatarValorNatureza(value, ntDevedora), withSide);
    }
    // The letter follows the account's nature: a negative amount shows as C for a debit account
    // and as D for a credit one, without a minus sign.
    EXPECT_EQ(FormatarValorNatureza(-2, ntCredora), "2,00D");
}

TEST(Frame, DigitsOfEveryWholeNumberAreTheDecimalOnes) {
    // A shorter number written over a longer one leaves none of its digits; the least takes every place.
    TDigitos digitos{std::numeric_limits<std::int64_t>::max()};
    EXPECT_EQ(digitos.Texto(), "9223372036854775807");
    // The least value has no positive counterpart in 64 bits, so its digits cannot be had by
    // simply negating it.
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {0, "0"}, {7, "7"}, {-7, "-7"}, {1000, "1000"}, {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}};
    for (const auto& [number, text] : cases) {
        digitos.Escrever(number);
        EXPECT_EQ(digitos.Texto(), text);
    }
}

TEST(Frame, FormulasAddAndSubtractTheChosenBalances) {
    TnClientDataSet rows{
        {{"CONTACTB", TFieldType::Inteiro}, {"SALDOANTERIOR", TFieldType::Real}, {"SALDOATUAL", TFieldType::Real}}};
    rows.AppendRecord({1, 100, 301});
    rows.AppendRecord({2, 7, 20});
    const TSaldosPorConta saldos{rows};
    // The average of 100 and 301 gives 200.5, and the second line takes off 20. Account 99 has no
    // row and counts as zero. Operation 3 is neither of the named ones: by default its 7 is
    // subtracted, giving 173.5, and with Ignora it is left out, giving 180.5.
    const TLinhaFormula lines[] = {{1, tsSaldoMedio, opSomar}, {2, tsSaldoAtual, opSubtrair}, {99}, {2, tsSaldoAnterior, 3}};
    EXPECT_EQ(saldos.Avaliar(lines), 200.5 - 20 - 7);
    EXPECT_EQ(saldos.Avaliar(lines, TOutraOperacao::Ignora), 200.5 - 20);
}

TEST(Frame, ABreakEndsAtAnotherKeyOrAtTheEnd) {
    TnClientDataSet rows{{{"GRUPO", TFieldType::Inteiro}}};
    // The first key is null and must form a group of its own, not join the 1 that follows.
    for (const auto& key : TValores{TValor{}, 1, 1, 2, 2, 2}) rows.AppendRecord({key});
    std::vector<int> sizes;
    for (rows.First(); !rows.Eof();) {
        sizes.push_back(0);
        // The break takes its key from the row where the group starts, so it has to be built anew
        // for each group. The inner loop does all the advancing and stops on the first row of the
        // next group, where the outer loop goes on.
        for (const TQuebra grupo{rows, {rows["GRUPO"]}}; grupo.Continua(); rows.Next()) ++sizes.back();
    }
    EXPECT_THAT(sizes, ElementsAre(1, 2, 3));
}

}  // namespace
