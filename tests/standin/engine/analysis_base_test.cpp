// The periods, sums and percentages of the analyses.
#include "host/analysis_base.h"

#include <gmock/gmock.h>

#include "host/format.h"
#include "standin/engine/report.h"

namespace {

using Texts = std::vector<std::string>;

// The smallest concrete analysis: it supplies only what the base class leaves open, so the tests
// see the base's own arithmetic.
class Analysis : public TnrwBaseAnaliseDll {
public:
    using TnrwBaseAnaliseDll::TnrwBaseAnaliseDll;
    std::string Versao() const override { return {}; }
    TFieldDefs CriarCursorDeDados() const override {
        return {{"Codigo", TFieldType::Inteiro},
                {"ClassifConta"},
                {"TipoConta", TFieldType::Inteiro},
                {"TipoClassifDRE", TFieldType::Inteiro}};
    }
};

// Acts as the job's page sink and discards the pages, as only data and parameters are checked.
class AnalysisBase : public testing::Test, private standin::PageSink {
protected:
    // The parameters must be set before the run, which works out the periods from them and writes
    // the first and last dates back.
    void Start(const std::string& date, const std::string& months) {
        params.SetValues("pDataBase", date);
        params.SetValues("pPeriodo", months);
        analysis.ImprimirInterno();
    }

    void Add(TCodigo code, const std::string& classification, int kind, std::array<double, 3> values) {
        // The kind fills both type columns. The row is then reopened, because amounts are added to
        // a row in edit, and columns count from 1.
        rows.AppendRecord({code, classification, kind, kind});
        rows.Edit();
        for (int column = 1; const double value : values) analysis.SomarValorColuna(column++, value);
        rows.Post();
    }

    /// A percentage without a base is empty.
    Texts Percentages() {
        const auto percentage = [&](int column) {
            const auto figure = analysis.PegarPercentualColuna(column);
            return figure ? FloatToStr(*figure) : "";
        };
        Texts lines;
        for (rows.First(); !rows.Eof(); rows.Next()) lines.push_back(percentage(1) + "|" + percentage(2) + "|" + percentage(3));
        return lines;
    }

    void Write(const standin::Page&) override {}

    // The order of these members matters: the job refers to the request and outcome, the report to
    // the job and parameters, the analysis to the report, and rows to the analysis's own data.
    standin::Definition definition;
    standin::Request request;
    standin::Outcome outcome;
    standin::Job job{request, *this, outcome};
    TnpqPowerParam params;
    standin::Report report{definition, params, outcome.mainDataSet, job};
    Analysis analysis{report};
    TnClientDataSet& rows = analysis.DadosAnalise();
};

TEST_F(AnalysisBase, ThreeColumnsStartInTheMonthOfTheBaseDate) {
    // The day of the base date is ignored: 15/11/2023 with 3 months gives three quarters from
    // 01/11/2023 to 31/07/2024. A period of 5 is treated as monthly.
    const std::array<std::string, 6> cases[] = {
        {"31/12/2023", "5", "Mensal", "01/12/2023", "29/02/2024", "01/2024"},
        {"15/11/2023", "3", "Trimestral", "01/11/2023", "31/07/2024", "02/2024 a 04/2024"},
        {"01/01/2023", "12", "Anual", "01/01/2023", "31/12/2025", "01/2024 a 12/2024"},
    };
    for (const auto& [date, months, label, first, last, secondColumn] : cases) {
        Start(date, months);
        EXPECT_EQ(analysis.GetLabelPeriodo(), label);
        EXPECT_EQ(params.Texto("pDataInicial"), first);
        EXPECT_EQ(params.Texto("pDataFinal"), last);
        EXPECT_EQ(analysis.PegarDescricaoColuna(2), secondColumn);
    }
    // An unreadable date raises nothing here and leaves the period empty.
    Start("ontem", "3");
    EXPECT_TRUE(analysis.Periodo().final.IsZero());
}

TEST_F(AnalysisBase, ADateAddsToTheColumnThatHoldsIt) {
    Start("01/01/2023", "3");
    rows.Append();
    // The columns cover January to March, April to June and July to September. The two amounts of
    // 1000 fall a day outside and are left out silently, whereas a column number of 4 raises.
    const std::pair<TData, double> amounts[] = {
        {{2022, 12, 31}, 1000}, {{2023, 1, 1}, 0.1}, {{2023, 3, 31}, 0.2}, {{2023, 9, 30}, -0.3}, {{2023, 10, 1}, 1000}};
    for (const auto& [date, amount] : amounts) analysis.SomarValorColuna(date, amount);
    EXPECT_THROW(analysis.SomarValorColuna(4, 1), EErro);
    rows.Post();
    // Exactly 0.3, which a plain sum of doubles would miss.
    EXPECT_EQ(analysis.PegarValorColuna(1), 0.3);
    EXPECT_EQ(analysis.PegarValorColuna(2), 0);
    EXPECT_EQ(analysis.PegarValorColuna(3), -0.3);
    EXPECT_EQ(analysis.PegarValorTotal(), 0);
}

// An index is of the growth, whatever the sign of the base: -50 becoming 30 has turned, and 100 becoming 60 has not.
TEST_F(AnalysisBase, IndexesKeepTheSignOfGrowthAndSharesThatOfTheirValue) {
    Start("01/01/2023", "1");
    Add(1, "1.1", 2, {-50, 30, -75});
    Add(2, "1", 1, {200, -90, 0});
    Add(1, "1.1", 1, {100, 60, 20});
    Add(3, "10.1", 2, {0, 5, -5});

    analysis.TotalizarAnalise();
    // A fall to nothing is an index of 0; a row that had nothing in the first period has no index at all.
    EXPECT_EQ(Percentages(), (Texts{"100|-60|150", "100|-45|0", "100|60|20", "||"}));

    // Shares keep the sign of their value. Neither a base nor any other row is missed for being hidden.
    analysis.SetAnalise(1);
    // Hides the second row, the base of the accounts under 1, and the third. Both still count: the
    // first row's share is -50 of 200, or -25, and 30 against -90 gives 33,33, as only the base's
    // size matters.
    rows.SetFilter("TipoConta = 2");
    analysis.TotalizarAnalise();
    EXPECT_EQ(rows.RecordCount(), 2);
    rows.SetFilter("");
    EXPECT_EQ(Percentages(), (Texts{"-25|33,33|", "100|-100|", "50|66,67|", "|100|-100"}));

    // The base is now a row with code 1, and of the two it is the third row, not the first: -75
    // against 20 gives -375.
    analysis.TotalizarAnalise(1, "Codigo");
    EXPECT_EQ(Percentages(), (Texts{"-50|50|-375", "200|-150|0", "100|100|100", "0|8,33|-25"}));
    // No row has code 9, so there is no base and every percentage is empty.
    analysis.TotalizarAnalise(9, "Codigo");
    EXPECT_THAT(Percentages(), testing::Each("||"));
}

}  // namespace
