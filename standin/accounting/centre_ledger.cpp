// TnCtbDPConsultaRazaoGer: the managerial entries in groups and sub-groups, by centre and account or by account and centre.
#include "standin/accounting/ledger_book.h"
#include "standin/accounting/provider.h"

namespace standin {
namespace {

/// The values of Ordem; an entry has none.
enum RowKind { GroupHeading = 1, SubGroupHeading = 2, OpeningBalance = 3, NoEntries = 5 };

/// The bits of pListarSaldo.
enum ListedBalance { OfCentre = 1, OfAccount = 2 };

/// A group or a sub-group, with its running balance as debits - credits.
struct Block {
    const Node& node;
    bool isAccount;
    Cents balance;

    std::string Balance() const { return BalanceText(balance, node.nature); }
};

class CentreLedger : public Provider {
    /// By the place in its chart.
    using SubGroups = std::map<std::size_t, const LedgerBook::Sheet*>;

    void Compute() override {
        const Chart& accounts = Accounts();
        const Chart& centres = Chart::Centres(Company());
        const Marks selectedAccounts = accounts.Select(Text("pContaCtb"));
        const Marks selectedCentres = centres.Select(Text("pCodigoCentroCusto"));
        EntrySelection entries = SelectEntries({.book = Book::Managerial});
        entries.accounts = accounts.AnalyticCodes(selectedAccounts);
        const LedgerBook book{entries};
        period_ = entries.period;
        accountsFirst_ = AccountsFirst();
        subGroupBalance_ = Number("pListarSaldo") & (accountsFirst_ ? OfCentre : OfAccount);

        std::map<std::size_t, SubGroups> groups;
        for (const auto& [key, sheet] : book.sheets()) {
            const auto account = accounts.FindAnalytic(key.account);
            const auto centre = centres.FindAnalytic(key.centre);
            if (sheet.IsBlank() || !account || !centre || !selectedAccounts[*account] || !selectedCentres[*centre]) continue;
            (accountsFirst_ ? groups[*account][*centre] : groups[*centre][*account]) = &sheet;
        }
        for (const auto& [index, subGroups] : groups)
            AppendGroup((accountsFirst_ ? accounts : centres)[index], accountsFirst_ ? centres : accounts, subGroups);
    }

    void AppendGroup(const Node& node, const Chart& inner, const SubGroups& subGroups) {
        Block group{node, accountsFirst_, 0};
        for (const auto& [index, sheet] : subGroups) group.balance += sheet->opening;
        AppendOpening(group, GroupHeading);

        for (const auto& [index, sheet] : subGroups) {
            Block subGroup{inner[index], !accountsFirst_, sheet->opening};
            AppendOpening(subGroup, SubGroupHeading);
            for (const Posting& posting : sheet->postings) {
                group.balance += posting.Net();
                subGroup.balance += posting.Net();
                AppendEntry(posting, group, subGroup);
            }
            // The report takes the date of its closing lines from the last row.
            if (sheet->postings.empty()) rows_.AppendRecord({int{NoEntries}, period_.final});
        }
    }

    /// The heading and the opening balance.
    void AppendOpening(const Block& block, int heading) {
        const Node& node = block.node;
        const TValor none;
        rows_.AppendRecord({heading, none, none,
                            (block.isAccount ? "Conta: " : "Centro de Custo: ") + std::to_string(node.code) + " - " +
                                node.classification + "   " + node.description});

        // The report tells an account's balance by the two blanks, and reads the same pair of columns at both levels.
        const double balance = ToAmount(node.nature * block.balance);
        rows_.AppendRecord({int{OpeningBalance}, period_.inicial - 1, none, block.isAccount ? "Saldo  Anterior" : "Saldo Anterior",
                            balance, balance, none, node.code, node.classification, none, node.code, node.classification, none,
                            node.nature, block.Balance()});
    }

    void AppendEntry(const Posting& posting, const Block& group, const Block& subGroup) {
        const Entry& entry = *posting.entry;
        const Node& account = (accountsFirst_ ? group : subGroup).node;
        const Node& centre = (accountsFirst_ ? subGroup : group).node;
        rows_.AppendRecord({TValor{}, entry.date, entry.key, entry.history, ToAmount(entry.wholeAmount), ToAmount(entry.amount),
                            entry.branch, account.code, account.classification, account.description, centre.code,
                            centre.classification, centre.description, posting.side,
                            (subGroupBalance_ ? subGroup : group).Balance(), entry.branch});
    }

    // clang-format off
    using enum TFieldType;
    TnClientDataSet& rows_ = AddResult("nClientDataSet", {
        {"Ordem", Inteiro}, {"Data", Data}, {"Sequencia", Inteiro}, {"Historico", Texto}, {"ValorLctoCtb", Real},
        {"ValorLctoGer", Real}, {"Filial", Inteiro}, {"ContaCtb", Inteiro}, {"ClassifConta", Texto}, {"DescrConta", Texto},
        {"CodigoCentroCusto", Inteiro}, {"ClassifCentroCusto", Texto}, {"DescrCentroCusto", Texto}, {"NaturezaLctoGer", Inteiro},
        {"Saldo", Texto}, {"CodigoEstab", Inteiro}});
    // clang-format on
    TPeriodo period_;
    bool accountsFirst_ = false;
    /// Entries show the sub-group's running balance instead of the group's.
    bool subGroupBalance_ = false;
};

const ModuleRegistration registration{"TnCtbDPConsultaRazaoGer", Make<CentreLedger>};

}  // namespace
}  // namespace standin
