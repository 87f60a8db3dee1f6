// TnCtbDPGerarSaldoCtbIndividual: the opening balance, debits, credits and closing balance of each account.
#include <algorithm>
#include <set>

#include "host/format.h"
#include "standin/accounting/balance_provider.h"

namespace standin {
namespace {

bool EntersBalanceSheet(const Node& account) {
    constexpr int kAlways = 1;
    constexpr int kExceptInReviews = 10;
    return account.balanceSheetCode == kAlways || account.balanceSheetCode == kExceptInReviews;
}

// Counts a branch once however many dates it has, and only if one of its sums is not zero.
// Branches whose amounts cancel each other out still count as several.
bool InSeveralBranches(std::span<const EntrySum> sums) {
    std::set<TCodigo> branches;
    for (const auto& sum : sums)
        if (!sum.turnover.IsZero()) branches.insert(sum.branch);
    return branches.size() > 1;
}

// Sums the entries of the selected accounts, turns each account's sums into grid figures, totals
// them into the titles and only then filters and writes the rows. The sums and the grid must use
// the same date grouping, because a sum's date is a place in that grouping.
class AccountBalances : public BalanceProvider {
    void Compute() override {
        const Chart& chart = Accounts();
        const Marks selected = chart.Select(Text("pContaCtb"), Text("pClassifConta"));
        const EntrySelection entries = EntriesOf(chart, selected);
        BalanceGrid::Options options = GridOptions();
        options.idleDates = Flag("pListarDatasSemMovimento", true);
        const auto sums = SumEntries(entries, {.date = options.dates});
        const BalanceGrid grid{entries, options, sums};

        std::vector<Figures> figures(chart.size());
        Marks severalBranches(chart.size());
        for (const auto ofAccount : ByAccountAndCentre(sums)) {
            const auto index = chart.FindAnalytic(ofAccount.front().account);
            if (!index) continue;
            // This assigns and does not add, so all the sums of an account have to arrive in one
            // run.
            figures[*index] = grid.FiguresOf(ofAccount);
            severalBranches[*index] = InSeveralBranches(ofAccount);
        }
        // Has to follow the loop, since the titles have no sums of their own and take their
        // figures from the accounts below them.
        chart.RollUp(figures);

        const bool titles = Flag("pTotalizarSintetica", true);
        for (std::size_t index = 0; index < chart.size(); ++index)
            if (selected[index] && (titles || !chart[index].IsTitle()) && (grid.options().zeroRows || figures[index].Used()))
                AppendRows(grid, chart[index], figures[index], severalBranches[index]);
        // Looks at the figures and not at the rows: an account with only an opening balance makes
        // it true, even when leaving out idle dates gives that account no row.
        SetProperty("ExisteMovimento", std::ranges::any_of(figures, &Figures::Used));
    }

    // Takes the marks by value, so that dropping the accounts outside the balance sheet limits
    // only which entries are summed. The caller's own selection, which decides the rows, stays
    // whole.
    EntrySelection EntriesOf(const Chart& chart, Marks counted) {
        if (Flag("pConsiderarEntraBalanco"))
            for (std::size_t index = 0; index < chart.size(); ++index)
                if (!EntersBalanceSheet(chart[index])) counted[index] = false;

        EntrySelection entries = SelectEntries();
        entries.loadsOpen = Flag("pImplantacaoNoSaldoAnterior");
        entries.accounts = chart.AnalyticCodes(counted);
        if (const auto share = Text("pPercentualCotas"); !share.empty()) entries.currency.share = StrToFloat(share);
        return entries;
    }

    void AppendRows(const BalanceGrid& grid, const Node& account, const Figures& figures, bool severalBranches) {
        grid.ForEachRow(figures, [&](TCodigo branch, TData date, const Figures::Cell& cell) {
            TValores row{account.code, account.classification, account.type, account.description, branch, date};
            AppendFiveAmounts(row, cell.turnover, account.nature);
            // A title over accounts of 100 and -100 shows zero but is still in use, so it goes by
            // the mark that it got from them. An analytic account goes by its own amounts.
            row.emplace_back(account.IsTitle() ? !cell.used : cell.turnover.IsZero());
            row.emplace_back(severalBranches && branch == 0);
            rows_.AppendRecord(row);
        });
    }

    using enum TFieldType;
    // AppendRows fills these columns by position: six that identify the row, the five amounts,
    // then the two flags. A change here needs the same change there.
    TnClientDataSet& rows_ = AddResult("nClientDataSet", WithFiveAmounts({{"CONTACTB", Inteiro},
                                                                          {"CLASSIFCONTA", Texto},
                                                                          {"TIPOCONTA", Inteiro},
                                                                          {"DESCRCONTA", Texto},
                                                                          {"CODIGOESTAB", Inteiro},
                                                                          {"DATASALDO", Data}},
                                                                         {{"SEMSALDOMOV", Inteiro}, {"SINTFILIAL", Inteiro}}));
};

const ModuleRegistration registration{"TnCtbDPGerarSaldoCtbIndividual", Make<AccountBalances>};

}  // namespace
}  // namespace standin
