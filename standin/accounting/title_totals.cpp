// Reworking the rows of a balance: keeping the titles alone, and totalling them again after a report has edited accounts.
#include <array>
#include <map>
#include <set>
#include <tuple>

#include "host/classification.h"
#include "host/errors.h"
#include "standin/accounting/amounts.h"
#include "standin/core/words.h"

namespace standin {
namespace {

/// Shows every row while it lives.
class Unfiltered {
public:
    explicit Unfiltered(TnClientDataSet& rows) : rows_{rows}, filter_{rows.Filter()} { rows.SetFilter({}); }
    Unfiltered(const Unfiltered&) = delete;
    Unfiltered& operator=(const Unfiltered&) = delete;
    ~Unfiltered() { rows_.SetFilter(filter_); }

private:
    TnClientDataSet& rows_;
    std::string filter_;
};

/// A title's total that no figure holds stops the run, as a sum past the range of a figure does anywhere.
[[noreturn]] void TooLarge(Cents a, Cents b) {
    const std::string sum = std::to_string((static_cast<long double>(a) + static_cast<long double>(b)) / 100);
    throw EErro{standin::Say("A calculation came to \"{1}\", which is more than a figure can show to its last digit.", {sum})};
}

struct Total {
    std::array<Cents, 5> amounts{};
    bool used = false;

    Total& operator+=(const Total& other) {
        for (std::size_t column = 0; column < amounts.size(); ++column) {
            Cents sum = 0;
            if (__builtin_add_overflow(amounts[column], other.amounts[column], &sum))
                TooLarge(amounts[column], other.amounts[column]);
            amounts[column] = sum;
        }
        used |= other.used;
        return *this;
    }
};

/// Branch, date and SEMSALDOMOV are not in every balance.
struct BalanceRow {
    TnClientDataSet& rows;
    TField account = rows["CONTACTB"], classification = rows["CLASSIFCONTA"], type = rows["TIPOCONTA"];
    TField branch = rows.FindField("CODIGOESTAB");
    TField date = rows.FindField("DATASALDO"), unused = rows.FindField("SEMSALDOMOV");
    std::array<TField, 5> amounts{rows["SALDOANTERIOR"], rows["DEBITO"], rows["CREDITO"], rows["MOVIMENTO"], rows["SALDOATUAL"]};

    bool IsTitle() const { return type.AsInteger() == tcSintetica; }

    Total Read() const {
        Total total;
        for (std::size_t column = 0; column < amounts.size(); ++column) {
            total.amounts[column] = ToCents(amounts[column].AsFloat());
            total.used |= total.amounts[column] != 0;
        }
        return total;
    }

    void Write(const Total& total) const {
        rows.Edit();
        for (std::size_t column = 0; column < amounts.size(); ++column) amounts[column].Set(ToAmount(total.amounts[column]));
        if (total.used && unused.Existe()) unused.Set(0);
        rows.Post();
    }
};

/// The analytic rows, summed for each account and for each classification that they lie under.
class AnalyticTotals {
public:
    explicit AnalyticTotals(const BalanceRow& row) : row_{row} {
        std::set<TCodigo> withCompanyRow;
        for (row.rows.First(); !row.rows.Eof(); row.rows.Next()) {
            if (row.IsTitle()) continue;
            analytic_.insert(row.account.AsInteger());
            if (row.branch.AsInteger() == 0) withCompanyRow.insert(row.account.AsInteger());
        }
        for (row.rows.First(); !row.rows.Eof(); row.rows.Next()) {
            if (row.IsTitle()) continue;
            Add(row.branch.AsInteger());
            // An account listed by branch alone reaches the company's titles through its branches.
            if (!withCompanyRow.contains(row.account.AsInteger())) Add(0);
        }
    }

    /// Of the current row. One that carries an analytic account's code totals that account's branches.
    Total OfTitle() {
        const TCodigo account = row_.account.AsInteger();
        const TCodigo branch = row_.branch.AsInteger();
        if (analytic_.contains(account)) return byAccount_[{account, branch, row_.date.AsDate()}];
        return byClassification_[{row_.classification.AsString(), branch, row_.date.AsDate()}];
    }

private:
    void Add(TCodigo branch) {
        const Total total = row_.Read();
        const TData date = row_.date.AsDate();
        byAccount_[{row_.account.AsInteger(), branch, date}] += total;
        for (auto above = row_.classification.AsString(); !above.empty(); above = RetirarUltimoNivelClassificacao(above))
            byClassification_[{above, branch, date}] += total;
    }

    const BalanceRow& row_;
    std::set<TCodigo> analytic_;
    std::map<std::tuple<TCodigo, TCodigo, TData>, Total> byAccount_;
    std::map<std::tuple<std::string, TCodigo, TData>, Total> byClassification_;
};

}  // namespace
}  // namespace standin

void Nrwutilapp::ImprimirSinteticas(TnClientDataSet& saldos) {
    const TField type = saldos["TIPOCONTA"];
    {
        const standin::Unfiltered everyRow{saldos};
        for (saldos.First(); !saldos.Eof();) {
            if (type.AsInteger() == tcSintetica)
                saldos.Next();
            else
                saldos.Delete();
        }
    }
    saldos.First();
}

void Nctbsfuncoes_u::TotalizacaoContasTitulo(TnClientDataSet& saldos) {
    const standin::BalanceRow row{saldos};
    {
        const standin::Unfiltered everyRow{saldos};
        standin::AnalyticTotals totals{row};
        for (saldos.First(); !saldos.Eof(); saldos.Next())
            if (row.IsTitle()) row.Write(totals.OfTitle());
    }
    saldos.First();
}
