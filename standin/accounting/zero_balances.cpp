// Whether an account without a balance must print all the same, because something beneath it has one.
#include <algorithm>
#include <set>

#include "host/classification.h"
#include "standin/accounting/remember.h"
#include "standin/core/dataset_impl.h"

namespace {

using Classifications = std::set<std::string, std::less<>>;
/// By columns and extra filter. Reports ask once per row, so the copy keeps this until it changes.
using Digest = std::map<std::pair<TnStringArray, std::string>, Classifications>;

/// Of the rows that are not 0 in one of the columns.
Classifications NonZeroClassifications(const TnClientDataSet& copy, const TnStringArray& columns, std::string_view filter) {
    auto rows = CloneCDS(copy);
    if (const auto extra = Trim(filter); !extra.empty())
        rows.SetFilter(Trim(rows.Filter()).empty() ? extra : "(" + rows.Filter() + ") and (" + extra + ")");

    const TField classification = rows["CLASSIFCONTA"];
    std::vector<TField> amounts;
    for (const auto& name : columns) amounts.push_back(rows[name]);

    Classifications found;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (std::ranges::any_of(amounts, [](TField amount) { return amount.AsFloat() != 0; }))
            found.insert(classification.AsString());
    return found;
}

}  // namespace

bool Nrwutilapp::AvaliarContaSaldoZero(int tipoConta, std::string_view classif, std::span<const double> valores,
                                       const TnStringArray& colunas, TnClientDataSet* copia, std::string_view filtro) {
    if (std::ranges::any_of(valores, [](double value) { return value != 0; })) return true;
    if (!copia) return false;

    copia->Post();  // posting later could drop the digest while it is being filled
    std::any& digest = copia->Impl().digest;
    if (digest.type() != typeid(Digest)) digest = Digest{};
    const auto& nonZero = standin::Remember(std::any_cast<Digest&>(digest), {colunas, std::string{filtro}},
                                            [&] { return NonZeroClassifications(*copia, colunas, filtro); });

    if (tipoConta == tcSintetica && nonZero.contains(classif)) return true;
    const auto deeper = nonZero.lower_bound(std::string{classif} + '.');
    return deeper != nonZero.end() && EstaSob(*deeper, classif);
}
