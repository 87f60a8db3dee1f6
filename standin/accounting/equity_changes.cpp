// TnCtbDPConsultaDMPL: the matrix of the changes in equity, with equity accounts across and balances and movements down.
#include <algorithm>
#include <map>
#include <numeric>

#include "host/format.h"
#include "host/sql.h"
#include "standin/accounting/amounts.h"
#include "standin/accounting/provider.h"

namespace standin {

namespace {

// The values of CFGDMPL.TIPOITEM.
constexpr int kColumnItem = 1;
constexpr int kMovementItem = 2;

struct Column {
    std::string group;
    std::string caption;
    /// Places in the chart.
    std::vector<std::size_t> accounts;
};

struct Movement {
    std::string caption;
    std::optional<TCodigo> narrative;
};

struct Matrix {
    std::vector<Column> columns;
    std::vector<Movement> movements;
    std::map<TCodigo, std::size_t> columnOfAccount;

    /// The first movement that takes the narrative, or the place after the last.
    std::size_t MovementOf(std::optional<TCodigo> narrative) const {
        return narrative ? std::ranges::find(movements, narrative, &Movement::narrative) - movements.begin() : movements.size();
    }
};

struct Row {
    std::string text;
    /// Credits - debits.
    std::vector<Cents> cells;

    bool operator==(const Row&) const = default;
    bool IsZero() const {
        return std::ranges::all_of(cells, [](Cents cell) { return cell == 0; });
    }
};

/// Keeps the columns of a group side by side, since one caption spans them.
void AddColumn(std::vector<Column>& columns, Column column) {
    const auto last =
        std::find_if(columns.rbegin(), columns.rend(), [&](const Column& other) { return other.group == column.group; });
    columns.insert(last == columns.rend() ? columns.end() : last.base(), std::move(column));
}

/// An account under two columns goes to the narrower one, so that the total counts it once.
std::map<TCodigo, std::size_t> AssignAccounts(const std::vector<Column>& columns, const Chart& chart) {
    std::map<TCodigo, std::size_t> columnOfAccount;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        for (const std::size_t account : columns[column].accounts) {
            std::size_t& owner = columnOfAccount.try_emplace(chart[account].code, column).first->second;
            if (columns[column].accounts.size() < columns[owner].accounts.size()) owner = column;
        }
    }
    return columnOfAccount;
}

Matrix ReadMatrix(TCodigo company, const Chart& chart) {
    auto items = ExecutarSQL("select * from CFGDMPL where CODIGOEMPRESA = :pCodigoEmpresa order by SEQ", {company});
    const TField kind = items["TIPOITEM"], caption = items["DESCRICAOITEM"], group = items["DESCRICAOTIPOCONTA"],
                 account = items["CONTACTB"], narrative = items["CODIGOHISTCTB"];
    Matrix matrix;
    for (; !items.Eof(); items.Next()) {
        if (kind.AsInteger() == kColumnItem)
            AddColumn(matrix.columns, {.group = (Trim(group.AsString()).empty() ? caption : group).AsString(),
                                       .caption = caption.AsString(),
                                       .accounts = chart.AnalyticUnder(account.AsInteger())});
        else if (kind.AsInteger() == kMovementItem && !narrative.IsNull())
            matrix.movements.push_back({caption.AsString(), narrative.AsInteger()});
    }
    matrix.columnOfAccount = AssignAccounts(matrix.columns, chart);
    return matrix;
}

/// What a period adds up to: by narrative for the movements, and in another currency also as the trial balance converts it.
struct PeriodSums {
    std::vector<EntrySum> byNarrative;
    /// Only where amounts are converted: each sum is converted apart, and those by narrative may round otherwise.
    std::optional<std::vector<EntrySum>> balances;
};

/// Adds the period's opening balance, the movements that are not 0 and its closing balance. A period that follows straight on
/// from the one before opens at that one's closing: converted, each closes at its own quotation, and the difference to this one's
/// opening is a movement of its own, together with what the rounding of the movements leaves to the closing balance.
void AddPeriod(std::vector<Row>& rows, const Matrix& matrix, TPeriodo period, const PeriodSums& sums) {
    const std::vector<Cents> zeros(matrix.columns.size());
    Row opening{"Saldo em " + DateToStr(period.inicial - 1), zeros};
    Row closing{"Saldo em " + DateToStr(period.final), zeros};
    std::vector<Row> movements;
    for (const Movement& movement : matrix.movements) movements.push_back({movement.caption, zeros});
    movements.push_back({"Outras movimentações", zeros});

    for (const EntrySum& sum : sums.byNarrative) {
        const std::size_t column = matrix.columnOfAccount.at(sum.account);
        opening.cells[column] -= sum.turnover.opening;
        movements[matrix.MovementOf(sum.narrative)].cells[column] -= sum.turnover.Movement();
        closing.cells[column] -= sum.turnover.Closing();
    }

    if (sums.balances) {
        const bool follows = !rows.empty() && rows.back().text == opening.text;
        Row adjustment{kConversionAdjustment, zeros};
        std::ranges::fill(closing.cells, 0);
        for (const EntrySum& sum : *sums.balances) closing.cells[matrix.columnOfAccount.at(sum.account)] -= sum.turnover.Closing();
        for (std::size_t column = 0; column < zeros.size(); ++column) {
            Cents printed = (follows ? rows.back() : opening).cells[column];
            for (const Row& movement : movements) printed += movement.cells[column];
            adjustment.cells[column] = closing.cells[column] - printed;
        }
        if (!follows) rows.push_back(opening);
        movements.insert(movements.begin(), adjustment);
    } else if (rows.empty() || rows.back() != opening) {
        rows.push_back(opening);
    }
    std::erase_if(movements, std::mem_fn(&Row::IsZero));
    rows.insert(rows.end(), movements.begin(), movements.end());
    rows.push_back(closing);
}

std::string ColumnName(std::size_t column) { return "V" + std::to_string(column + 1); }

TFieldDefs DataColumns(std::size_t count) {
    TFieldDefs columns{{"Historico"}};
    for (std::size_t column = 0; column < count; ++column) columns.push_back({ColumnName(column), TFieldType::Real});
    columns.push_back({"Total", TFieldType::Real});
    return columns;
}

class EquityChanges : public Provider {
    void Compute() override {
        const Matrix matrix = ReadMatrix(Company(), Accounts());
        data_.CreateDataSet(DataColumns(matrix.columns.size()));
        if (matrix.columns.empty()) return;

        std::vector<Row> rows;
        for (const TPeriodo period : Periods()) AddPeriod(rows, matrix, period, SumByNarrative(matrix, period));

        for (std::size_t column = 0; column < matrix.columns.size(); ++column) {
            const bool visible = std::ranges::any_of(rows, [&](const Row& row) { return row.cells[column] != 0; });
            plan_.AppendRecord({visible, matrix.columns[column].group, matrix.columns[column].caption, ColumnName(column)});
        }
        for (const Row& row : rows) AppendRow(row);
    }

    std::vector<TPeriodo> Periods() {
        if (!Flag("pIncluirPeriodoAnterior")) return {Period()};
        const TPeriodo earlier = Period("pDataInicialAnt", "pDataFinalAnt");
        if (earlier.inicial.IsZero() || earlier.final.IsZero()) throw EErro{"Faltam as datas do período anterior."};
        return {earlier, Period()};
    }

    PeriodSums SumByNarrative(const Matrix& matrix, TPeriodo period) {
        EntrySelection selection = SelectEntries({.balanceType = "pTipoSaldo", .period = period});
        selection.loadsOpen = true;
        selection.accounts.emplace();
        for (const auto& [account, column] : matrix.columnOfAccount) selection.accounts->push_back(account);
        PeriodSums sums{SumEntries(selection, {.narrative = true})};
        if (selection.currency.quotation.valor) {
            // As the trial balance has it: a load within the period is a movement there, and is converted as one.
            selection.loadsOpen = false;
            sums.balances = SumEntries(selection);
        }
        return sums;
    }

    void AppendRow(const Row& row) {
        TValores values{row.text};
        for (const Cents cell : row.cells) values.emplace_back(ToAmount(cell));
        values.emplace_back(ToAmount(std::reduce(row.cells.begin(), row.cells.end())));
        data_.AppendRecord(values);
    }

    TnClientDataSet& plan_ =
        AddResult("DatasetPlano", {{"visivel", TFieldType::Inteiro}, {"DESCRICAOTIPOCONTA"}, {"DESCRICAOITEM"}, {"ORDEM"}});
    TnClientDataSet& data_ = AddResult("DatasetDados", DataColumns(0));
};

const ModuleRegistration registration{"TnCtbDPConsultaDMPL", Make<EquityChanges>};

}  // namespace

}  // namespace standin
