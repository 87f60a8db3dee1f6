// TnCtbDPConsultaContaCtb: each account's previous balance, then its entries with the running balance.
#include <algorithm>
#include <optional>

#include "standin/accounting/ledger_book.h"
#include "standin/accounting/provider.h"
#include "standin/core/dataset_impl.h"

namespace standin {
namespace {

class LedgerLines : public Provider {
    /// With pLerAoAvancar "1" the lines are made as they are read, an account at a time, so that the book is never held whole:
    /// at the last line of an account, the next account's take the place of those read.
    void Compute() override {
        chart_ = &Accounts();
        selected_ = SelectAccounts(*chart_);
        EntrySelection entries = SelectEntries();
        entries.accounts = chart_->AnalyticCodes(selected_);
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

    /// The lines of the next account in the chart that has any, in place of the rows at hand when `replacing`.
    bool AppendNextAccount(bool replacing = false) {
        for (; next_ < chart_->size(); ++next_) {
            const Node& account = (*chart_)[next_];
            if (!selected_[next_] || account.IsTitle()) continue;
            const auto& sheet = book_->Read(account.code);
            if (sheet.IsBlank() || !(withoutEntries_ || !sheet.postings.empty())) continue;
            ++next_;
            if (replacing) rows_.EmptyDataSet();
            AppendAccount(account, sheet);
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

    /// One row of values serves the whole account, since a ledger may have millions of lines.
    void AppendAccount(const Node& account, const Sheet& sheet) {
        TValores row{account.code, account.classification, account.description};
        row.resize(ColumnCount);
        Cents balance = sheet.opening;
        const auto append = [&] {
            const bool debit = SideOf(balance, account.nature) == ntDevedora;
            row[debit ? DebitBalance : CreditBalance] = BalanceText(balance, account.nature);
            row[debit ? CreditBalance : DebitBalance] = "";
            rows_.AppendRecord(row);
        };

        row[Previous] = ToAmount(account.nature * balance);
        row[Debit] = row[Credit] = 0;
        row[History] = "";
        append();

        row[Previous] = 0;
        for (const Posting& posting : sheet.postings) {
            Describe(posting, row);
            balance += posting.Net();
            append();
        }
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
};

const ModuleRegistration registration{"TnCtbDPConsultaContaCtb", Make<LedgerLines>};

}  // namespace
}  // namespace standin
