/*
 * Prints the revenues through the base class's walk, supplying the table, the key and the order of
 * the lines. For each revenue, ImprimirLinhas turns the queried rows into R1 to R4 and prints one
 * band per row.
 */
#include "revenues.h"

#include "frame/formula.h"

namespace {

class TListagemReceitas final : public TListagemFormulas {
public:
    // Numbering continues for both kinds of chart, so a change of standard chart does not restart
    // the pages here.
    TListagemReceitas(TnrwReport& report, const TPlano& plano)
        : TListagemFormulas{report,
                            plano,
                            {.tabelaLinhas = "RECEITASEQ",
                             .colunaItem = "CODIGORECEITA",
                             .ordem = "S.SEQ, S.CONTACTB",
                             .paramOrigens = "pFiltrarReceitas",
                             .numeracao = TPaginasListagem::TNumeracao::Continua}} {}

private:
    void ImprimirLinhas(TnClientDataSet& linhas) override {
        // The mapping is built once because its fields follow the cursor of the query's result.
        for (const TMapLinhaFormula linha{linhas}; !linhas.Eof(); linhas.Next()) {
            FParams.SetValues("R1", linha.SEQ.Value());
            FParams.SetValues("R2", linha.Conta("     "));
            FParams.SetValues("R3", DescricaoTipoSaldo(linha.TIPOSALDO.AsInteger()));
            FParams.SetValues("R4", DescricaoOperacao(linha.OPERACAO));
            FReport.RepPrintSection(scLinha);
        }
    }
};

}  // namespace

void ImprimirReceitas(TnrwReport& report, const TPlano& plano) { TListagemReceitas{report, plano}.Imprimir(); }
