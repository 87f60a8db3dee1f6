/*
 * Walks the items of the main dataset chart by chart and fetches the lines of each wanted item
 * with a query. Imprimir fixes the sequence and leaves the content to the derived class:
 * ImprimirLinhas below a heading, FecharItem after an item, FecharPlano after a chart. The rows
 * must arrive with each chart's items together, since a change of owner closes the chart.
 */
#include "formula_listing.h"

#include <algorithm>

#include "frame/breaks.h"
#include "frame/formula.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "host/sql.h"

std::string TMapLinhaFormula::Conta(std::string_view separador) const {
    return CONTACTB.AsString() + std::string{separador} + DESCRCONTA.AsString();
}

void TListagemFormulas::Imprimir() {
    // The text is the same for all items, so it is built once and only the two bound values
    // change.
    const auto sql = MontarSQLLinhas();
    const auto colunaDono = FItens[ColunaDoDono(FPlano.dono)], item = FItens[FOpcoes.colunaItem];
    TPaginasListagem paginas{FReport, FPlano.dono, FOpcoes.numeracao};

    // The inner loop stops on the next chart's first row, and Prior takes it back before this Next
    // moves on again. With chart A in rows 1 to 3 and B from row 4, it stops at 4, closes A on row
    // 3 and resumes at 4.
    for (FItens.First(); !FItens.Eof(); FItens.Next()) {
        const TCodigo dono = colunaDono.AsInteger();
        paginas.Entrar(dono);
        for (const TQuebra plano{FItens, {colunaDono}}; plano.Continua(); FItens.Next()) {
            if (OrigemDesejada()) {
                auto linhas = ExecutarSQL(sql, {dono, item.Value()});
                ManterJuntas(FReport, {{scItem}, {scLinha}});
                FReport.RepPrintSection(scItem);
                ImprimirLinhas(linhas);
            }
            FecharItem();
            InformarProgresso(FReport, FItens);
        }
        // A page that starts from here on takes the chart's name from the current row, so that must not be the next chart's yet.
        if (!FItens.Eof()) FItens.Prior();
        FecharPlano(dono);
    }
}

void TListagemFormulas::FecharItem() {
    constexpr int scLinhaEmBranco = 10;
    if (FParams.Texto("pLinhaBranco") == "1") ImprimirSeCouber(FReport, scLinhaEmBranco);
}

// PLESP and INDICESEQ make the table PLESPINDICESEQ. The join is an inner one, so a line whose
// account is not in the chart does not come back.
std::string TListagemFormulas::MontarSQLLinhas() const {
    const std::string dono = ColunaDoDono(FPlano.dono);
    return std::string{"select S.*, P.DESCRCONTA from "} + FPlano.prefixoTabelas + FOpcoes.tabelaLinhas + " S" +   //
           " join " + FPlano.tabelaContas + " P on P." + dono + " = S." + dono + " and P.CONTACTB = S.CONTACTB" +  //
           " where S." + dono + " = :pDono and S." + FOpcoes.colunaItem + " = :pItem order by " + FOpcoes.ordem;
}

// An empty element in the list accepts any origin, while the others match only the values 0 to 2.
// With "0" and "2" listed, an item of origin 1 is left out, and one of origin 7 would be left out
// even if "7" were listed.
bool TListagemFormulas::OrigemDesejada() const {
    if (FPlano.dono != TDono::Empresa || FOrigens.empty()) return true;
    constexpr int UltimaOrigem = 2;
    const auto origem = FItens["ORIGEMDADO"].AsInteger();
    const bool conhecida = origem >= 0 && origem <= UltimaOrigem;
    return std::ranges::any_of(FOrigens,
                               [&](const auto& item) { return item.empty() || (conhecida && item == std::to_string(origem)); });
}
