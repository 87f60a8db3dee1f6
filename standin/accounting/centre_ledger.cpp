// TnCtbDPConsultaRazaoGer: the managerial entries in groups and sub-groups, by centre and account or by account and centre.
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "host/format.h"
#include "standin/accounting/ledger_book.h"
#include "standin/accounting/provider.h"
#include "standin/core/dataset_impl.h"

namespace standin {
namespace {

/// The values of Ordem; an entry has none.
enum RowKind { GroupHeading = 1, SubGroupHeading = 2, OpeningBalance = 3, NoEntries = 5 };

/// The bits of pListarSaldo.
enum ListedBalance { OfCentre = 1, OfAccount = 2 };

/// The most entries made at once: a longer sheet comes in several batches.
constexpr int kBatchEntries = 1000;

/// A group or a sub-group, with its running balance as debits - credits.
struct Block {
    const Node* node;
    bool isAccount;
    Cents balance;

    std::string Balance() const { return BalanceText(balance, node->nature); }
};

/// The places in their charts of a group and of one of its sub-groups.
using SheetPlaces = std::pair<std::size_t, std::size_t>;

class CentreLedger : public Provider {
    /// With pLerAoAvancar "1" the rows are made as they are read, a sheet at a time, so that the book is never held whole: at the
    /// last row, the next sheet's take the place of those read. With pOrdenarPor the rows are the entries alone, sorted by those
    /// columns as SetIndexFieldNames names them, and then as in their sheets.
    void Compute() override {
        stream_.reset();  // before any other statement starts
        accounts_ = &Accounts();
        centres_ = &Chart::Centres(Company());
        selectedAccounts_ = accounts_->Select(Text("pContaCtb"));
        selectedCentres_ = centres_->Select(Text("pCodigoCentroCusto"));
        EntrySelection entries = SelectEntries({.book = Book::Managerial});
        entries.accounts = accounts_->AnalyticCodes(selectedAccounts_);
        entries.centres = centres_->AnalyticCodes(selectedCentres_);
        period_ = entries.period;
        accountsFirst_ = AccountsFirst();
        subGroupBalance_ = Number("pListarSaldo") & (accountsFirst_ ? OfCentre : OfAccount);
        const auto order = OrderAskedFor();
        entriesAlone_ = order.has_value();
        group_.reset();
        subGroup_.reset();

        openings_.clear();
        if (!entriesAlone_)
            for (const auto& [key, opening] : SumSheetOpenings(entries))
                if (const auto places = PlacesOf(key.account, key.centre); places && opening != 0) openings_[*places] = opening;
        nextOpening_ = openings_.begin();
        closings_ = entriesAlone_ ? std::nullopt : SumConvertedClosings(entries);

        if (entriesAlone_) {
            stream_.emplace(entries, *order);
        } else {
            const auto first = accountsFirst_ ? ShareStream::Term::AccountPlace : ShareStream::Term::CentrePlace;
            const auto second = accountsFirst_ ? ShareStream::Term::CentrePlace : ShareStream::Term::AccountPlace;
            const ShareStream::Term terms[] = {first, second, ShareStream::Term::Date, ShareStream::Term::Branch};
            stream_.emplace(entries, terms, Places(*accounts_, selectedAccounts_), Places(*centres_, selectedCentres_));
        }
        ReadShare();

        if (!Flag("pLerAoAvancar")) {
            while (AppendBatch()) {
            }
            return;
        }
        // The rows of the sheets that open with a balance are counted as two, whatever their headings and entries, and in another
        // currency each sheet with a balance may have an adjustment.
        SetProperty("QtdLinhas", stream_->Count() + 2 * static_cast<std::int64_t>(openings_.size()) +
                                     static_cast<std::int64_t>(closings_ ? closings_->size() : 0));
        rows_.Impl().refill = [this] { return AppendBatch(true); };
        AppendBatch();
    }

    std::optional<std::vector<ShareStream::Term>> OrderAskedFor() {
        const std::string names = Text("pOrdenarPor");
        if (names.empty()) return std::nullopt;
        using enum ShareStream::Term;
        const std::pair<const char*, ShareStream::Term> columns[] = {
            {"ContaCtb", Account}, {"CodigoCentroCusto", Centre}, {"Data", Date}, {"CodigoEstab", Branch}, {"Filial", Branch}};
        std::vector<ShareStream::Term> order;
        for (const std::string& name : StrToStrArray(names)) {
            const auto column = std::ranges::find_if(columns, [&](const auto& known) { return SameText(known.first, Trim(name)); });
            if (column == std::end(columns)) throw EErro{"As linhas do razão gerencial não se ordenam por " + Trim(name) + "."};
            order.push_back(column->second);
        }
        return order;
    }

    /// The selected analytic nodes.
    static std::vector<ShareStream::Place> Places(const Chart& chart, const Marks& selected) {
        std::vector<ShareStream::Place> places;
        for (std::size_t index = 0; index < chart.size(); ++index)
            if (selected[index] && !chart[index].IsTitle()) places.push_back({chart[index].code, index});
        return places;
    }

    /// Of a group and sub-group that the book lists: both analytic and selected.
    std::optional<SheetPlaces> PlacesOf(TCodigo accountCode, TCodigo centreCode) const {
        const auto account = accounts_->FindAnalytic(accountCode);
        const auto centre = centres_->FindAnalytic(centreCode);
        if (!account || !centre || !selectedAccounts_[*account] || !selectedCentres_[*centre]) return std::nullopt;
        return accountsFirst_ ? SheetPlaces{*account, *centre} : SheetPlaces{*centre, *account};
    }

    /// The next share that the book lists, if any.
    void ReadShare() {
        for (share_ = stream_->Next(); share_; share_ = stream_->Next())
            if (const auto places = PlacesOf(share_->account, share_->centre)) {
                shareAt_ = *places;
                return;
            }
    }

    /// The next rows, in place of those at hand when `replacing`; false when there are none. They are those of one sheet at most,
    /// after its group's heading when it is the group's first, and of a batch of its entries at most.
    bool AppendBatch(bool replacing = false) {
        if (entriesAlone_) return AppendEntries(replacing);
        if (!subGroup_) {
            const auto sheet = NextSheet();
            if (!sheet) return false;
            if (replacing) rows_.EmptyDataSet();
            OpenSheet(*sheet);
        } else if (replacing) {
            rows_.EmptyDataSet();
        }
        for (int made = 0; share_ && shareAt_ == sheetAt_; ReadShare(), ++made) {
            if (made == kBatchEntries) return true;  // the sheet goes on in the next batch
            const Posting posting = share_->AsPosting();
            group_->balance += posting.Net();
            subGroup_->balance += posting.Net();
            AppendEntry(*Account().node, *Centre().node, (subGroupBalance_ ? *subGroup_ : *group_).Balance());
            withEntries_ = true;
        }
        if (withEntries_) AppendAdjustment();
        // The report takes the date of its closing lines from the last row.
        if (!withEntries_) rows_.AppendRecord({int{NoEntries}, period_.final});
        subGroup_.reset();
        return true;
    }

    bool AppendEntries(bool replacing) {
        if (!share_) return false;
        if (replacing) rows_.EmptyDataSet();
        for (int made = 0; share_ && made < kBatchEntries; ++made, ReadShare()) {
            const auto [account, centre] = accountsFirst_ ? shareAt_ : std::pair{shareAt_.second, shareAt_.first};
            AppendEntry((*accounts_)[account], (*centres_)[centre], {});
        }
        return true;
    }

    /// The first of those of the next share and of the next opening balance.
    std::optional<SheetPlaces> NextSheet() const {
        std::optional<SheetPlaces> next;
        if (nextOpening_ != openings_.end()) next = nextOpening_->first;
        if (share_ && (!next || shareAt_ < *next)) next = shareAt_;
        return next;
    }

    void OpenSheet(SheetPlaces at) {
        const Chart& outer = accountsFirst_ ? *accounts_ : *centres_;
        const Chart& inner = accountsFirst_ ? *centres_ : *accounts_;
        if (!group_ || sheetAt_.first != at.first) {
            Cents opening = 0;
            for (auto it = nextOpening_; it != openings_.end() && it->first.first == at.first; ++it) opening += it->second;
            group_ = Block{&outer[at.first], accountsFirst_, opening};
            AppendOpening(*group_, GroupHeading);
        }
        Cents opening = 0;
        if (nextOpening_ != openings_.end() && nextOpening_->first == at) opening = (nextOpening_++)->second;
        subGroup_ = Block{&inner[at.second], !accountsFirst_, opening};
        AppendOpening(*subGroup_, SubGroupHeading);
        sheetAt_ = at;
        withEntries_ = false;
    }

    /// The heading and the opening balance.
    void AppendOpening(const Block& block, int heading) {
        const Node& node = *block.node;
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

    const Block& Account() const { return accountsFirst_ ? *group_ : *subGroup_; }
    const Block& Centre() const { return accountsFirst_ ? *subGroup_ : *group_; }

    /// After the sheet's last entry: converted one by one its shares come to some cents more or less than the trial balance's
    /// closing, and a line on the period's last day makes that up.
    void AppendAdjustment() {
        if (!closings_) return;
        const Node& account = *Account().node;
        const Node& centre = *Centre().node;
        const auto closing = closings_->find({account.code, centre.code});
        const Cents adjustment = (closing == closings_->end() ? 0 : closing->second) - subGroup_->balance;
        if (adjustment == 0) return;
        group_->balance += adjustment;
        subGroup_->balance += adjustment;
        const TValor none;
        rows_.AppendRecord({none, period_.final, none, kConversionAdjustment, none, ToAmount(std::abs(adjustment)), none,
                            account.code, account.classification, account.description, centre.code, centre.classification,
                            centre.description, adjustment > 0 ? int{ntDevedora} : int{ntCredora},
                            (subGroupBalance_ ? *subGroup_ : *group_).Balance(), none});
    }

    void AppendEntry(const Node& account, const Node& centre, const std::string& balance) {
        const Entry& entry = share_->entry;
        rows_.AppendRecord({TValor{}, entry.date, entry.key, entry.history, ToAmount(entry.wholeAmount), ToAmount(entry.amount),
                            entry.branch, account.code, account.classification, account.description, centre.code,
                            centre.classification, centre.description, share_->side, balance, entry.branch});
    }

    // clang-format off
    using enum TFieldType;
    TnClientDataSet& rows_ = AddResult("nClientDataSet", {
        {"Ordem", Inteiro}, {"Data", Data}, {"Sequencia", Inteiro}, {"Historico", Texto}, {"ValorLctoCtb", Real},
        {"ValorLctoGer", Real}, {"Filial", Inteiro}, {"ContaCtb", Inteiro}, {"ClassifConta", Texto}, {"DescrConta", Texto},
        {"CodigoCentroCusto", Inteiro}, {"ClassifCentroCusto", Texto}, {"DescrCentroCusto", Texto}, {"NaturezaLctoGer", Inteiro},
        {"Saldo", Texto}, {"CodigoEstab", Inteiro}});
    // clang-format on
    const Chart* accounts_ = nullptr;
    const Chart* centres_ = nullptr;
    Marks selectedAccounts_;
    Marks selectedCentres_;
    TPeriodo period_;
    bool accountsFirst_ = false;
    /// Entries show the sub-group's running balance instead of the group's.
    bool subGroupBalance_ = false;
    bool entriesAlone_ = false;

    /// Of the sheets that open with a balance other than 0.
    std::map<SheetPlaces, Cents> openings_;
    std::map<SheetPlaces, Cents>::const_iterator nextOpening_;
    std::optional<ShareStream> stream_;
    /// The next share to list, and its sheet.
    const ShareStream::Share* share_ = nullptr;
    SheetPlaces shareAt_;

    /// Of the sheet being listed, if any, and of its group.
    std::optional<Block> group_;
    std::optional<Block> subGroup_;
    SheetPlaces sheetAt_;
    bool withEntries_ = false;
    /// Converted: each sheet's closing balance.
    std::optional<std::unordered_map<SheetKey, Cents, SheetHash>> closings_;
};

const ModuleRegistration registration{"TnCtbDPConsultaRazaoGer", Make<CentreLedger>};

}  // namespace
}  // namespace standin
