// The checks themselves: one that sees nothing would pass every report.
#include <gmock/gmock.h>

#include <set>

#include "standin/engine/font_metrics.h"
#include "tests/all_definitions/page_faults.h"
#include "tests/all_definitions/variations.h"

namespace all_definitions {
namespace {

using standin::PageText;

float Width(const std::string& text) { return standin::TextWidth(text, {}); }

// The width is measured from the text itself, so a case can start one text exactly where another
// ends, as ")" does after "(1,00", and expect no overlap.
PageText At(float left, const std::string& text, int top = 100) {
    return {.text = text, .box = {.top = top, .height = AlturaLinha}, .left = left, .width = Width(text)};
}

// The box keeps the width of the whole text; only the count of characters shown drops.
PageText Cut(const std::string& text, std::size_t shown) {
    PageText cut = At(50, text);
    cut.shown = shown;
    return cut;
}

TEST(PageFaults, AreFoundAndNoOthers) {
    // An empty fault means that the page must yield none. Cutting a text is a fault only if it
    // costs an amount: 20 characters of "Juros de 1,50 pagos ao banco" still show 1,50, while 8 of
    // "Saldo anterior: 1.234,56 D" stop before the figure.
    const struct {
        std::vector<PageText> texts;
        std::string fault;
    } cases[] = {
        {{At(50, "Fornecedores"), At(80, "1,00")}, "overlaps"},
        {{At(50, "Caixa"), At(50, "Bancos", 106)}, "overlaps"},
        {{At(50, "Caixa"), At(50, "Bancos", 116)}, ""},
        {{At(50, "(1,00"), At(50 + Width("(1,00"), ")")}, ""},
        {{At(50, "1"), At(50, "      Ativo")}, ""},
        {{Cut("1.234,56", 3)}, "amount cut"},
        {{Cut("Saldo anterior: 1.234,56 D", 8)}, "amount cut"},
        {{Cut("Juros de 1,50 pagos ao banco", 20)}, ""},
        {{At(800, "Total")}, "leaves the paper"},
        {{At(50, "Total", 1150)}, "leaves the paper"},
        {{At(50, "Conta [Step_1.CONTA]")}, "unfilled"},
        {{At(50, "[10] - [20]")}, ""},
        {{At(50, "  ")}, "blank"},
    };
    for (const auto& [texts, fault] : cases) {
        SCOPED_TRACE(texts.back().text);
        // On this paper "Total" at left 800 runs past 816, and at top 1150 past 1154. A case with
        // a fault must yield exactly one, so a second finding fails it too.
        const auto faults = FaultsOf({.width = 816, .height = 1154, .bands = {{.number = 8}}, .texts = texts});
        if (fault.empty())
            EXPECT_THAT(faults, testing::IsEmpty());
        else
            EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr(fault)));
    }
}

TEST(Pairwise, MeetsEveryPairOfValuesInFewRuns) {
    standin::Definition definition;
    // Ten flags, p3 with five choices and p7 with three: 15360 combinations in full.
    for (const int choices : {2, 2, 5, 2, 2, 2, 3, 2, 2, 2, 2, 2}) {
        auto& param = definition.params.emplace_back();
        param = {.name = "p" + std::to_string(definition.params.size()), .kind = standin::ParamDefinition::Kind::Choice};
        for (int value = 0; value < choices; ++value) param.choices.push_back({std::to_string(value)});
    }

    const auto sets = Pairwise(definition);
    std::set<standin::ParamValues> met;
    // The order of the two values keeps each pair once and no value paired with itself.
    for (const auto& values : sets)
        for (const auto& one : values)
            for (const auto& other : values)
                if (one < other) met.insert({one, other});

    // 45 pairs of flags, each flag with the two choices, and those with each other.
    EXPECT_EQ(met.size(), 45u * 2 * 2 + 10 * 2 * (5 + 3) + 5 * 3);
    // One run holds a single value of p3 and of p7, so their pairs alone take 15 runs.
    EXPECT_LE(sets.size(), 20u);
}

}  // namespace
}  // namespace all_definitions
