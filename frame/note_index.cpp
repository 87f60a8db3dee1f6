/*
 * Reads a company's note indexes in one query when built and keeps them as finished text by
 * account, so that Sufixo only searches a map and adds the leading space.
 */
#include "frame/note_index.h"

#include "host/sql.h"
#include "host/text.h"

TIndiceNotas::TIndiceNotas(TCodigo empresa, std::string_view selecao) {
    if (Trim(selecao).empty()) return;
    auto indices = ExecutarSQL("select CONTACTB, SEQINDICE from RELACNOTAEXPLINDICEPLESPEC where CODIGOEMPRESA = :pCodigoEmpresa" +
                                   FilterInterval("SEQUENCIA", selecao) + " order by CONTACTB, SEQINDICE",
                               {empresa});
    const auto CONTACTB = indices["CONTACTB"], SEQINDICE = indices["SEQINDICE"];
    // Rows come one for each note, so notes 3 and 7 of one account grow its text to "(3)" and then
    // "(3)(7)".
    for (; !indices.Eof(); indices.Next()) FNotas[CONTACTB.AsInteger()] += "(" + SEQINDICE.AsString() + ")";
}

std::string TIndiceNotas::Sufixo(TCodigo conta) const {
    const auto notas = FNotas.find(conta);
    return notas == FNotas.end() ? "" : " " + notas->second;
}
