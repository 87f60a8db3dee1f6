/*
 * Reads a company's accounts and cost centres with SQL and turns each into a sorted tree that
 * answers by index. Groups are read before the rows, since a node takes its nature from its group.
 * The Chart constructor then fixes the order, the code index and the parent links, and the lookups
 * and selections rely on all three. Account groups and both kinds of chart are kept in the
 * session's Loaded cache, while the centres' groups are read on each call.
 */
#include "standin/accounting/chart.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "host/sql.h"
#include "standin/accounting/remember.h"
#include "standin/core/selection.h"
#include "standin/core/session.h"

namespace standin {
namespace {

struct Loaded {
    std::map<TCodigo, Groups> groups;
    std::map<std::pair<TCodigo, TCodigo>, Chart> accounts;  ///< by company and language
    std::map<TCodigo, Chart> centres;
};

// ReadChart takes the columns by position, so their order must match it. The left join keeps
// accounts without a translation, and an empty or null translation falls back to the account's own
// description.
constexpr char kAccountsSql[] = R"(
    select P.CONTACTB, P.CLASSIFCONTA, coalesce(nullif(I.DESCRCONTA, ''), P.DESCRCONTA), P.TIPOCONTA, P.EMITIRBALANCO
      from PLANOESPEC P
      left join PLANOESPECIDIOMA I
        on I.CODIGOEMPRESA = P.CODIGOEMPRESA and I.CONTACTB = P.CONTACTB and I.CODIGOIDIOMA = :pCodigoIdioma
     where P.CODIGOEMPRESA = :pCodigoEmpresa)";

// The constant 1 fills the fifth position, where ReadChart expects the balance sheet code.
constexpr char kCentresSql[] = R"(
    select CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO, DESCRCENTROCUSTO, TIPOCENTROCUSTO, 1
      from CENTROCUSTO
     where CODIGOEMPRESA = :pCodigoEmpresa)";

Chart ReadChart(std::string_view sql, const TValores& values, const Groups& groups) {
    std::vector<Node> nodes;
    ForEachRow(sql, values, [&](std::span<const TValor> row) {
        nodes.push_back({.code = row[0].AsInteger(),
                         .classification = row[1].AsString(),
                         .description = row[2].AsString(),
                         .type = static_cast<int>(row[3].AsInteger()),
                         .nature = groups.Of(row[1].AsString()).nature,
                         .balanceSheetCode = static_cast<int>(row[4].AsInteger())});
    });
    return Chart{std::move(nodes)};
}

/// The groups of a configuration row; the centres' has no group types.
std::array<Group, Groups::kCount> ReadGroups(const std::string& table, TCodigo company) {
    constexpr int kResultType = 3;
    const auto row = ExecutarSQL("select * from " + table + " where CODIGOEMPRESA = :pCodigoEmpresa", {company});
    std::array<Group, Groups::kCount> groups;
    // Digits 1 to 9 name the numbered columns while the loop fills indexes 0 to 8, which is the
    // offset that Of undoes.
    for (int digit = 1; auto& group : groups) {
        const auto suffix = std::to_string(digit++);
        group.nature = row["NATURGRUPO" + suffix].AsInteger() == ntCredora ? ntCredora : ntDevedora;
        group.result = row.FindField("TIPOGRUPO" + suffix).AsInteger() == kResultType;
    }
    return groups;
}

}  // namespace

const Groups& Groups::OfAccounts(TCodigo company) {
    return Remember(Session::Current().Cache<Loaded>().groups, company, [&] {
        Groups groups;
        groups.groups_ = ReadGroups("CFGPLANOESPEC", company);
        return groups;
    });
}

Groups Groups::OfCentres(TCodigo company) {
    Groups groups;
    groups.groups_ = ReadGroups("CFGCENTROCUSTO", company);
    return groups;
}

// "2.1.03" gives index '2' - '1' = 1. The empty test must come first, as the others read the first
// character.
Group Groups::Of(std::string_view classification) const {
    if (classification.empty() || classification[0] < '1' || classification[0] > '9') return {};
    return groups_[classification[0] - '1'];
}

const Chart& Chart::Accounts(TCodigo company, TCodigo language) {
    return Remember(Session::Current().Cache<Loaded>().accounts, {company, language}, [&] {
        // Language 0 is passed as null, which equals no CODIGOIDIOMA, so every account keeps its
        // own description. The values follow the order in which the statement names its
        // parameters: language, then company.
        return ReadChart(kAccountsSql, {language == 0 ? TValor{} : TValor{language}, company}, Groups::OfAccounts(company));
    });
}

const Chart& Chart::Centres(TCodigo company) {
    return Remember(Session::Current().Cache<Loaded>().centres, company,
                    [&] { return ReadChart(kCentresSql, {company}, Groups::OfCentres(company)); });
}

Chart::Chart(std::vector<Node> nodes) : nodes_{std::move(nodes)} {
    // False sorts before true, so the negated IsTitle puts a title ahead of an analytic node with
    // the same classification.
    std::ranges::sort(nodes_, {}, [](const Node& node) {
        return std::tuple{std::string_view{node.classification}, !node.IsTitle(), std::string_view{node.description}, node.code};
    });

    // Of titles that share a classification each is the next one's parent, so all of them total what lies beneath.
    std::unordered_map<std::string, std::size_t> lastTitle;
    // The search starts at the node's own classification and drops one level at a time. With
    // titles "1" at 0 and "1.1" at 1, account "1.1.01" finds nothing under its full
    // classification, then finds "1.1" and gets parent 1.
    for (std::size_t index = 0; index < size(); ++index) {
        Node& node = nodes_[index];
        byCode_[node.code] = index;
        for (auto above = node.classification; !above.empty() && !node.parent; above = RetirarUltimoNivelClassificacao(above))
            if (const auto title = lastTitle.find(above); title != lastTitle.end()) node.parent = title->second;
        // Recorded only after the node's own search, or a title would become its own parent.
        if (node.IsTitle()) lastTitle[node.classification] = index;
    }
}

std::optional<std::size_t> Chart::Find(TCodigo code) const {
    const auto found = byCode_.find(code);
    if (found == byCode_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::size_t> Chart::FindAnalytic(TCodigo code) const {
    const auto index = Find(code);
    return index && !nodes_[*index].IsTitle() ? index : std::nullopt;
}

std::vector<std::size_t> Chart::AnalyticUnder(TCodigo code) const {
    const auto index = Find(code);
    if (!index) return {};
    if (!nodes_[*index].IsTitle()) return {*index};
    // Works by classification rather than parent links, so titles that share a classification give
    // the same nodes.
    auto under = Under(nodes_[*index].classification);
    std::erase_if(under, [&](std::size_t each) { return nodes_[each].IsTitle(); });
    return under;
}

std::vector<std::size_t> Chart::Under(std::string_view classification) const {
    std::vector<std::size_t> under;
    // Sorting puts all classifications with this prefix in one run. The run also holds neighbours
    // such as "1.10" when "1.1" is asked for, so EstaSob skips them without ending the loop.
    auto node = std::ranges::lower_bound(nodes_, classification, std::less<>{}, &Node::classification);
    for (; node != nodes_.end() && node->classification.starts_with(classification); ++node)
        if (EstaSob(node->classification, classification)) under.push_back(node - nodes_.begin());
    return under;
}

Marks Chart::Select(std::string_view codes, std::string_view classifications) const {
    const auto markUnder = [this](Marks& marks, std::string_view classification) {
        for (const std::size_t index : Under(classification)) marks[index] = true;
    };

    const CodeSelection selection{codes};
    Marks byCode(size(), selection.Empty());
    for (std::size_t index = 0; index < size(); ++index) {
        // A node already marked needs no second visit: if a title above marked it, that title also
        // marked everything beneath it.
        if (byCode[index] || !selection.Contains(nodes_[index].code)) continue;
        byCode[index] = true;
        if (nodes_[index].IsTitle()) markUnder(byCode, nodes_[index].classification);
    }

    const auto items = SplitSelection(classifications);
    Marks selected(size(), items.empty());
    for (const auto& item : items) markUnder(selected, item);

    // The two selections were marked apart and meet only here. Marking both into one vector would
    // give their union.
    for (std::size_t index = 0; index < size(); ++index) selected[index] = selected[index] && byCode[index];
    return selected;
}

Marks Chart::WithTitlesAbove(Marks marks) const {
    // Runs backwards because a parent always has a lower index: a title marked here is reached
    // later and passes the mark on to its own parent.
    for (std::size_t index = size(); index-- > 0;)
        if (marks[index] && nodes_[index].parent) marks[*nodes_[index].parent] = true;
    return marks;
}

std::optional<std::vector<TCodigo>> Chart::AnalyticCodes(const Marks& marks) const {
    std::vector<TCodigo> codes;
    bool all = true;
    for (std::size_t index = 0; index < size(); ++index) {
        if (nodes_[index].IsTitle()) continue;
        if (marks[index]) codes.push_back(nodes_[index].code);
        all = all && marks[index];
    }
    // No value means that no filter is needed, whereas an empty list means that no analytic node
    // is marked. A chart without analytic nodes also gives no value.
    if (all) return std::nullopt;
    return codes;
}

}  // namespace standin
