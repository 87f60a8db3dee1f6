#include "balance_control.h"

#include <utility>

#include "frame/amounts.h"
#include "frame/formula.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "host/accounting.h"
#include "host/format.h"
#include "host/sql.h"
#include "inspection_bands.h"

struct TControleSaldo::TFrequencia {
    TAgruparData agrupamento;
    int sectionTitulos;
    const char* legenda;
    const char* mascaraData;
};

TControleSaldo::TControleSaldo(TnrwReport& report, TPeriodo periodo, int& sectionTitulos)
    : FReport{report},
      FSectionTitulos{sectionTitulos},
      // Only a day or month with movement can be listed, so the others are not asked for: their number follows the calendar.
      FProvedor{ProvedorSaldos, {{"pCodigoEstab", report.GetParams().Texto("pCodigoEstab")}, {"pListarDatasSemMovimento", false}}} {
    FProvedor.DefinirPeriodo(periodo);
}

void TControleSaldo::Imprimir(TCodigo empresa) {
    CarregarContas(empresa);
    if (FContas.empty()) return;
    FProvedor.Definir({{"pCodigoEmpresa", empresa}});

    // Between the rules and the first part, a new page has no columns to name.
    FSectionTitulos = SemSection;
    FReport.RepPrintSection(scFimGrupo);
    FReport.RepPrintSection(scEspaco);
    ImprimirParte({.agrupamento = agPorDia, .sectionTitulos = scTitulosDiario, .legenda = "Diário", .mascaraData = "dd/mm/yyyy"});
    ImprimirParte({.agrupamento = agPorMes, .sectionTitulos = scTitulosMensal, .legenda = "Mensal", .mascaraData = "mm/yyyy"});
}

void TControleSaldo::CarregarContas(TCodigo empresa) {
    auto contas = ExecutarSQL(R"(
        select CONTACTB, CLASSIFCONTA, DESCRCONTA, NATURSALDO, CTRLSALDO
        from PLANOESPEC
        where CODIGOEMPRESA = :pCodigoEmpresa and CTRLSALDO <> :pSemControle)",
                              {empresa, int{csNenhum}});
    FContas.clear();
    for (; !contas.Eof(); contas.Next()) {
        const int naturezaGrupo = BuscarNaturezaGrupoCtb(empresa, contas["CLASSIFCONTA"].AsString());
        const bool diaria = contas["CTRLSALDO"].AsInteger() == csDiario;
        FContas[contas["CONTACTB"].AsInteger()] = {.descricao = contas["DESCRCONTA"].AsString(),
                                                   .naturezaGrupo = naturezaGrupo,
                                                   .segueGrupo = contas["NATURSALDO"].AsInteger() == naturezaGrupo,
                                                   .agrupamento = diaria ? agPorDia : agPorMes};
    }
}

void TControleSaldo::ImprimirParte(const TFrequencia& frequencia) {
    TnStringArray codigos;
    for (const auto& [codigo, conta] : FContas)
        if (conta.agrupamento == frequencia.agrupamento) codigos.push_back(std::to_string(codigo));
    if (codigos.empty()) return;

    FProvedor.Processar({{"pContaCtb", Juntar(codigos, ";")}, {"pTipoAgruparData", int{frequencia.agrupamento}}});
    // Without a day or month of movement the part still says that no balance lies on the wrong side.
    auto& saldos = FProvedor.Resultado();
    saldos.SetIndexFieldNames("DATASALDO;CONTACTB");

    bool listou = false;
    const TMapSaldo linha{saldos};
    for (saldos.First(); !saldos.Eof(); saldos.Next()) {
        InformarProgresso(FReport, saldos);
        const auto conta = FContas.find(linha.CONTACTB.AsInteger());
        if (conta == FContas.end() || !Invertido(conta->second, linha.Montantes())) continue;
        if (!std::exchange(listou, true)) ImprimirTitulos(frequencia.sectionTitulos, {{scSaldoInvertido}});
        ImprimirSaldo(frequencia, conta->second, linha);
    }
    if (listou) return;
    ImprimirTitulos(frequencia.sectionTitulos, {{scEspaco}, {scSemInversao}});
    FReport.RepPrintSection(scEspaco);
    FReport.RepPrintSection(scSemInversao);
}

void TControleSaldo::ImprimirTitulos(int section, std::initializer_list<TSectionQtd> primeira) {
    FSectionTitulos = section;
    TEspaco juntas{{scEspaco}, {section}};
    juntas.insert(juntas.end(), primeira);
    ManterJuntas(FReport, juntas);
    // A page that starts from here has them under its header, which printing them now would repeat.
    if (FReport.CSLIsPageEnd()) return;
    FReport.RepPrintSection(scEspaco);
    FReport.RepPrintSection(section);
}

// The balance is signed by the group's nature. One that was only carried over from an earlier day or month is not listed again.
bool TControleSaldo::Invertido(const TConta& conta, const TMontantes& saldo) {
    if (EhZero(saldo.debito) && EhZero(saldo.credito)) return false;
    return conta.segueGrupo ? EhNegativo(saldo.saldoAtual) : EhPositivo(saldo.saldoAtual);
}

void TControleSaldo::ImprimirSaldo(const TFrequencia& frequencia, const TConta& conta, const TMapSaldo& linha) {
    auto& params = FReport.GetParams();
    const TMontantes saldo = linha.Montantes();
    const auto mascara = MascaraNatureza(conta.naturezaGrupo);
    params.SetValues("pCtrlContaCtb", linha.CONTACTB.Value());
    params.SetValues("pCtrlDescrContaCtb", conta.descricao);
    params.SetValues("pCtrlTipo", frequencia.legenda);
    params.SetValues("pCtrlData", FormatDateTime(frequencia.mascaraData, linha.DATASALDO.AsDate()));
    params.SetValues("pCtrlSaldoAnterior", FormatFloat(mascara, saldo.saldoAnterior));
    params.SetValues("pCtrlDebito", FormatarValor(saldo.debito));
    params.SetValues("pCtrlCredito", FormatarValor(saldo.credito));
    params.SetValues("pCtrlSaldoAtual", FormatFloat(mascara, saldo.saldoAtual));
    FReport.RepPrintSection(scSaldoInvertido);
}
