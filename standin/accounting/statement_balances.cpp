// TnCtbDPGerarSaldoDRECtb: the lines of the income statement or of another statement layout, each followed by its accounts.
#include <array>

#include "host/sql.h"
#include "standin/accounting/provider.h"
#include "standin/accounting/statement_layout.h"

namespace standin {

namespace {

/// The columns of CFGPLANOESPEC that name the layouts, for pTipoProcesso 1 to 7.
constexpr std::array kLayoutColumns{"CODIGODRE", "CODIGODOAR", "CODIGODVA", "CODIGODFCD", "CODIGODFCI", "CODIGODLPA", "CODIGODRA"};

// The values of TIPOCLASSIFDRE.
constexpr int kLineRow = 1;
// In these rows CONTADRE holds the code of the account, not that of a statement line.
constexpr int kAccountRow = 2;
/// A value of IMPRIMIRCONTADRE.
constexpr int kPrintWhenNotZero = 2;

// Compute picks the layout, sums the entries of the accounts that it uses, lets the layout
// evaluate its lines and writes each line with its accounts into cdsDRE.
class StatementBalances : public Provider {
    void Compute() override {
        const TValor code = LayoutCode();
        // When the company has no code for this kind of statement, the result stays without rows
        // and no error is raised.
        if (code.IsNull()) return;
        const Chart& chart = Accounts();
        const StatementLayout layout{code.AsInteger(), Company(), chart};

        // One mark for each place in the chart, so an account that feeds several lines is still
        // selected once.
        Marks used(chart.size());
        for (const StatementLine& line : layout.Lines())
            for (const std::size_t account : line.accounts) used[account] = true;

        const std::vector<Turnover> figures = AccountFigures(layout, chart, used);
        const std::vector<LineValue> values = layout.Evaluate(figures);
        // Evaluate returns the values in the order of Lines(), so one index serves both.
        for (std::size_t place = 0; place < values.size(); ++place) {
            const StatementLine& line = layout.Lines()[place];
            AppendLine(line, values[place]);
            // An account that feeds two lines is listed under each; its row there is told apart by the line's place.
            for (const std::size_t account : line.accounts) AppendAccount(line, chart[account], line.PartOf(figures[account]));
        }
    }

    TValor LayoutCode() {
        const auto kind = Number("pTipoProcesso", 1);
        // The check precedes the indexing below, where the kinds count from 1: kind 3 reads
        // kLayoutColumns[2], CODIGODVA.
        if (kind < 1 || kind > std::ssize(kLayoutColumns))
            throw EErro{"O tipo de demonstrativo " + std::to_string(kind) + " não existe."};
        return PegarValorCampo("CFGPLANOESPEC", kLayoutColumns[kind - 1], "CODIGOEMPRESA = :pCodigoEmpresa", {Company()});
    }

    // The result has an entry for every account of the chart, in chart order, because the lines
    // refer to accounts by place. Accounts without entries keep a default Turnover.
    std::vector<Turnover> AccountFigures(const StatementLayout& layout, const Chart& chart, const Marks& used) {
        EntrySelection selection = SelectEntries({.branches = "pCodigoEstabInclusion"});
        selection.accounts = chart.AnalyticCodes(used);
        selection.operating = true;
        // The opening is wanted only if a line with accounts reads an opening or closing balance,
        // and pIgnorarSaldoAnt overrules even that.
        selection.withOpening = layout.NeedsOpening() && !Flag("pIgnorarSaldoAnt");

        std::vector<Turnover> figures(chart.size());
        // Sums are added up rather than assigned, so several for one account combine; a sum whose
        // account is not found among the analytic ones is passed over.
        for (const EntrySum& sum : SumEntries(selection))
            if (const auto account = chart.FindAnalytic(sum.account)) figures[*account] += sum.turnover;
        return figures;
    }

    void AppendLine(const StatementLine& line, LineValue value) {
        rows_.AppendRecord({kLineRow, line.code, line.classification, "", line.description, line.nature, line.regime,
                            ToAmount(value.amount), value.moved, line.printCode});
    }

    /// The level ".0" sorts the accounts below their line and before its sub-lines.
    void AppendAccount(const StatementLine& line, const Node& account, LineValue part) {
        // Under line "3.1" the accounts get "3.1.0", which sorts after "3.1" and before "3.1.1".
        // The print code is fixed here, whereas a line row carries the one stored with the line.
        rows_.AppendRecord({kAccountRow, account.code, line.classification + ".0", account.classification, account.description,
                            line.nature, line.regime, ToAmount(part.amount), part.moved, kPrintWhenNotZero});
    }

    // AppendLine and AppendAccount pass their values by position, so a column added or moved here
    // must change in both.
    TnClientDataSet& rows_ = AddResult("cdsDRE", {{"TIPOCLASSIFDRE", TFieldType::Inteiro},
                                                  {"CONTADRE", TFieldType::Inteiro},
                                                  {"CLASSIFCONTADRE"},
                                                  {"CLASSIFCONTA"},
                                                  {"DESCRCONTADRE"},
                                                  {"NATUREZACONTADRE", TFieldType::Inteiro},
                                                  {"IMPCONTADREREGIME", TFieldType::Inteiro},
                                                  {"SALDOATUAL", TFieldType::Real},
                                                  {"MOVIMENTO", TFieldType::Inteiro},
                                                  {"IMPRIMIRCONTADRE", TFieldType::Inteiro}});
};

const ModuleRegistration registration{"TnCtbDPGerarSaldoDRECtb", Make<StatementBalances>};

}  // namespace

}  // namespace standin
