// A company's two trees, the chart of accounts and the cost centres: their order, natures, selections and totals.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/accounting.h"
#include "host/classification.h"

namespace standin {

/// A first-level group, "1" to "9".
struct Group {
    int nature = ntDevedora;
    bool result = false;  ///< revenues, costs and expenses
};

class Groups {
public:
    static constexpr int kCount = 9;

    static const Groups& OfAccounts(TCodigo company);
    static Groups OfCentres(TCodigo company);

    /// The group named by the classification's first character; a plain debit group when that is no digit 1 to 9.
    Group Of(std::string_view classification) const;
    /// Group n is at index n - 1.
    const std::array<Group, kCount>& All() const { return groups_; }

private:
    std::array<Group, kCount> groups_;
};

/// An account or a cost centre.
struct Node {
    TCodigo code = 0;
    std::string classification;
    std::string description;
    int type = tcAnalitica;
    int nature = ntDevedora;   ///< its group's, never the account's own NATURSALDO
    int balanceSheetCode = 1;  ///< EMITIRBALANCO
    /// The nearest title that it lies under, which always comes earlier in the chart.
    std::optional<std::size_t> parent;

    bool IsTitle() const { return type == tcSintetica; }
};

/// A yes or no for each node of a chart.
using Marks = std::vector<bool>;

/// Nodes in chart order: classification, titles first, description, code. Figures are kept in vectors of the same order.
class Chart {
public:
    /// Both are read once per session. Descriptions are in the language where the account has one in it.
    static const Chart& Accounts(TCodigo company, TCodigo language = 0);
    static const Chart& Centres(TCodigo company);

    explicit Chart(std::vector<Node> nodes);

    std::size_t size() const { return nodes_.size(); }
    const Node& operator[](std::size_t index) const { return nodes_[index]; }
    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }

    std::optional<std::size_t> Find(TCodigo code) const;
    /// None for a title too: only analytic nodes take entries and budgets.
    std::optional<std::size_t> FindAnalytic(TCodigo code) const;
    /// The analytic nodes that a code stands for: itself, or those under a title. None for an unknown code.
    std::vector<std::size_t> AnalyticUnder(TCodigo code) const;

    /// The nodes within both selections, of which an empty one takes all. A title's code selects all under it, an analytic
    /// code only itself. The titles above the selection are not marked.
    Marks Select(std::string_view codes, std::string_view classifications = {}) const;
    /// The marked nodes and every title above one of them.
    Marks WithTitlesAbove(Marks marks) const;
    /// The codes of the marked analytic nodes; none when that is all of them. For EntrySelection::accounts.
    std::optional<std::vector<TCodigo>> AnalyticCodes(const Marks& marks) const;

    /// Given the analytic nodes' figures, adds each to all titles above it.
    template <class Figures>
    void RollUp(std::vector<Figures>& figures) const {
        for (std::size_t index = size(); index-- > 0;)
            if (const auto parent = nodes_[index].parent) figures[*parent] += figures[index];
    }

private:
    std::vector<std::size_t> Under(std::string_view classification) const;

    std::vector<Node> nodes_;
    std::unordered_map<TCodigo, std::size_t> byCode_;
};

}  // namespace standin
