/*
 * Lists accounting audit rules line by line, each with its side, account, kind of balance and
 * operation, and closes a chart of accounts with the accounts under balance control. The
 * constructor tells TListagemFormulas which table, key column, order and filter to use.
 * CabeNaPagina decides whether a title still fits, ImprimirLinhas prints an open set of lines, and
 * FecharPlano adds the controlled accounts. Both lists print through the same band and the
 * parameters R11 to R15, so what one leaves there matters to the other.
 */
#include "audit_rules.h"

#include "frame/formula.h"
#include "frame/paging.h"
#include "host/accounting.h"
#include "host/sql.h"

namespace {

constexpr char AposCodigo[] = "  ";

/// The values of pOrdenarSeq.
enum TOrdemLinhas : int { olLado = 1, olSequencia, olConta, olDescricao };

/// An unknown choice keeps the two sides apart, like the first.
const char* OrdemDasLinhas(int escolha) {
    // The texts rely on the aliases S for the rule lines and P for the accounts, which the query
    // that receives them must define.
    switch (escolha) {
        case olSequencia: return "S.SEQ, S.TIPOREGRAAUDCTB";
        case olConta: return "S.CONTACTB, S.TIPOREGRAAUDCTB, S.SEQ";
        case olDescricao: return "P.DESCRCONTA, S.TIPOREGRAAUDCTB, S.SEQ";
        default: return "S.TIPOREGRAAUDCTB, S.SEQ";
    }
}

// The table and the owner's column come from the plan, so one query serves each kind of plan.
// Accounts whose control is csNenhum stay out.
TnClientDataSet AbrirContas(const TPlano& plano, TCodigo dono) {
    return ExecutarSQL(std::string{"select CONTACTB, DESCRCONTA, CTRLSALDO, NATURSALDO from "} + plano.tabelaContas + " where " +
                           ColunaDoDono(plano.dono) + " = :pDono and CTRLSALDO <> :pNenhum order by CONTACTB",
                       {dono, int{csNenhum}});
}

}  // namespace

TListagemRegras::TListagemRegras(TnrwReport& report, const TPlano& plano)
    : TListagemFormulas{report,
                        plano,
                        {.tabelaLinhas = "REGRAAUDCTBSEQ",
                         .colunaItem = "CODIGOREGRAAUDCTB",
                         .ordem = OrdemDasLinhas(report.GetParams().Inteiro("pOrdenarSeq")),
                         .paramOrigens = "pFiltrarRegras",
                         .numeracao = TPaginasListagem::TNumeracao::Reinicia}} {}

bool TListagemRegras::CabeNaPagina(int sectionTitulo) {
    // Asks for room for the title and one line together, so the answer below is no when a title
    // would stand alone at the foot of the page.
    ManterJuntas(FReport, {{sectionTitulo}, {scLinha}});
    return !FReport.CSLIsPageEnd();
}

void TListagemRegras::ImprimirLinhas(TnClientDataSet& linhas) {
    // linha and lado are bound to the data set once and show the current row as Next advances.
    const TMapLinhaFormula linha{linhas};
    const auto lado = linhas["TIPOREGRAAUDCTB"];
    for (; !linhas.Eof(); linhas.Next()) {
        FParams.SetValues("R11", linha.SEQ.Value());
        FParams.SetValues("R12", Legenda(lado, {{trOrigem, "Origem"}, {trConfronto, "Confronto"}}));
        FParams.SetValues("R13", linha.Conta(AposCodigo));
        FParams.SetValues("R14", DescricaoTipoSaldo(linha.TIPOSALDO.AsInteger()));
        FParams.SetValues("R15", DescricaoOperacao(linha.OPERACAO));
        FReport.RepPrintSection(scLinha);
    }
}

void TListagemRegras::FecharPlano(TCodigo dono) {
    if (!FComContasControladas) return;
    auto contas = AbrirContas(FPlano, dono);
    if (contas.IsEmpty()) return;

    // The last rule line left its values here. The accounts write only R13 to R15, so without this
    // its sequence and side would show beside every account.
    for (const auto* variavel : {"R11", "R12", "R13", "R14", "R15"}) FParams[variavel].Clear();
    // Opened only once an account is known to exist, and matched by FecharContasControladas after
    // the last one.
    AbrirContasControladas();
    const auto CONTACTB = contas["CONTACTB"], DESCRCONTA = contas["DESCRCONTA"];
    const auto CTRLSALDO = contas["CTRLSALDO"], NATURSALDO = contas["NATURSALDO"];
    for (; !contas.Eof(); contas.Next()) {
        FParams.SetValues("R13", CONTACTB.AsString() + AposCodigo + DESCRCONTA.AsString());
        FParams.SetValues("R14", Legenda(CTRLSALDO, {{csDiario, "Diário"}, {csMensal, "Mensal"}}));
        FParams.SetValues("R15", Legenda(NATURSALDO, {{ntDevedora, "Débito"}, {ntCredora, "Crédito"}}));
        FReport.RepPrintSection(scLinha);
    }
    FecharContasControladas();
}
