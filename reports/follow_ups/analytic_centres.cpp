/*
 * Resolves a selection of cost centres into analytic ones. The selected rows are read first; an
 * analytic row is collected as it is, and a synthetic one leads to a second query by its
 * classification, whose rows go through the same routine. Everything gathers in one map keyed by
 * code, which both removes repeats and gives the final order.
 */
#include "analytic_centres.h"

#include <map>

#include "host/classification.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

constexpr char SQLCentros[] = R"(
    select CODIGOCENTROCUSTO, TIPOCENTROCUSTO, CLASSIFCENTROCUSTO, DESCRCENTROCUSTO
    from CENTROCUSTO
    where CODIGOEMPRESA = :pCodigoEmpresa )";

struct TMapCentro {
    // Every field is found in the dataset given, none through another member.
    explicit TMapCentro(const TnClientDataSet& cds)
        : CODIGOCENTROCUSTO{cds["CODIGOCENTROCUSTO"]},
          TIPOCENTROCUSTO{cds["TIPOCENTROCUSTO"]},
          CLASSIFCENTROCUSTO{cds["CLASSIFCENTROCUSTO"]},
          DESCRCENTROCUSTO{cds["DESCRCENTROCUSTO"]} {}

    TField CODIGOCENTROCUSTO;
    TField TIPOCENTROCUSTO;
    TField CLASSIFCENTROCUSTO;
    TField DESCRCENTROCUSTO;

    TCentroCusto Ler() const { return {CODIGOCENTROCUSTO.AsInteger(), CLASSIFCENTROCUSTO.AsString(), DESCRCENTROCUSTO.AsString()}; }
};

// Reads from the row where the cursor stands, so the dataset must come freshly opened. A row of
// neither type adds nothing.
void IncluirAnaliticos(std::map<TCodigo, TCentroCusto>& centros, TCodigo empresa, TnClientDataSet linhas) {
    const TMapCentro linha{linhas};
    for (; !linhas.Eof(); linhas.Next()) {
        const auto centro = linha.Ler();
        if (linha.TIPOCENTROCUSTO.AsInteger() == tcAnalitica) {
            // A centre selected by itself and found again beneath a synthetic one keeps its first
            // entry, since emplace does not overwrite.
            centros.emplace(centro.codigo, centro);
        } else if (linha.TIPOCENTROCUSTO.AsInteger() == tcSintetica) {
            const auto abaixo =
                std::string{SQLCentros} + "and CLASSIFCENTROCUSTO like (:pClassifCentroCusto) and TIPOCENTROCUSTO = 2";
            IncluirAnaliticos(centros, empresa, ExecutarSQL(abaixo, {empresa, centro.classif + "%"}));
        }
    }
}

}  // namespace

std::vector<TCentroCusto> ListarCentrosAnaliticos(TCodigo empresa, std::string_view selecao) {
    std::map<TCodigo, TCentroCusto> porCodigo;
    IncluirAnaliticos(porCodigo, empresa, ExecutarSQL(SQLCentros + FilterInterval("CODIGOCENTROCUSTO", selecao), {empresa}));
    std::vector<TCentroCusto> centros;
    for (auto& [codigo, centro] : porCodigo) centros.push_back(std::move(centro));
    return centros;
}
