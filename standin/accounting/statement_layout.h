// A statement layout: its lines, what feeds each of them, and their values for given account figures.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standin/accounting/amounts.h"
#include "standin/accounting/chart.h"
#include "standin/accounting/formula.h"

namespace standin {

struct LineValue {
    /// Positive on the line's own side.
    Cents amount = 0;
    /// An entry of the period fed it.
    bool moved = false;
};

struct StatementLine {
    /// The values of TIPOCONTADRE.
    enum class Kind { Sum = 1, Components = 2, Formula = 3 };
    /// Another line, by its place in the layout, and the sign with which its value is added.
    struct Term {
        std::size_t line;
        int sign = 1;
    };

    TCodigo code = 0;
    std::string classification;
    std::string description;
    int nature = ntDevedora;
    Kind kind = Kind::Sum;
    BalanceKind balance = BalanceKind::Movement;
    bool entersParent = true;
    TValor printCode;
    TValor regime;

    /// Analytic accounts, by their places in the chart and in that order.
    std::vector<std::size_t> accounts;
    /// Its sub-lines, its components, or the lines that its formula reads.
    std::vector<Term> terms;
    std::optional<Formula> formula;

    /// What one of its accounts contributes.
    LineValue PartOf(const Turnover& account) const;
};

class StatementLayout {
public:
    /// A cycle, an unknown line or a malformed formula raises an error that names the line.
    StatementLayout(TCodigo code, TCodigo company, const Chart& chart);

    /// By classification.
    const std::vector<StatementLine>& Lines() const { return lines_; }
    /// Whether some line reads what lies before the period.
    bool NeedsOpening() const;
    /// The value of each line, given the figures of each account of the chart.
    std::vector<LineValue> Evaluate(const std::vector<Turnover>& accounts) const;

private:
    void ReadLines();
    void LinkAccounts(TCodigo company, const Chart& chart);
    void LinkSubLines();
    void LinkComponents();
    void LinkFormulas();
    void OrderByDependency();

    /// Null when the layout has no such line of that kind.
    StatementLine* Find(TCodigo code, StatementLine::Kind kind);
    std::size_t PlaceOf(TCodigo code, const StatementLine& reader) const;
    Cents FormulaValue(const StatementLine& line, const std::vector<LineValue>& values) const;
    [[noreturn]] void Refuse(const StatementLine& line, const std::string& fault) const;

    TCodigo code_;
    std::vector<StatementLine> lines_;
    std::map<TCodigo, std::size_t> places_;
    /// Every line comes after those it reads.
    std::vector<std::size_t> evaluationOrder_;
};

}  // namespace standin
