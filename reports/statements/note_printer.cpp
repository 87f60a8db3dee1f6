/*
 * Prints the bodies of a company's notes, each followed by the blocks it requests. Requests travel
 * through the report's variables: the company is set once, and after a body prints the variables
 * are queried to learn which blocks follow. The account table comes from a spreadsheet module
 * created with the object, while partners and entries come from SQL over the report's period.
 * Table, partner and entry rows end in ImprimirLinha, which fills the numbered variables and
 * prints a band.
 */
#include "note_printer.h"

#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/layout.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

// Counts the rich text with its markup. A body of exactly 200,000 still prints, and one more
// raises the message below.
constexpr int MaximoTextoRico = 200'000;
constexpr char NotaMuitoExtensa[] =
    "Nota técnica muito extensa, dificultando a apresentação em forma gráfica. Gerar a mesma em texto simples no caminho: "
    R"(Relatórios \ Contábeis \ Demonstrações Contábeis (Texto)\Demonstração Notas Explicativas.)";

/// Everyone who had joined when the period began.
constexpr char SQLSocios[] = R"(
    select S.NOMESOCIO, S.QUANTCOTAS, E.VALORNOMINALCOTAS
    from ESTAB E
    join SOCIO S on S.CODIGOEMPRESA = E.CODIGOEMPRESA
    where E.CODIGOEMPRESA = :pCodigoEmpresa and E.CODIGOESTAB = 1 and S.DATAINICIOSOCIO <= :pDataInicial)";
// Appended to SQLSocios to narrow the list. A partner who leaves on the last day of the period
// still counts, as does one with no leaving date.
constexpr char AtivosAteOFim[] = " and (S.DATAFIMSOCIO >= :pDataFinal or S.DATAFIMSOCIO is null)";

constexpr char SQLLancamentos[] = R"(
    select L.DATALCTOCTB, L.CONTACTBDEB, L.CONTACTBCRED, L.VALORLCTOCTB, L.COMPLHIST, L.CHAVELCTOCTB
    from LCTOCTB L
    where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOORIGLCTOCTB = :pCodigoOrigem
      and L.DATALCTOCTB between :pDataInicial and :pDataFinal
    order by L.DATALCTOCTB, L.CHAVELCTOCTB)";

/// "c1.1" is that classification. Any other selection is an account of the table or, failing that, a classification too.
std::string PrefixoDaSelecao(TnClientDataSet& tabela, const std::string& selecao) {
    // The selection must not be empty, which ImprimirTabela checks first. "c1.1" gives "1.1";
    // "120" gives the classification of account 120 if the table has it; "1.1" is no integer,
    // becomes 0 and is returned as it stands.
    if (selecao.front() == 'c' || selecao.front() == 'C') return selecao.substr(1);
    const TCodigo conta = StrToIntDef(selecao, 0);
    return conta != 0 && tabela.FindKey({conta}) ? Trim(tabela["CLASSIFCONTA"].AsString()) : selecao;
}

}  // namespace

TImpressoraNotas::TImpressoraNotas(TnrwReport& report) : FReport{report}, FPeriodo{LerPeriodo(report.GetParams())} {
    TnStringArray argumentos;
    // The spreadsheet receives these by position, so the order of the names is part of the call.
    for (const auto* nome : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal", "pFiltroOrigemLcto"})
        argumentos.push_back(report.GetParams().Texto(nome));
    FPlanilha = CriarPlanilha(report, argumentos);
}

void TImpressoraNotas::ImprimirNotas(TCodigo empresa, std::span<const std::string> corpos) {
    if (corpos.empty()) return;
    FReport.RepVar("ctbVSetEmpresa", {std::to_string(empresa)});
    for (const auto& corpo : corpos) {
        ImprimirCorpo(corpo);
        // The queries come after the body has printed, and the blocks follow it in this fixed
        // order. Both lists of partners may print for the same body, and an empty origin means no
        // entries.
        ImprimirTabela(StrToStrArray(FReport.RepVar("ctbReplicacao")));
        if (FReport.RepVar("ctbSocios", {"1"}) == "1") ImprimirSocios(empresa, "");
        if (FReport.RepVar("ctbSociosAtivos", {"1"}) == "1") ImprimirSocios(empresa, AtivosAteOFim);
        if (const auto origem = FReport.RepVar("ctbLan"); !origem.empty()) ImprimirLancamentos(empresa, origem);
    }
}

void TImpressoraNotas::ImprimirCorpo(const std::string& corpo) {
    // The class of the layout's memo decides the format: a plain memo gets the text without markup
    // and has no size limit. The limit is checked before anything of this body prints.
    const bool textoSimples = dynamic_cast<TnpqMemo*>(FReport.ObjectByName("Memo")) != nullptr;
    if (!textoSimples && Length(corpo) > MaximoTextoRico) throw EErro{NotaMuitoExtensa};
    RepObjCaption(FReport, "Memo", textoSimples ? RTFToTXT(corpo) : corpo);
    FReport.RepPrintSection(scSeparador);
    FReport.RepPrintSection(scTexto);
}

void TImpressoraNotas::ImprimirTabela(const TnStringArray& pedido) {
    enum { Selecao, Coluna, Planilha, Sequencia, Itens };
    // The request holds selection, column, spreadsheet and sequence, in that order, and Itens is
    // their count, 4. A shorter answer, such as an empty one, means that the body asks for no
    // table.
    if (pedido.size() < Itens) return;
    auto& original = FPlanilha->PegarDS(StrToInt(pedido[Planilha]), StrToInt(pedido[Sequencia]));
    const auto colunaValor = FPlanilha->ColunaValor(StrToInt(pedido[Coluna]));
    const auto selecao = Trim(pedido[Selecao]);
    if (selecao.empty() || !colunaValor.Existe()) return;

    // The module's own table keeps its filter and order.
    auto tabela = CloneCDS(original);
    // The selection is resolved while the clone still has its own index and no filter, because
    // FindKey searches by the current index.
    tabela.SetFilter("CLASSIFCONTA like " + ValorParaFiltro(PrefixoDaSelecao(tabela, selecao) + "%", TFieldType::Texto));
    tabela.SetIndexFieldNames("CLASSIFCONTA;TIPOCONTA;DESCRCONTA");
    const auto DESCRCONTA = tabela["DESCRCONTA"], VALOR = tabela.Fields(colunaValor.Index());

    FReport.RepPrintSection(scSeparador);
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        const double valor = VALOR.AsFloat();
        // Rows with a zero value are skipped. For a negative one the mask opens the parenthesis
        // and the closing one travels apart: -1234.5 gives "(1,234.50" with ")" in pParenteses, so
        // the digits can line up with those of positive values.
        if (!EhZero(valor))
            ImprimirLinha(scTabela, {DESCRCONTA.AsString(), FormatFloat("#,##0.00;(#,##0.00", valor)},
                          EhNegativo(valor) ? ")" : "");
    }
}

/// QUANTCOTAS is an amount of money. Without the price of a quota, their number is not known.
void TImpressoraNotas::ImprimirSocios(TCodigo empresa, std::string_view condicao) {
    // The query takes the quota price from establishment 1 alone, so that partners do not repeat
    // for each establishment.
    auto socios =
        ExecutarSQL(SQLSocios + std::string{condicao} + " order by S.CODIGOSOCIO", {empresa, FPeriodo.inicial, FPeriodo.final});
    const auto NOMESOCIO = socios["NOMESOCIO"], QUANTCOTAS = socios["QUANTCOTAS"], VALORNOMINALCOTAS = socios["VALORNOMINALCOTAS"];
    FReport.RepPrintSection(scSeparador);
    for (; !socios.Eof(); socios.Next()) {
        // A capital of 10,000 at a nominal price of 2 shows 5,000 quotas. A price of zero leaves
        // that column blank, which also avoids the division.
        const double capital = QUANTCOTAS.AsFloat(), nominal = VALORNOMINALCOTAS.AsFloat();
        const auto quotas = nominal == 0 ? "" : FormatFloat("##,###,##0", capital / nominal) + " quotas";
        ImprimirLinha(scSocio, {NOMESOCIO.AsString(), quotas, FormatarValor(capital)});
    }
}

void TImpressoraNotas::ImprimirLancamentos(TCodigo empresa, const std::string& origem) {
    auto lancamentos = ExecutarSQL(SQLLancamentos, {empresa, origem, FPeriodo.inicial, FPeriodo.final});
    // Returns before the separator and the titles, so that no heading stands without entries. The
    // titles use the same band as the entries and therefore share their columns.
    if (lancamentos.IsEmpty()) return;
    const auto DATALCTOCTB = lancamentos["DATALCTOCTB"], CONTACTBDEB = lancamentos["CONTACTBDEB"];
    const auto CONTACTBCRED = lancamentos["CONTACTBCRED"], VALORLCTOCTB = lancamentos["VALORLCTOCTB"];
    const auto COMPLHIST = lancamentos["COMPLHIST"], CHAVELCTOCTB = lancamentos["CHAVELCTOCTB"];

    FReport.RepPrintSection(scSeparador);
    ImprimirLinha(scLancamento, {"Data", "Débito", "Crédito", "Valor", "Histórico", "Sequência"});
    for (; !lancamentos.Eof(); lancamentos.Next())
        ImprimirLinha(scLancamento, {DATALCTOCTB.AsString(), CONTACTBDEB.AsString(), CONTACTBCRED.AsString(),
                                     FormatarValor(VALORLCTOCTB.AsFloat()), COMPLHIST.AsString(), CHAVELCTOCTB.AsString()});
}

void TImpressoraNotas::ImprimirLinha(int section, const TnStringArray& textos, std::string_view parentese) {
    auto& params = FReport.GetParams();
    for (int coluna = 0; const auto& texto : textos) params.SetValues(Numerado("R", ++coluna), texto);
    // Set on every call, even when empty, so that the closing parenthesis of a negative value does
    // not stay for the next line.
    params.SetValues("pParenteses", parentese);
    FReport.RepPrintSection(section);
}
