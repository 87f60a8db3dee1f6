/*
 * Builds a statement layout from its tables and works out the value of every line from account
 * figures. The constructor reads the lines, then links what each one draws on: accounts by their
 * place in the chart, and other lines as terms that hold an index into lines_. A depth-first walk
 * then finds an order in which each line follows its terms, and Evaluate makes a single pass along
 * it. Since places_, the terms and that order all hold indexes, lines_ must not be reordered or
 * resized once read. A fault in the layout raises an error that names the line.
 */
#include "standin/accounting/statement_layout.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "host/errors.h"
#include "host/sql.h"

namespace standin {

namespace {

using Kind = StatementLine::Kind;

// Any other OPERACAO subtracts the component.
constexpr int kAddOperation = 1;
/// Beyond this a double no longer holds every cent.
constexpr double kLargestAmount = 1e13;

}  // namespace

// Multiplying by the nature makes the amount positive on the line's own side. A credit of 500
// cents gives -1 * -500 = 500 on a line of nature -1, and -500 on a line of nature 1.
LineValue StatementLine::PartOf(const Turnover& account) const {
    switch (balance) {
        // An opening balance comes from before the period, so it never counts as moved.
        case BalanceKind::Opening: return {nature * account.opening, false};
        case BalanceKind::Debits: return {nature * account.debit, account.debit != 0};
        case BalanceKind::Credits: return {nature * -account.credit, account.credit != 0};
        case BalanceKind::Closing: return {nature * account.Closing(), account.Moved()};
        case BalanceKind::Movement: break;
    }
    return {nature * account.Movement(), account.Moved()};
}

StatementLayout::StatementLayout(TCodigo code, TCodigo company, const Chart& chart) : code_{code} {
    // ReadLines must come first, as the other steps look lines up in what it fills, and
    // OrderByDependency last, as it needs the complete terms.
    ReadLines();
    LinkAccounts(company, chart);
    LinkSubLines();
    LinkComponents();
    LinkFormulas();
    OrderByDependency();
}

bool StatementLayout::NeedsOpening() const {
    return std::ranges::any_of(lines_, [](const StatementLine& line) {
        // The balance kind of a line without accounts is never used, so it must not cause the
        // opening to be read.
        return !line.accounts.empty() && (line.balance == BalanceKind::Opening || line.balance == BalanceKind::Closing);
    });
}

std::vector<LineValue> StatementLayout::Evaluate(const std::vector<Turnover>& accounts) const {
    std::vector<LineValue> values(lines_.size());
    for (const std::size_t place : evaluationOrder_) {
        const StatementLine& line = lines_[place];
        LineValue& value = values[place];
        const auto add = [&value](LineValue part, int sign) {
            value.amount += sign * part.amount;
            value.moved |= part.moved;
        };
        for (const std::size_t account : line.accounts) add(line.PartOf(accounts[account]), 1);
        for (const auto& term : line.terms) add(values[term.line], term.sign);
        // The formula's result replaces the sum of the terms just added. Those terms still matter,
        // since they pass on moved.
        if (line.formula) value.amount = FormulaValue(line, values);
    }
    return values;
}

void StatementLayout::ReadLines() {
    // The order by classification is what lets LinkSubLines meet a parent before its sub-lines.
    auto rows = ExecutarSQL("select * from DRE where CODIGODRE = :pCodigoDRE order by CLASSIFCONTADRE, CONTADRE", {code_});
    for (; !rows.Eof(); rows.Next()) {
        // The casts take any stored number: the kind is checked just below, the balance only in
        // LinkAccounts, for lines that have accounts.
        StatementLine line{.code = rows["CONTADRE"].AsInteger(),
                           .classification = rows["CLASSIFCONTADRE"].AsString(),
                           .description = rows["DESCRCONTADRE"].AsString(),
                           .nature = rows["NATUREZACONTADRE"].AsInteger() < 0 ? ntCredora : ntDevedora,
                           .kind = static_cast<Kind>(rows["TIPOCONTADRE"].AsInteger()),
                           .balance = static_cast<BalanceKind>(rows["TIPOSALDOCONTACTB"].AsInteger()),
                           .entersParent = rows["CALCULARCONTADRE"].AsInteger() == 1,
                           .printCode = rows["IMPRIMIRCONTADRE"].Value(),
                           .regime = rows["IMPCONTADREREGIME"].Value()};
        if (line.kind < Kind::Sum || line.kind > Kind::Formula) Refuse(line, "é de um tipo desconhecido");
        try {
            if (line.kind == Kind::Formula) line.formula.emplace(rows["FORMULACONTADRE"].AsString());
        } catch (const EConversao& fault) {
            Refuse(line, std::string{"tem uma fórmula inválida: "} + fault.what());
        }
        // The size before the push is the index that the line is about to get.
        places_[line.code] = lines_.size();
        lines_.push_back(std::move(line));
    }
}

void StatementLayout::LinkAccounts(TCodigo company, const Chart& chart) {
    auto links =
        ExecutarSQL("select CONTADRE, CONTACTB from CONTADREPLESP where CODIGOEMPRESA = :pEmpresa and CODIGODRE = :pCodigoDRE",
                    {company, code_});
    // A line that names both a title and an account under it takes the account once.
    std::map<TCodigo, std::set<std::size_t>> accountsByLine;
    for (const TField line = links["CONTADRE"], account = links["CONTACTB"]; !links.Eof(); links.Next())
        for (const std::size_t place : chart.AnalyticUnder(account.AsInteger())) accountsByLine[line.AsInteger()].insert(place);

    for (const auto& [code, accounts] : accountsByLine) {
        StatementLine* line = Find(code, Kind::Sum);
        // Accounts linked to an unknown line, or to one that is not a sum, are ignored.
        if (!line) continue;
        if (line->balance < BalanceKind::Opening || line->balance > BalanceKind::Closing)
            Refuse(*line, "usa um tipo de saldo desconhecido");
        line->accounts.assign(accounts.begin(), accounts.end());
    }
}

void StatementLayout::LinkSubLines() {
    // Holds the chain of lines above the current one. With "1", "1.1", "1.1.1" and "1.2", reaching
    // "1.2" drops the two before it and leaves "1" as its parent.
    std::vector<StatementLine*> above;
    for (std::size_t place = 0; place < lines_.size(); ++place) {
        StatementLine& line = lines_[place];
        while (!above.empty() && !EstaSob(line.classification, above.back()->classification)) above.pop_back();
        // Only the nearest line above takes the value; if that one is not a sum, no line further
        // up gets it instead. Equal natures give the sign 1, opposite ones -1, so a sub-line of
        // the other side is subtracted.
        if (!above.empty() && above.back()->kind == Kind::Sum && line.entersParent)
            above.back()->terms.push_back({place, line.nature * above.back()->nature});
        above.push_back(&line);
    }
}

void StatementLayout::LinkComponents() {
    auto rows =
        ExecutarSQL("select CONTADRE, CONTADRECALC, OPERACAO from DREDETALHE where CODIGODRE = :pCodigoDRE order by 1, 2", {code_});
    for (const TField code = rows["CONTADRE"], component = rows["CONTADRECALC"], operation = rows["OPERACAO"]; !rows.Eof();
         rows.Next())
        if (StatementLine* line = Find(code.AsInteger(), Kind::Components))
            line->terms.push_back({PlaceOf(component.AsInteger(), *line), operation.AsInteger() == kAddOperation ? 1 : -1});
}

void StatementLayout::LinkFormulas() {
    // Besides fixing the order, PlaceOf rejects unknown codes here, so the lookup in FormulaValue
    // finds each line that the formula lists.
    for (StatementLine& line : lines_)
        if (line.formula)
            for (const TCodigo code : line.formula->Lines()) line.terms.push_back({PlaceOf(code, line)});
}

/// A depth-first walk that keeps its own path, since a chain of lines may be longer than the call stack allows.
void StatementLayout::OrderByDependency() {
    enum class State { Unseen, OnPath, Ordered };
    struct Visit {
        std::size_t line;
        std::size_t nextTerm = 0;
    };
    std::vector<State> states(lines_.size(), State::Unseen);
    std::vector<Visit> path;
    const auto enter = [&](std::size_t line) {
        // Meeting a line that is still on the path means that it reads itself, directly or through
        // others.
        if (states[line] == State::OnPath) Refuse(lines_[line], "depende do seu próprio valor");
        if (states[line] == State::Ordered) return;
        states[line] = State::OnPath;
        path.push_back({line});
    };

    for (std::size_t start = 0; start < lines_.size(); ++start) {
        for (enter(start); !path.empty();) {
            // This reference is invalid once enter grows the path, so nextTerm is advanced in the
            // argument, before the call.
            Visit& visit = path.back();
            if (const auto& terms = lines_[visit.line].terms; visit.nextTerm < terms.size()) {
                enter(terms[visit.nextTerm++].line);
            } else {
                states[visit.line] = State::Ordered;
                evaluationOrder_.push_back(visit.line);
                path.pop_back();
            }
        }
    }
}

StatementLine* StatementLayout::Find(TCodigo code, Kind kind) {
    const auto place = places_.find(code);
    return place != places_.end() && lines_[place->second].kind == kind ? &lines_[place->second] : nullptr;
}

std::size_t StatementLayout::PlaceOf(TCodigo code, const StatementLine& reader) const {
    const auto place = places_.find(code);
    if (place == places_.end()) Refuse(reader, "usa a linha " + std::to_string(code) + ", que não existe");
    return place->second;
}

Cents StatementLayout::FormulaValue(const StatementLine& line, const std::vector<LineValue>& values) const {
    const double amount = line.formula->Evaluate([&](TCodigo code) { return ToAmount(values[places_.at(code)].amount); });
    // The finite test is needed on its own, because a NaN would pass the comparison with the
    // limit.
    if (!std::isfinite(amount) || std::abs(amount) > kLargestAmount) Refuse(line, "tem uma fórmula cujo resultado é grande demais");
    return ToCents(amount);
}

void StatementLayout::Refuse(const StatementLine& line, const std::string& fault) const {
    throw EErro{"A linha " + std::to_string(line.code) + " (" + line.description + ") do demonstrativo " + std::to_string(code_) +
                " " + fault + "."};
}

}  // namespace standin
