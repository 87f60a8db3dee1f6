// Each layout's line fills the display parameters that its definition's columns show, each under the caption of what it holds.
#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "reports/trial_balances/trial_layout.h"
#include "tests/support/printout.h"

namespace {

using Kind = standin::ObjectDefinition::Kind;

/// The parameter that a cell shows, the one that holds the closing parenthesis beside it, and the caption above it.
struct Column {
    std::string param;
    // Stays empty when no cell touches the right edge of the amount's cell.
    std::string sign;
    std::string caption;

    // Lets the tests compare whole vectors of columns, so the order of the columns counts too.
    bool operator==(const Column&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Column& column) {
        return out << column.param << "|" << column.sign << "|" << column.caption;
    }
};

/// "R5" out of "[R5]".
std::string Param(const std::string& text) {
    // A text without brackets around at least one character comes back marked, not thrown, so the
    // failed comparison shows the offending text.
    if (text.size() < 3 || text.front() != '[' || text.back() != ']') return "[not a parameter: " + text + "]";
    return text.substr(1, text.size() - 2);
}

// Reads the columns back from the label positions. The cells are taken in the order in which the
// line's band lists them, which must therefore be the order of the layout.
std::vector<Column> Shown(const standin::Definition& definition) {
    std::vector<const standin::ObjectDefinition*> captions, cells;
    for (const auto& object : definition.bands.at(scTitulos).objects)
        if (object.kind == Kind::Label) captions.push_back(&object);
    for (const auto& object : definition.bands.at(scLinha).objects)
        if (object.kind == Kind::Label) cells.push_back(&object);

    std::vector<Column> columns;
    const standin::ObjectDefinition* previous = nullptr;
    for (const auto* cell : cells) {
        // The parenthesis hangs right after the cell of its amount.
        if (previous && cell->box.left == previous->box.left + previous->box.width) {
            columns.back().sign = Param(cell->text);
            // Forgetting the amount keeps a cell that touches the parenthesis from being measured
            // against an older one.
            previous = nullptr;
            continue;
        }
        // Only an exactly equal left edge pairs a caption with its cell. A cell without one gets
        // an empty caption and so differs from the declared column.
        const auto caption = std::ranges::find(captions, cell->box.left, [](const auto* label) { return label->box.left; });
        columns.push_back({.param = Param(cell->text), .caption = caption == captions.end() ? "" : (*caption)->text});
        previous = cell;
    }
    return columns;
}

// Four fixed columns come first, then the layout's amounts in their order, then the percentage if
// the layout has one.
std::vector<Column> Declared(const TLayoutBalancete& layout) {
    std::vector<Column> columns{{.param = ParametrosConta.conta, .caption = "Conta"},
                                {.param = ParametrosConta.marcaTitulo, .caption = "T"},
                                {.param = ParametrosConta.descricao, .caption = "[pDescrClassif]"},
                                {.param = ParametrosConta.ultimoMovimento, .caption = "Últ. Mov."}};
    // An amount may have no sign parameter, and a string must not be built from a null pointer.
    for (const auto& [param, amount, sign] : layout.montantes)
        columns.push_back({.param = param, .sign = sign ? sign : "", .caption = amount.titulo});
    if (layout.percentual) columns.push_back({.param = layout.percentual, .caption = "%"});
    return columns;
}

/// The layout that the report takes for the type that the definition gives.
TLayoutBalancete LayoutOf(const standin::Definition& definition) {
    // A definition without this parameter takes the default layout. A default value that does not
    // start with a number makes std::stoi throw and fails the test.
    const auto type = std::ranges::find(definition.params, "pTipoBalancete", &standin::ParamDefinition::name);
    return type == definition.params.end() ? TLayoutBalancete{} : LayoutDoTipo(std::stoi(type->defaultValue));
}

TEST(Layouts, EachLineFillsTheColumnsOfItsDefinition) {
    for (const char* report : {"rlTrialBalances", "rlTrialBalances-movement", "rlTrialBalances-currency", "rlTrialBalances-summary",
                               "rlTrialBalances-percent", "rlTrialBalances-closing"}) {
        const auto& definition = support::Catalog().Find(report);
        EXPECT_EQ(Shown(definition), Declared(LayoutOf(definition))) << report;
    }
    // These definitions are paired with their layouts by hand instead of through pTipoBalancete.
    const std::pair<const char*, TLayoutBalancete> others[] = {
        {"rlTrialBalanceCashFlow", LayoutFluxo},
        {"rlPreClosingTrialPeriod", LayoutSimulado},
        {"rlPreClosingTrialToDate", LayoutSimulado},
    };
    for (const auto& [report, layout] : others) EXPECT_EQ(Shown(support::Catalog().Find(report)), Declared(layout)) << report;
}

}  // namespace
