// TnCtbDPConsultaContaCtb: each account's previous balance, then its entries with the running balance.
#include <algorithm>
#include <optional>

#include "standin/accounting/ledger_book.h"
#include "standin/accounting/provider.h"
#include "standin/core/dataset_impl.h"

namespace standin {
namespace {

class LedgerLines : public Provider {
    /// With pLerAoAvancar "1" the lines are made as they are read, so that the book is never held whole: at the last line of those
    /// at hand, the next ones take their place.
    void Compute() override {
        chart_ = &Accounts();
        selected_ = SelectAccounts(*chart_);
        EntrySelection entries = SelectEntries();
        entries.accounts = chart_->AnalyticCodes(selected_);
        account_ = nullptr;
        book_.reset();
        book_.emplace(std::move(entries));
        withoutEntries_ = Flag("pContasSemMov", true);
        branchNames_.Refresh(Company());
        next_ = 0;
        if (!Flag("pLerAoAvancar")) {
            while (AppendNextAccount()) {
            }
            return;
        }
        SetProperty("QtdLinhas", book_->CountLines() + static_cast<std::int64_t>(std::ranges::count(selected_, true)));
        rows_.Impl().refill = [this] { return AppendNextAccount(true); };
        AppendNextAccount();
    }

    /// The next lines of the account being listed or, after its last, of the next account in the chart that has any; in place of
    /// the rows at hand when `replacing`.
    bool AppendNextAccount(bool replacing = false) {
        if (account_ && AppendPostings(replacing)) return true;
        account_ = nullptr;
        for (; next_ < chart_->size(); ++next_) {
            const Node& account = (*chart_)[next_];
            if (!selected_[next_] || account.IsTitle()) continue;
            const Cents opening = book_->Open(account.code);
            const bool moved = book_->HasPostings();
            if ((opening == 0 && !moved) || !(withoutEntries_ || moved)) continue;
            ++next_;
            if (replacing) rows_.EmptyDataSet();
            AppendOpening(account, opening);
            AppendPostings(false);
            return true;
        }
        return false;
    }
    Marks SelectAccounts(const Chart& chart) {
        Marks selected = chart.Select(Text("pContaCtb"));
        if (!Flag("pOcultarClienteFornecedor")) return selected;
        auto hidden = OmitirContasClienteFornec(Company());
        std::ranges::sort(hidden);
        for (std::size_t index = 0; index < chart.size(); ++index)
            if (std::ranges::binary_search(hidden, chart[index].classification)) selected[index] = false;
        return selected;
    }

    /// The account's previous balance. One row of values serves all of its lines, since an account may have millions of them.
    void AppendOpening(const Node& account, Cents opening) {
        account_ = &account;
        row_ = {account.code, account.classification, account.description};
        row_.resize(ColumnCount);
        balance_ = opening;
        row_[Previous] = ToAmount(account.nature * balance_);
        row_[Debit] = row_[Credit] = 0;
        row_[History] = "";
        AppendRow();
        row_[Previous] = 0;
    }

    /// At most kLinesAtOnce more of the account's lines, if it has any left.
    bool AppendPostings(bool replacing) {
        const Posting* posting = book_->Next();
        if (!posting) return false;
        if (replacing) rows_.EmptyDataSet();
        for (std::size_t lines = 0; posting; posting = ++lines < kLinesAtOnce ? book_->Next() : nullptr) {
            Describe(*posting, row_);
            balance_ += posting->Net();
            AppendRow();
        }
        return true;
    }

    void AppendRow() {
        const bool debit = SideOf(balance_, account_->nature) == ntDevedora;
        row_[debit ? DebitBalance : CreditBalance] = BalanceText(balance_, account_->nature);
        row_[debit ? CreditBalance : DebitBalance] = "";
        rows_.AppendRecord(row_);
    }

    void Describe(const Posting& posting, TValores& row) const {
        const Entry& entry = *posting.entry;
        row[Day] = entry.date;
        row[Debit] = ToAmount(posting.side == ntDevedora ? entry.amount : 0);
        row[Credit] = ToAmount(posting.side == ntCredora ? entry.amount : 0);
        row[History] = entry.history;
        row[OtherAccount] = posting.OtherAccount() == 0 ? TValor{} : posting.OtherAccount();
        row[Key] = entry.key;
        row[Document] = entry.document.empty() ? TValor{} : entry.document;
        row[Branch] = entry.branch;
        row[BranchName] = branchNames_.PegarApelidoEstab(entry.branch);
        row[OriginCode] = row[Origin] = entry.origin;
    }

    // clang-format off
    enum Column { Account, Classification, Description, Day, Previous, DebitBalance, CreditBalance, Debit, Credit, History,
                  OtherAccount, Key, Document, Branch, BranchName, OriginCode, Origin, ColumnCount };
    using enum TFieldType;
    TnClientDataSet& rows_ = AddResult("nClientDataSet", {
        {"CONTACTB", Inteiro}, {"CLASSIFCONTA", Texto}, {"DESCRCONTA", Texto}, {"DATALCTOCTB", Data}, {"VALORSALDOANT", Real},
        {"VALORSALDODEB", Texto}, {"VALORSALDOCRED", Texto}, {"VALORLCTODEB", Real}, {"VALORLCTOCRED", Real}, {"HISTORICO", Texto},
        {"CONTRAPARTIDA", Inteiro}, {"CHAVELCTOCTB", Inteiro}, {"NUMERODCTO", Texto}, {"CODIGOESTAB", Inteiro},
        {"APELIDOESTAB", Texto}, {"CODIGOORIGLCTOCTB", Texto}, {"ORIGEMLCTO", Texto}});
    // clang-format on
    TnApelidoEstab branchNames_;
    const Chart* chart_ = nullptr;
    Marks selected_;
    std::optional<AccountSheets> book_;
    bool withoutEntries_ = true;
    /// The chart's index of the account to read next.
    std::size_t next_ = 0;
    /// Of the account being listed: its row of values and its balance so far.
    const Node* account_ = nullptr;
    TValores row_;
    Cents balance_ = 0;
    /// The lines of an account come this many at a time, so that those of a large one are not held together.
    static constexpr std::size_t kLinesAtOnce = 1000;
};

const ModuleRegistration registration{"TnCtbDPConsultaContaCtb", Make<LedgerLines>};

}  // namespace
}  // namespace standin
