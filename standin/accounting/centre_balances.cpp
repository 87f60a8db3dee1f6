// TnCtbDPGerarSaldoGerIndividual: the balances of the cost centres, as the centre tree with accounts beneath or as the account
// tree with centres beneath.
#include <map>

#include "standin/accounting/balance_provider.h"
#include "standin/accounting/remember.h"
#include "standin/core/session.h"

namespace standin {
namespace {

/// The figures of the listed nodes, by their place in the chart.
using Lines = std::map<std::size_t, Figures>;

/// The analytic lines and every title above them, totalled.
Lines WithTitles(const Chart& chart, const Lines& analytic) {
    // Works on a copy, so that the loop below goes through the given lines only and never adds up
    // a title that it has just totalled.
    Lines lines = analytic;
    // Climbs from each line to the root: 100 on 1.1.01 is added to 1.1 and then to 1. A line with
    // empty figures still creates the titles above it.
    for (const auto& [index, figures] : analytic)
        for (auto title = chart[index].parent; title; title = chart[*title].parent) lines[*title] += figures;
    return lines;
}

// Kept in the session's cache. It holds account codes and not places, so TakeCentres can translate
// them for the chart it is given.
struct AccountsWithCentres {
    std::map<TCodigo, std::vector<TCodigo>> byCompany;
};

/// The analytic accounts that are configured to take centres, or have taken one.
Marks TakeCentres(const Chart& accounts, TCodigo company) {
    const auto& codes = Remember(Session::Current().Cache<AccountsWithCentres>().byCompany, company, [&] {
        std::vector<TCodigo> found;
        // The union leaves out duplicates, so an account found in several of the tables comes
        // once.
        ForEachRow(R"(
            select CONTACTB from PLESPECCENCUS where CODIGOEMPRESA = :pCodigoEmpresa
            union select CONTACTB from LCTOGER where CODIGOEMPRESA = :pCodigoEmpresa
            union select CONTACTB from IMPLSALDOGER where CODIGOEMPRESA = :pCodigoEmpresa)",
                   {company}, [&](std::span<const TValor> row) { found.push_back(row[0].AsInteger()); });
        return found;
    });
    // A code may stand for a title, in which case all analytic accounts beneath it are marked. The
    // titles themselves stay unmarked, which ListPairs relies on.
    Marks marks(accounts.size());
    for (const TCodigo code : codes)
        for (const std::size_t index : accounts.AnalyticUnder(code)) marks[index] = true;
    return marks;
}

/// A chart and what a run selects of it.
struct Tree {
    // Only referred to, so the chart must outlive the run; the marks are the run's own and are
    // indexed by place in this chart.
    const Chart& chart;
    Marks selected;

    bool SelectsAnalytic(std::size_t index) const { return selected[index] && !chart[index].IsTitle(); }
};

/// What one run works on.
struct Run {
    // Both trees are kept under their own names, whichever is the outer one; accountsFirst decides
    // that wherever they are read.
    Tree accounts;
    Tree centres;
    EntrySelection entries;
    BalanceGrid grid;
    bool accountsFirst;
    bool syntheticCentres;
};

/// The lines of the inner tree, for each analytic node of the outer one.
using Pairs = std::map<std::size_t, Lines>;

Pairs ListPairs(const Run& run) {
    Pairs pairs;
    // The one spot that knows which tree is outside: account 5 with centre 2 is kept under 5 and
    // then 2 with accounts first, otherwise under 2 and then 5. Asking for a pair creates it.
    const auto pair = [&](std::size_t account, std::size_t centre) -> Figures& {
        return run.accountsFirst ? pairs[account][centre] : pairs[centre][account];
    };

    // Empty lines for every combination: three accounts and four centres make 12 pairs. This has
    // to precede the sums, since it would overwrite their figures with empty ones.
    if (run.grid.options().zeroRows) {
        const Marks takeCentres = TakeCentres(run.accounts.chart, run.entries.company);
        for (std::size_t account = 0; account < takeCentres.size(); ++account) {
            if (!takeCentres[account] || !run.accounts.selected[account]) continue;
            for (std::size_t centre = 0; centre < run.centres.chart.size(); ++centre)
                if (run.centres.SelectsAnalytic(centre)) pair(account, centre) = {};
        }
    }

    const auto sums = SumEntries(run.entries, {.date = run.grid.options().dates});
    // All sums of one group share the account and the centre, so the first one tells both.
    for (const auto ofPair : ByAccountAndCentre(sums)) {
        const auto account = run.accounts.chart.FindAnalytic(ofPair.front().account);
        const auto centre = run.centres.chart.FindAnalytic(ofPair.front().centre);
        // A sum is dropped when its account or centre is not an analytic node of the chart, or
        // when the centre is not selected.
        if (!account || !centre || !run.centres.selected[*centre]) continue;
        // Unused figures create no pair, and an empty pair made above for zero rows stays as it
        // is.
        if (auto figures = run.grid.FiguresOf(ofPair); figures.Used()) pair(*account, *centre) = std::move(figures);
    }
    return pairs;
}

/// The selected accounts that take no centres, with their accounting balances.
Lines AccountsWithoutCentres(const Run& run) {
    const Chart& chart = run.accounts.chart;
    // Starts as the accounts that do take centres; the loop turns each mark round in place and
    // keeps only selected analytic accounts.
    Marks wanted = TakeCentres(chart, run.entries.company);
    Lines lines;
    for (std::size_t index = 0; index < chart.size(); ++index) {
        wanted[index] = !wanted[index] && run.accounts.SelectsAnalytic(index);
        if (wanted[index] && run.grid.options().zeroRows) lines[index] = {};
    }

    // A copy, because the run's own selection must stay on the managerial book for the pairs.
    EntrySelection entries = run.entries;
    entries.book = Book::Accounting;
    entries.accounts = chart.AnalyticCodes(wanted);
    const auto sums = SumEntries(entries, {.date = run.grid.options().dates});
    for (const auto ofAccount : ByAccountAndCentre(sums)) {
        const auto index = chart.FindAnalytic(ofAccount.front().account);
        // Replaces the empty line that zero rows may have left; an account without use gets no
        // line of its own here.
        if (auto figures = run.grid.FiguresOf(ofAccount); index && figures.Used()) lines[*index] = std::move(figures);
    }
    return lines;
}

/// The columns that all rows of a line have alike.
struct Heading {
    // Ends up in LINHAEMBRANCO as 1 when centre lines come beneath this line, otherwise as 2.
    bool centresFollow = false;
    // An outer line sets only its own tree's code and leaves the other empty; an inner line sets
    // both.
    TValor centre;
    TValor account;
    // Inner lines do not set it, so a centre's title listed beneath an account also goes out as
    // analytic.
    int type = tcAnalitica;
    std::string classification;
    std::string description;
    int nature = ntDevedora;
};

class CentreBalances : public BalanceProvider {
    void Compute() override {
        const Run run = Prepare();
        const Pairs pairs = ListPairs(run);
        const Chart& outer = (run.accountsFirst ? run.accounts : run.centres).chart;
        // Starts again for each run, so that the first line is always 1.
        lastId_ = 0;

        // The map is ordered by place, so the lines come out in chart order, each one followed by
        // its inner lines.
        for (const auto& [index, figures] : OuterLines(run, outer, pairs)) {
            const Node& node = outer[index];
            // Pairs hold analytic nodes only, so a title finds nothing here, and neither does an
            // account listed without centres.
            const auto inner = pairs.find(index);
            // The flag hides titles only when centres are outside; titles of accounts are listed
            // regardless. The skip comes before AppendLine, so no line number is used up.
            if (!run.accountsFirst && node.IsTitle() && !run.syntheticCentres) continue;

            Heading heading{.centresFollow = run.accountsFirst && inner != pairs.end(),
                            .type = node.type,
                            .classification = node.classification,
                            .description = node.description,
                            .nature = node.nature};
            (run.accountsFirst ? heading.account : heading.centre) = node.code;
            AppendLine(run.grid, heading, figures);
            if (inner != pairs.end()) AppendInnerLines(run, node, inner->second);
        }
    }

    Run Prepare() {
        const Chart& accounts = Accounts();
        const Chart& centres = Chart::Centres(Company());
        const Marks selectedAccounts = accounts.Select(Text("pContaCtb"), Text("pClassifContaCtb"));
        const Marks selectedCentres = centres.Select(Text("pCodigoCentroCusto"), Text("pClassifCentroCusto"));
        EntrySelection entries = SelectEntries({.book = Book::Managerial});
        // The entries are narrowed to the analytic nodes of both selections, while the marks go
        // into the run for the checks made by place.
        entries.centres = centres.AnalyticCodes(selectedCentres);
        entries.accounts = accounts.AnalyticCodes(selectedAccounts);
        // Read before the result is built, so that nothing raises once part of it holds memory.
        const auto gridOptions = GridOptions();
        const bool accountsFirst = AccountsFirst();
        const bool syntheticCentres = Flag("pListarCentroSint", true);
        return {.accounts = {accounts, selectedAccounts},
                .centres = {centres, selectedCentres},
                .entries = entries,
                .grid = {entries, gridOptions},
                .accountsFirst = accountsFirst,
                .syntheticCentres = syntheticCentres};
    }

    Lines OuterLines(const Run& run, const Chart& outer, const Pairs& pairs) {
        // Only with accounts outside can an account stand without centres, and its figures then
        // come from the accounting book.
        Lines lines = run.accountsFirst && Flag("pListaContaSemRateio") ? AccountsWithoutCentres(run) : Lines{};
        // An outer node's own figures are the sum of its inner lines, so the two levels agree.
        for (const auto& [index, inner] : pairs)
            for (const auto& [innerIndex, figures] : inner) lines[index] += figures;
        // Adds selected titles that would otherwise have no line; a line already there keeps its
        // figures. Titles still without figures add nothing when totalled below.
        if (run.accountsFirst && Flag("pListarSinteticasSemAnaliticas"))
            for (std::size_t index = 0; index < outer.size(); ++index)
                if (outer[index].IsTitle() && run.accounts.selected[index]) lines.try_emplace(index);
        return WithTitles(outer, lines);
    }

    /// The merged classification keeps them in the outer node's group, whose nature signs them too.
    void AppendInnerLines(const Run& run, const Node& outer, const Lines& analytic) {
        const Chart& inner = (run.accountsFirst ? run.centres : run.accounts).chart;
        // Centre titles can appear beneath an account, but account titles never appear beneath a
        // centre.
        const bool titles = run.accountsFirst && run.syntheticCentres;
        for (const auto& [index, figures] : titles ? WithTitles(inner, analytic) : analytic) {
            const Node& node = inner[index];
            // Account 1.1.01 with centre 2.03 gives 1.1.01.2.03, which sorts directly beneath the
            // account.
            AppendLine(run.grid,
                       {.centre = (run.accountsFirst ? node : outer).code,
                        .account = (run.accountsFirst ? outer : node).code,
                        .classification = outer.classification + "." + node.classification,
                        .description = node.description,
                        .nature = outer.nature},
                       figures);
        }
    }

    void AppendLine(const BalanceGrid& grid, const Heading& line, const Figures& figures) {
        constexpr int kCentresFollow = 1;
        constexpr int kNothingFollows = 2;
        // Counts lines and not rows: all branches and dates of one line share the number.
        ++lastId_;
        grid.ForEachRow(figures, [&](TCodigo branch, TData date, const Figures::Cell& cell) {
            // The nine leading values follow the column list of rows_, and the amounts are
            // appended last.
            TValores row{line.centresFollow ? kCentresFollow : kNothingFollows};
            row.insert(row.end(),
                       {line.centre, line.account, lastId_, line.type, line.classification, line.description, branch, date});
            // The line's nature goes along to sign the amounts; for an inner line that is the
            // outer node's.
            AppendFiveAmounts(row, cell.turnover, line.nature);
            rows_.AppendRecord(row);
        });
    }

    // clang-format off
    using enum TFieldType;
    TnClientDataSet& rows_ = AddResult("nClientDataSet", WithFiveAmounts({
        {"LINHAEMBRANCO", Inteiro}, {"CODIGOCENTROCUSTO", Inteiro}, {"CONTACTB", Inteiro}, {"ID", Inteiro}, {"TIPOCONTA", Inteiro},
        {"CLASSIFCONTA", Texto}, {"DESCRCONTA", Texto}, {"CODIGOESTAB", Inteiro}, {"DATASALDO", Data}}));
    // clang-format on
    int lastId_ = 0;
};

const ModuleRegistration registration{"TnCtbDPGerarSaldoGerIndividual", Make<CentreBalances>};

}  // namespace
}  // namespace standin
