// TnCtbDPConsultaContaCtb: each account's previous balance, then its entries with the running balance.
#include <algorithm>
#include <span>

#include "standin/accounting/ledger_book.h"
#include "standin/accounting/provider.h"

namespace standin {
namespace {

/// One account's entries lie scattered over all the period's, and waiting for each would take longer than listing it. The narrative
/// is asked for later than its entry, which tells where it is. GCC drops the call unless it is inlined, as having no effect.
[[gnu::always_inline]] inline void FetchAhead(std::span<const Posting> postings) {
    constexpr std::size_t kEntryDistance = 8, kNarrativeDistance = 4;
    if (postings.size() <= kEntryDistance) return;
    const Entry& entry = *postings[kEntryDistance].entry;
    for (const void* part : std::initializer_list<const void*>{&entry, &entry.history, &entry.document, &entry.origin, &entry + 1})
        __builtin_prefetch(part);
    __builtin_prefetch(postings[kNarrativeDistance].entry->history.data());
}

class LedgerLines : public Provider {
    void Compute() override {
        const Chart& chart = Accounts();
        const Marks selected = SelectAccounts(chart);
        EntrySelection entries = SelectEntries();
        entries.accounts = chart.AnalyticCodes(selected);
        const LedgerBook book{entries};
        const bool withoutEntries = Flag("pContasSemMov", true);
        branchNames_.Refresh(Company());

        for (std::size_t index = 0; index < chart.size(); ++index) {
            const auto found = book.sheets().find({chart[index].code});
            if (!selected[index] || chart[index].IsTitle() || found == book.sheets().end()) continue;
            const auto& sheet = found->second;
            if (!sheet.IsBlank() && (withoutEntries || !sheet.postings.empty())) AppendAccount(chart[index], sheet);
        }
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
    void AppendAccount(const Node& account, const LedgerBook::Sheet& sheet) {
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
        for (std::span rest{sheet.postings}; !rest.empty(); rest = rest.subspan(1)) {
            FetchAhead(rest);
            Describe(rest.front(), row);
            balance += rest.front().Net();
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
};

const ModuleRegistration registration{"TnCtbDPConsultaContaCtb", Make<LedgerLines>};

}  // namespace
}  // namespace standin
