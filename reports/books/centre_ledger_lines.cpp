/*
 * Prints each kind of line by filling the report's variables or captions and then printing a band,
 * and writes entries and balances, but not totals, to the export as well. An entry goes in two
 * steps: LerLancamento copies it from the current row and exports it, and ImprimirLancamento
 * prints the copy, by when the caller may have moved to another row. Balances print and export in
 * one call. IniciarEmpresa has to come before a company's rows, as the export takes the company
 * from it.
 */
#include "centre_ledger_lines.h"

#include <cmath>

#include "host/format.h"

namespace {

constexpr int HistoricoComSequencia = 300;
// Without the sequence column the history is 78 wider.
constexpr int HistoricoSemSequencia = 378;

TFieldDefs CamposExportacao(bool centroPrimeiro) {
    using enum TFieldType;
    TFieldDefs campos{{"CODIGOEMPRESA", Inteiro},
                      {"CONTACTB", centroPrimeiro ? Real : Inteiro},
                      {"ClassifConta", Texto, 30},
                      {"CODIOGOCENTROCUSTO", Inteiro},
                      {"ClassifCentroCusto", Texto, 30},
                      {"DATA", Data},
                      {"CodigoEstab", Inteiro},
                      {"HISTORICO", Texto, 300},
                      {"DEBITO", Texto, 300},
                      {"CREDITO", Texto, 300},
                      {"SALDO", Texto, 300},
                      {"TIPO", Texto, 1}};
    // The code and classification of the centre trade places with the account's, each keeping its
    // type. The positions count from CODIGOEMPRESA at 0, so a field added before DATA would shift
    // them; TMapExportacao finds its fields by name and does not depend on the order.
    if (centroPrimeiro) {
        std::swap(campos[1], campos[3]);
        std::swap(campos[2], campos[4]);
    }
    return campos;
}

std::string TextoDecimal(double valor) { return FloatToStr(RoundValor(valor)); }

// Any text without a "D" gives "C", an empty one too.
const char* Tipo(std::string_view saldo) { return saldo.find('D') != saldo.npos ? "D" : "C"; }

}  // namespace

// The balance goes in with its sign, which together with the nature tells the side.
std::string TBloco::SaldoImpresso() const { return FormatFloat(MascaraNatureza(natureza), RoundValor(saldo)); }

// Every part is built from the arguments, none from another member but the export's columns.
TLinhasRazaoGer::TLinhasRazaoGer(TnrwReport& report, std::function<void(int section, int bandas)> manterJuntas)
    : FReport{report},
      FParams{report.GetParams()},
      FGrafico{report.GetParams().Flag("pGrafico")},
      FPorConta{AgrupaPorConta(report.GetParams())},
      FImpSeqLcto{FlagEstrito(report.GetParams(), "pChaveLcto")},
      FImpContaFilial{report.GetParams().Flag("pContaFilial")},
      R1A{report.GetParams()["R1A"]},
      R3A{report.GetParams()["R3A"]},
      R4A{report.GetParams()["R4A"]},
      R5A{report.GetParams()["R5A"]},
      R6A{report.GetParams()["R6A"]},
      R7A{report.GetParams()["R7A"]},
      R13A{report.GetParams()["R13A"]},
      FVariaveis{report.GetParams(), {{"R", 22}, {"R", 22, "A"}}},
      FLinha{report,
             {.grafico = report.GetParams().Flag("pGrafico"),
              .section = scLinha,
              .colunas = {{.variavel = "R2A", .objeto = "Memorando1", .limite = 50}},
              .soNaPrimeira = {"R1A", "R3A", "R4A", "R5A", "R6A", "R7A", "R13A"},
              .manterJuntas = std::move(manterJuntas)}},
      FExportacao{report, CamposExportacao(report.GetParams().Inteiro("pTipoMesclarPlano") == mpCentrosComContas)} {
    ConfigurarLayout();
}

// Each column is shown or hidden along with its label, by the same flags that decide whether
// LerLancamento and ImprimirLancamento fill it.
void TLinhasRazaoGer::ConfigurarLayout() {
    MostrarObjetos(FReport, {"R3A", "Etiqueta6"}, FImpSeqLcto);
    MostrarObjetos(FReport, {"R4A", "Etiqueta3", "R5A", "pContaCentro"}, FImpContaFilial);
    AlargarObjetos(FReport, {"Etiqueta9", "Memorando1"}, FImpSeqLcto ? HistoricoComSequencia : HistoricoSemSequencia);
}

void TLinhasRazaoGer::ImprimirTituloGrupo(const std::string& titulo, std::string_view marca) {
    RepObjCaption(FReport, "R8A", titulo);
    // Set on every call, so that an empty marca wipes the mark left by a group that went on from
    // another page.
    RepObjCaption(FReport, "R9A", marca);
    ImprimirSectionNegrito(scGrupo);
}

void TLinhasRazaoGer::ImprimirTituloSubgrupo(const std::string& titulo) {
    FVariaveis.Limpar();
    // The title takes the place of a balance's legend, since both print in the scSaldo band.
    // Clearing first keeps the last balance's date and amounts off the heading.
    FParams.SetValues("R12A", titulo);
    ImprimirSectionNegrito(scSaldo);
}

void TLinhasRazaoGer::ImprimirContinuacaoSubgrupo(const std::string& titulo) {
    RepObjCaption(FReport, "TituloSubgrupo", titulo);
    ImprimirSectionNegrito(scContinuacaoSubgrupo);
}

// Call it after the group's balance has taken the amount and before the dataset moves on: the
// first is what gets exported, the second is where the fields are read.
TLancamentoGer TLinhasRazaoGer::LerLancamento(const TMapRazaoGer& linha, const TBloco& grupo) {
    TLancamentoGer lancamento{.data = linha.Data.AsDate(),
                              .lado = linha.Lado(),
                              .valor = linha.ValorLctoGer.AsFloat(),
                              .saldo = linha.Saldo.AsString(),
                              .historico = Trim(linha.Historico.AsString())};
    if (FImpSeqLcto) lancamento.sequencia = linha.Sequencia.AsString();
    if (FImpContaFilial) {
        lancamento.filial = linha.Filial.AsString();
        lancamento.outra = (FPorConta ? linha.centro : linha.conta).codigo.AsString();
    }
    IncluirLancamentoDataSet(linha, grupo);
    return lancamento;
}

void TLinhasRazaoGer::ImprimirLancamento(const TLancamentoGer& lancamento) {
    // Only one of R6A and R13A is filled below. Uncleared, a credit of 20 after a debit of 50
    // would print with the 50 still beside it.
    FVariaveis.Limpar();
    R1A.SetAsDate(lancamento.data);
    if (FImpSeqLcto) R3A.SetValue(lancamento.sequencia);
    if (FImpContaFilial) {
        R4A.SetValue(lancamento.filial);
        R5A.SetValue(lancamento.outra);
    }
    (lancamento.lado == ntDevedora ? R6A : R13A).SetValue(FormatarValor(lancamento.valor));
    R7A.SetValue(lancamento.saldo);
    // A history over the column's limit of 50 goes on in further bands, while the values named in
    // soNaPrimeira stay on the first.
    FLinha.Imprimir(lancamento.historico);
}

void TLinhasRazaoGer::ImprimirTotal(std::string_view legenda, TDebitoCredito totais) {
    FVariaveis.Limpar();
    FParams.SetValues("R21", legenda);
    // A side that comes to zero is left blank; with both at zero the legend prints alone.
    if (!EhZero(totais.debito)) FParams.SetValues("R10A", FormatarValor(totais.debito));
    if (!EhZero(totais.credito)) FParams.SetValues("R22", FormatarValor(totais.credito));
    ImprimirSectionNegrito(scTotal);
}

void TLinhasRazaoGer::ImprimirSaldo(const TLinhaSaldo& saldo, const TBloco& grupo, const TBloco* subgrupo) {
    FVariaveis.Limpar();
    FParams.SetValues("R11A", saldo.data);
    FParams.SetValues("R12A", saldo.legenda);
    FParams.SetValues("R14A", saldo.texto);
    // The sign has already chosen the column, so the amount prints without it: a debtor block at
    // -80 arrives with the creditor side and shows 80 in R16. With no side, only the text in R14A
    // shows the amount.
    if (saldo.lado) FParams.SetValues(saldo.lado == ntDevedora ? "R15A" : "R16", FormatarValor(std::abs(saldo.valor)));
    IncluirSaldoDataSet(saldo, grupo, subgrupo);
    ImprimirSectionNegrito(scSaldo);
}

// The bold is put on for this one print and taken off after it, and only in a graphic layout.
void TLinhasRazaoGer::ImprimirSectionNegrito(int section) {
    if (FGrafico) AplicarEstiloSection(FReport, section, fsNegrito);
    FReport.RepPrintSection(section);
    if (FGrafico) AplicarEstiloSection(FReport, section, fsNormal);
}

// The balance is the group's, written as the group's balance lines print it and export it: the amount, and the letter of its
// side. The line's own balance, which the page prints beside the entry, may stand on the other side.
void TLinhasRazaoGer::IncluirLancamentoDataSet(const TMapRazaoGer& linha, const TBloco& grupo) {
    if (!FExportacao.Lida()) return;
    const double valor = linha.ValorLctoGer.AsFloat();
    FExportacao.Append();
    FCampos.CODIGOEMPRESA.Set(FEmpresa);
    FCampos.CONTACTB.Set(linha.conta.codigo.Value());
    FCampos.CLASSIFCONTA.Set(linha.conta.classif.Value());
    FCampos.CENTROCUSTO.Set(linha.centro.codigo.Value());
    FCampos.CLASSIFCENTROCUSTO.Set(linha.centro.classif.Value());
    FCampos.CODIGOESTAB.Set(linha.CodigoEstab.Value());
    FCampos.DATA.Set(linha.Data.Value());
    FCampos.HISTORICO.Set(linha.Historico.Value());
    // An entry's other side is exported as a zero, whereas a balance row leaves it empty.
    FCampos.DEBITO.Set(TextoDecimal(linha.Lado() == ntDevedora ? valor : 0));
    FCampos.CREDITO.Set(TextoDecimal(linha.Lado() == ntCredora ? valor : 0));
    FCampos.SALDO.Set(TextoDecimal(std::abs(grupo.saldo)));
    // SALDO has lost its sign, so the letter has to carry the side: a creditor group at -40 gives
    // 40 and "D".
    FCampos.TIPO.Set(Tipo(grupo.SaldoImpresso()));
    FExportacao.Dados().Post();
}

void TLinhasRazaoGer::IncluirSaldoDataSet(const TLinhaSaldo& saldo, const TBloco& grupo, const TBloco* subgrupo) {
    if (!FExportacao.Lida()) return;
    const auto valor = TextoDecimal(std::abs(saldo.valor));
    FExportacao.Append();
    FCampos.CODIGOEMPRESA.Set(FEmpresa);
    // Each block fills the pair of columns that its ehConta points to. A sub-group's balance thus
    // names both account and centre, and a group's leaves the other pair unset.
    for (const auto* bloco : {&grupo, subgrupo}) {
        if (!bloco) continue;
        (bloco->ehConta ? FCampos.CONTACTB : FCampos.CENTROCUSTO).Set(bloco->codigo);
        (bloco->ehConta ? FCampos.CLASSIFCONTA : FCampos.CLASSIFCENTROCUSTO).Set(bloco->classif);
    }
    // A branch of 0 is left unset rather than written as a code.
    if (grupo.estab.AsInteger() != 0) FCampos.CODIGOESTAB.Set(grupo.estab);
    FCampos.DATA.Set(saldo.data);
    FCampos.HISTORICO.Set(saldo.legenda);
    // An empty lado equals neither side, so both columns stay blank when the balance line repeats
    // no amount.
    FCampos.DEBITO.Set(saldo.lado == ntDevedora ? valor : "");
    FCampos.CREDITO.Set(saldo.lado == ntCredora ? valor : "");
    FCampos.SALDO.Set(saldo.texto.empty() ? "" : valor);
    // Read from the text, not from lado, which is empty when only one level of balances is listed.
    FCampos.TIPO.Set(Tipo(saldo.texto));
    FExportacao.Dados().Post();
}
