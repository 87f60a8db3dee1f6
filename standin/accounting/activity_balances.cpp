// TnCtbDPGerarSaldoCtbAtividade: each account's movement, split by the activities of its entries.
#include <algorithm>
#include <iterator>
#include <map>

#include "host/sql.h"
#include "standin/accounting/provider.h"

namespace standin {

namespace {

struct Activity {
    std::string description;
    /// In chart order.
    std::vector<Turnover> figures;
};

// Keeps the digits in their order, leading zeros included: "1.1.02" becomes "1102".
std::string DigitsOf(const std::string& classification) {
    std::string digits;
    std::ranges::copy_if(classification, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

// Builds one set of chart figures per activity, then writes the rows in chart order and, within an
// account, by ascending activity code, which is the order of the map.
class ActivityBalances : public Provider {
    void Compute() override {
        const Chart& chart = Accounts();
        std::map<TCodigo, Activity> activities = SumByActivity(chart);
        Describe(activities);

        for (std::size_t place = 0; place < chart.size(); ++place) {
            const Node& account = chart[place];
            for (const auto& [code, activity] : activities) {
                const Turnover& figures = activity.figures[place];
                // Tests debits and credits apart, so an account with 50 on each side keeps its
                // row, with a Saldo of zero.
                if (!figures.Moved()) continue;
                rows_.AppendRecord({DigitsOf(account.classification), account.classification, account.type, account.code,
                                    account.description, code, activity.description, ToAmount(figures.debit),
                                    ToAmount(figures.credit), ToAmount(account.nature * figures.Movement())});
            }
        }
    }

    std::map<TCodigo, Activity> SumByActivity(const Chart& chart) {
        EntrySelection selection = SelectEntries();
        selection.operating = true;
        // The rows show only debits, credits and their difference, so no opening balance is
        // summed.
        selection.withOpening = false;

        std::map<TCodigo, Activity> activities;
        for (const EntrySum& sum : SumEntries(selection, {.activity = true})) {
            const auto account = chart.FindAnalytic(sum.account);
            // Sums of an account that the chart does not hold as analytic, or without an activity,
            // enter no row.
            if (!account || !sum.activity) continue;
            auto& figures = activities[*sum.activity].figures;
            // A new activity starts with an empty vector, which must reach the chart's size before
            // it is indexed; later calls change nothing. Compute relies on that size when it reads
            // each place of the chart.
            figures.resize(chart.size());
            figures[*account] += sum.turnover;
        }
        // Runs once per activity after all sums are in; inside the loop above it would add the
        // same amounts to the titles again and again.
        for (auto& [code, activity] : activities) chart.RollUp(activity.figures);
        return activities;
    }

    // Reads the company's activities in one query and looks each code up in the result. A code
    // that is not found keeps an empty description, and its amounts are still reported.
    void Describe(std::map<TCodigo, Activity>& activities) {
        auto rows =
            ExecutarSQL("select CODIGOATIVDIF, DESCRATIVDIF from ATIVDIFERENC where CODIGOEMPRESA = :pEmpresa", {Company()});
        for (auto& [code, activity] : activities)
            if (rows.Locate("CODIGOATIVDIF", {code})) activity.description = rows["DESCRATIVDIF"].AsString();
    }

    TnClientDataSet& rows_ = AddResult("nClientDataSet", {{"ClassifContaNumeric"},
                                                          {"ClassifConta"},
                                                          {"TipoConta", TFieldType::Inteiro},
                                                          {"ContaCtb", TFieldType::Inteiro},
                                                          {"DescrConta"},
                                                          {"CodigoAtividade", TFieldType::Inteiro},
                                                          {"DescrAtividade"},
                                                          {"ValorDebito", TFieldType::Real},
                                                          {"ValorCredito", TFieldType::Real},
                                                          {"Saldo", TFieldType::Real}});
};

const ModuleRegistration registration{"TnCtbDPGerarSaldoCtbAtividade", Make<ActivityBalances>};

}  // namespace

}  // namespace standin
