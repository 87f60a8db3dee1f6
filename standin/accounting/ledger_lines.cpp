// TnCtbDPConsultaContaCtb: each account's previous balance, then its entries with the running balance.
#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "standin/accounting/amounts.h"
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
        closings_ = SumConvertedClosings(entries);
        account_ = nullptr;
        book_.reset();
        book_.emplace(std::move(entries));
        withoutEntries_ = Flag("pContasSemMov", true);
        branchNames_.Refresh(Company());
        branchName_.reset();
        next_ = 0;
        if (!Flag("pLerAoAvancar")) {
            while (AppendNextAccount()) {
            }
            return;
        }
        // An opening for each account and, in another currency, an adjustment for each that has a balance, at most.
        SetProperty("QtdLinhas", book_->CountLines() + static_cast<std::int64_t>(std::ranges::count(selected_, true)) +
                                     static_cast<std::int64_t>(closings_ ? closings_->size() : 0));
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

    /// The account's previous balance. One row of cells serves all of its lines, since an account may have millions of them; its
    /// texts are those of the chart, the posting at hand and the members below, and it is appended before any of them changes.
    void AppendOpening(const Node& account, Cents opening) {
        account_ = &account;
        adjusted_ = false;
        row_.fill(Cell{});
        row_[Account] = Cell::Of(account.code);
        row_[Classification] = Cell::Of(account.classification);
        row_[Description] = Cell::Of(account.description);
        balance_ = opening;
        row_[Previous] = Cell::Of(ToAmount(account.nature * balance_));
        row_[Debit] = row_[Credit] = Cell::Of(0.0);
        row_[History] = Cell::Of(std::string_view{});
        AppendRow();
        row_[Previous] = Cell::Of(0.0);
    }

    /// At most kLinesAtOnce more of the account's lines, if it has any left, and after its last entry the line that takes it to
    /// its converted closing balance.
    bool AppendPostings(bool replacing) {
        const Posting* posting = book_->Next();
        if (!posting && Adjustment() == 0) return false;
        if (replacing) rows_.EmptyDataSet();
        std::size_t lines = 0;
        for (; posting; posting = ++lines < kLinesAtOnce ? book_->Next() : nullptr) {
            Describe(*posting);
            balance_ += posting->Net();
            AppendRow();
        }
        if (lines < kLinesAtOnce) AppendAdjustment();
        return true;
    }

    /// Debits - credits that the rounding of the entries, converted one by one, leaves to the account's closing balance.
    Cents Adjustment() const {
        if (!closings_ || adjusted_) return 0;
        const auto closing = closings_->find({account_->code});
        return (closing == closings_->end() ? 0 : closing->second) - balance_;
    }

    /// A line of its own on the period's last day, with no entry behind it.
    void AppendAdjustment() {
        const Cents adjustment = Adjustment();
        adjusted_ = true;
        if (adjustment == 0) return;
        row_.fill(Cell{});
        row_[Account] = Cell::Of(account_->code);
        row_[Classification] = Cell::Of(account_->classification);
        row_[Description] = Cell::Of(account_->description);
        row_[Previous] = Cell::Of(0.0);
        row_[Day] = Cell::Of(Period().final);
        row_[Debit] = Cell::Of(ToAmount(std::max<Cents>(adjustment, 0)));
        row_[Credit] = Cell::Of(ToAmount(std::max<Cents>(-adjustment, 0)));
        row_[History] = Cell::Of(std::string_view{kConversionAdjustment});
        row_[OriginCode] = row_[Origin] = Cell::Of(std::string_view{});
        balance_ += adjustment;
        AppendRow();
    }

    void AppendRow() {
        const bool debit = SideOf(balance_, account_->nature) == ntDevedora;
        balanceText_ = BalanceText(balance_, account_->nature);
        row_[debit ? DebitBalance : CreditBalance] = Cell::Of(balanceText_);
        row_[debit ? CreditBalance : DebitBalance] = Cell::Of(std::string_view{});
        rows_.Impl().AppendRow(row_);
    }

    void Describe(const Posting& posting) {
        const Entry& entry = *posting.entry;
        row_[Day] = Cell::Of(entry.date);
        row_[Debit] = Cell::Of(ToAmount(posting.side == ntDevedora ? entry.amount : 0));
        row_[Credit] = Cell::Of(ToAmount(posting.side == ntCredora ? entry.amount : 0));
        row_[History] = Cell::Of(entry.history);
        row_[OtherAccount] = posting.OtherAccount() == 0 ? Cell{} : Cell::Of(posting.OtherAccount());
        row_[Key] = Cell::Of(entry.key);
        row_[Document] = entry.document.empty() ? Cell{} : Cell::Of(entry.document);
        row_[Branch] = Cell::Of(entry.branch);
        if (entry.branch != branch_ || !branchName_) {
            branch_ = entry.branch;
            branchName_ = branchNames_.PegarApelidoEstab(entry.branch);
        }
        row_[BranchName] = Cell::Of(*branchName_);
        row_[OriginCode] = row_[Origin] = Cell::Of(entry.origin);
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
    std::array<Cell, ColumnCount> row_;
    Cents balance_ = 0;
    std::string balanceText_;
    /// Converted: each account's closing balance, and whether the account has had its adjustment.
    std::optional<std::unordered_map<SheetKey, Cents, SheetHash>> closings_;
    bool adjusted_ = false;
    /// The name of the branch of the last line, which the next ones mostly share.
    TCodigo branch_ = 0;
    std::optional<std::string> branchName_;
    /// The lines of an account come this many at a time, so that those of a large one are not held together.
    static constexpr std::size_t kLinesAtOnce = 1000;
};

const ModuleRegistration registration{"TnCtbDPConsultaContaCtb", Make<LedgerLines>};

}  // namespace
}  // namespace standin
