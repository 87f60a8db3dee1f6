/*
 * Prints each ratio as the lines of one term, a fraction bar, and the lines of the other. The base
 * class walks the ratios and queries their lines; the order requested in the constructor brings
 * the lines of a term together, and ImprimirLinhas draws the bar where the term changes.
 * FecharItem then adds the note and the closing band.
 */
#include "ratios.h"

#include "frame/formula.h"
#include "frame/paging.h"

namespace {

enum TSection : int { scTracoDeFracao = 10, scObservacao = 11, scFimDoIndice = 12 };

class TListagemIndices final : public TListagemFormulas {
public:
    // TIPOINDICE must lead the order: sorted by SEQ first, the two terms could alternate and the
    // bar would repeat. Pages continue from one item's company to the next in numbering, but
    // restart for each standard chart.
    TListagemIndices(TnrwReport& report, const TPlano& plano)
        : TListagemFormulas{report,
                            plano,
                            {.tabelaLinhas = "INDICESEQ",
                             .colunaItem = "CODIGOINDICE",
                             .ordem = "S.TIPOINDICE desc, S.SEQ, S.CONTACTB",
                             .paramOrigens = "pFiltrarIndices",
                             .numeracao = plano.dono == TDono::Empresa ? TPaginasListagem::TNumeracao::Continua
                                                                       : TPaginasListagem::TNumeracao::Reinicia}} {}

private:
    void ImprimirLinhas(TnClientDataSet& linhas) override {
        const TMapLinhaFormula linha{linhas};
        const auto TIPOINDICE = linhas["TIPOINDICE"];
        for (TMudanca termo; !linhas.Eof(); linhas.Next()) {
            // The bar has to print before R1 receives the account, because both bands take their
            // text from R1. The tracker is local, so no term carries over from the previous ratio.
            if (termo.Mudou(TIPOINDICE.Value())) ImprimirTracoDeFracao();
            FParams.SetValues("R1", linha.Conta("     "));
            FParams.SetValues("R2", linha.TIPOSALDO.AsInteger() == tsSaldoMedio ? "Média Período"
                                                                                : DescricaoTipoSaldo(linha.TIPOSALDO.AsInteger()));
            FParams.SetValues("R3", DescricaoOperacao(linha.OPERACAO));
            FReport.RepPrintSection(scLinha);
        }
    }

    void ImprimirTracoDeFracao() {
        // The kind of result belongs to the ratio, so it is read from the item's row and not from
        // its lines. Another code leaves the text beside the bar empty.
        FParams.SetValues("R1", Legenda(FItens["TIPORESULTADO"], {{trValor, "= R$"}, {trPercentual, "x 100 ="}}));
        FReport.RepPrintSection(scTracoDeFracao);
    }

    // Replaces the base version, so pLinhaBranco has no effect on this listing. A note made of
    // blanks alone is treated as absent.
    void FecharItem() override {
        const auto observacao = FItens["OBSERVACAO"].AsString();
        if (FParams.Flag("pImpObservacao") && !Trim(observacao).empty()) {
            FParams.SetValues("R4", observacao);
            FReport.RepPrintSection(scObservacao);
        }
        ImprimirSeCouber(FReport, scFimDoIndice);
    }
};

}  // namespace

void ImprimirIndices(TnrwReport& report, const TPlano& plano) { TListagemIndices{report, plano}.Imprimir(); }
