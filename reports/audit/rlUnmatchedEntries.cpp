// The debit and credit legs that are not reconciled yet, account by account, between the account's opening and closing balances.
#include <algorithm>
#include <map>
#include <tuple>

#include "audit_common.h"
#include "frame/account_chart.h"
#include "frame/amounts.h"
#include "frame/balances.h"
#include "frame/breaks.h"
#include "frame/captions.h"
#include "frame/companies.h"
#include "frame/entries.h"
#include "frame/layout.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/provider.h"
#include "frame/registration.h"
#include "host/accounting.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

// Layout section numbers. They do not follow the printing order: scAntesConta is printed ahead of
// scConta.
enum TSection : int { scConta = 8, scPartida = 9, scAntesConta = 10, scTotais = 11 };

/// The values of pOrdem.
enum TOrdem : int { orData = 1, orChave, orValor };

// What differs between the two halves of the statement: the letter that marks the rows, the
// columns of the account and its counterpart, and the flag that tells whether that side is
// reconciled.
struct TLado {
    std::string letra;
    std::string conta;
    std::string contrapartida;
    std::string conciliado;
};
const TLado Debito{"D", ColunaDaConta(ntDevedora), ColunaDaContrapartida(ntDevedora), "L.LCTOCONCILDEB"};
const TLado Credito{"C", ColunaDaConta(ntCredora), ColunaDaContrapartida(ntCredora), "L.LCTOCONCILCRED"};

// Selects one side of the entries. An entry with both accounts filled can give two rows, one from
// each side, and since each side has its own flag, one leg may be listed while the other is
// already reconciled.
std::string MontarSQLLado(const TnpqPowerParam& params, const TLado& lado, std::string_view contas) {
    std::string sql = "select '" + lado.letra + "' ORIGEM, " + lado.conta + " CONTACTB, " + lado.contrapartida + R"( CONTRAPARTIDA,
               L.DATALCTOCTB, L.CHAVELCTOCTB, L.VALORLCTOCTB, H.DESCRHISTCTB, L.COMPLHIST, E.APELIDOESTAB
        from LCTOCTB L
        join ESTAB E on E.CODIGOEMPRESA = L.CODIGOEMPRESA and E.CODIGOESTAB = L.CODIGOESTAB
        left join HISTORICOCTB H on H.CODIGOHISTCTB = L.CODIGOHISTCTB
        where L.CODIGOEMPRESA = :pCodigoEmpresa and L.DATALCTOCTB between :pDataInicial and :pDataFinal)";
    sql += " and " + lado.conta + " is not null and " + lado.conciliado + " = '0' " + FilterInterval(lado.conta, contas);
    // The counterpart is filtered on the opposite account column, so pContraPart narrows the legs
    // by what they were posted against.
    return sql + FilterInterval(lado.contrapartida, params.Texto("pContraPart")) + FiltrosDeLancamento(params);
}

/// Its values are the company and the two dates. An empty list of accounts takes all.
std::string MontarSQLPartidas(const TnpqPowerParam& params, std::string_view contas) {
    // With "union all" no time goes into looking for duplicates; the two legs of an entry differ
    // in ORIGEM anyway. The named parameters occur in both halves but are supplied once.
    std::string sql = MontarSQLLado(params, Debito, contas) + " union all " + MontarSQLLado(params, Credito, contas);
    // An order placed after a union applies to the whole result and must use its output names, not
    // L. CONTACTB leads each of these orders because ImprimirConta takes an account's legs as one
    // consecutive run.
    switch (params.Inteiro("pOrdem")) {
        case orData: return sql + " order by CONTACTB, DATALCTOCTB, CHAVELCTOCTB";
        case orChave: return sql + " order by CONTACTB, CHAVELCTOCTB";
        case orValor: return sql + " order by CONTACTB, VALORLCTOCTB, DATALCTOCTB, CHAVELCTOCTB";
        default: return sql;
    }
}

struct TMapPartida {
    // Every field is found in the dataset given, none through another member.
    explicit TMapPartida(TnClientDataSet& dados)
        : cds{dados},
          ORIGEM{dados["ORIGEM"]},
          CONTACTB{dados["CONTACTB"]},
          CONTRAPARTIDA{dados["CONTRAPARTIDA"]},
          DATALCTOCTB{dados["DATALCTOCTB"]},
          CHAVELCTOCTB{dados["CHAVELCTOCTB"]},
          VALORLCTOCTB{dados["VALORLCTOCTB"]},
          DESCRHISTCTB{dados["DESCRHISTCTB"]},
          COMPLHIST{dados["COMPLHIST"]},
          APELIDOESTAB{dados["APELIDOESTAB"]} {}

    // Held by reference: the fields read whichever row this dataset stands on, so moving it
    // changes what they return, and it must outlive the map.
    TnClientDataSet& cds;
    TField ORIGEM, CONTACTB, CONTRAPARTIDA;
    TField DATALCTOCTB, CHAVELCTOCTB, VALORLCTOCTB;
    TField DESCRHISTCTB, COMPLHIST, APELIDOESTAB;
};

/// Accounts by code, without amounts.
using TPlano = std::map<TCodigo, TSaldo>;

// Keyed by code for the heading lookups in ImprimirConta. Should a code occur twice, the first
// account stays.
TPlano LerPlano(TCodigo empresa) {
    TPlano plano;
    for (const auto& conta : LerPlanoDeContas(empresa)) plano.emplace(conta.conta, conta);
    return plano;
}

/// Without the titles, and in chart order.
std::vector<TSaldo> ContasSelecionadas(const TPlano& plano, const TSelecaoContas& selecao) {
    std::vector<TSaldo> contas;
    for (const auto& [codigo, conta] : plano)
        if (!conta.Sintetica() && selecao.Inclui(codigo, conta.classif)) contas.push_back(conta);
    // The map yields accounts by code, so this sort is what puts them in the order in which they
    // are printed.
    std::ranges::sort(contas, {}, ChaveDoPlano);
    return contas;
}

// Constructed once and then run through ImprimirEmpresa for each company. The period, selection,
// page heading and provider serve all companies, while FEmpresa, FPlano and FSaldos are replaced
// with each one.
class TNaoConciliados {
public:
    // Every part is built from the arguments, none from another member.
    explicit TNaoConciliados(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FPeriodo{LerPeriodo(report.GetParams())},
          FSelecao{report.GetParams().Texto("pContaCtb")},
          FCabecalho{report, CabecalhoSimples(report.GetParams().Texto("pCodigoEstab"))},
          FProvedor{ProvedorSaldos} {
        FProvedor.DefinirPeriodo(FPeriodo);
        // These settings hold for every run; the company and the accounts, which vary, are passed
        // by LerSaldos. The branches are the same as in the page heading.
        FProvedor.Definir({{"pCodigoEstab", FParams.Texto("pCodigoEstab")},
                           {"pTotalizarSintetica", false},
                           {"pConsiderarFiltroLctoCtb", false},
                           {"pListarContasMovimentoZero", true}});
    }

    void ImprimirEmpresa(TCodigo empresa) {
        FEmpresa = empresa;
        // Must precede both listings: the selected one picks its accounts from the chart, and
        // ImprimirConta looks up headings in it.
        FPlano = LerPlano(empresa);
        if (FSelecao.empty())
            ImprimirTodasAsContas();
        else
            ImprimirContasSelecionadas();
    }

private:
    TnClientDataSet AbrirPartidas(std::string_view contas = {}) const {
        // The values go by position: company, first day, last day, as the parameters first appear
        // in the statement.
        return ExecutarSQL(MontarSQLPartidas(FParams, contas), {FEmpresa, FPeriodo.inicial, FPeriodo.final});
    }

    /// In one run of the provider, since each run goes through the whole chart.
    void LerSaldos(std::string_view contas = {}) {
        FProvedor.Processar({{"pCodigoEmpresa", FEmpresa}, {"pContaCtb", contas}});
        // Drops the balances of the previous company, whose account codes may be the same.
        FSaldos.clear();
        for (const TSaldo& saldo : LerLinhas(FProvedor.Resultado())) FSaldos.try_emplace(saldo.conta, saldo);
    }

    void ImprimirTodasAsContas() {
        auto partidas = AbrirPartidas();
        LerSaldos();
        // The loop has no step of its own: ImprimirConta consumes all legs of the current account
        // and leaves the dataset on the first leg of the next. If it did not advance, this would
        // never end.
        for (const TMapPartida partida{partidas}; !partidas.Eof();) ImprimirConta(partida);
    }

    /// One statement serves all of them: one per account may read the whole period each time.
    void ImprimirContasSelecionadas() {
        const auto contas = ContasSelecionadas(FPlano, TSelecaoContas{FEmpresa, FSelecao});
        // This return is needed, not just a shortcut: an empty list would make AbrirPartidas take
        // every account instead of none.
        if (contas.empty()) return;
        TnStringArray codigos;
        for (const auto& conta : contas) codigos.push_back(std::to_string(conta.conta));
        const std::string lista = Juntar(codigos, ";");
        LerSaldos(lista);
        auto partidas = AbrirPartidas(lista);
        partidas.SetIndexFieldNames("CONTACTB");  // an account's legs keep the statement's order

        const TMapPartida partida{partidas};
        TProgresso progresso{FReport, contas.size()};
        for (const auto& conta : contas) {
            progresso.Avancar();
            // The index lets each account be found wherever it lies, so the chart order of contas
            // need not match the code order of the legs. An account without open legs prints
            // nothing, not even its heading.
            if (partidas.FindKey({conta.conta})) ImprimirConta(partida);
        }
    }

    /// From the current leg on, for as long as the account stays. One that the chart lacks has no heading.
    void ImprimirConta(const TMapPartida& partida) {
        // Kept before the loop, which moves the dataset away from this account.
        const TCodigo codigo = partida.CONTACTB.AsInteger();
        FCabecalho.Executar(FEmpresa);
        // An account that the provider did not return gets a default entry here instead of
        // failing.
        const TMontantes saldos = FSaldos[codigo];

        // An account missing from the chart keeps the debit nature, which its closing balance is
        // still formatted with.
        int natureza = ntDevedora;
        if (const auto conta = FPlano.find(codigo); conta != FPlano.end()) {
            // The host's own answer, since that is what its balances are signed by.
            if (BuscarNaturezaGrupoCtb(FEmpresa, conta->second.classif) == ntCredora) natureza = ntCredora;
            ImprimirTitulo(conta->second, FormatarValorNatureza(saldos.saldoAnterior, natureza));
        }

        TMontantes listados;
        for (const TQuebra conta{partida.cds, {partida.CONTACTB}}; conta.Continua();) {
            // Only the full listing reports progress by leg; the selected one counts accounts in
            // its own loop.
            if (FSelecao.empty()) InformarProgresso(FReport, partida.cds);
            // The order of these steps matters. The leg's values must be copied to the parameters
            // before Next, as the fields follow the dataset, and Next must come before printing,
            // as only then can Continua tell whether this was the last leg. With three legs, the
            // third pass moves on, finds the account finished, and reserves room for line and
            // totals together.
            const auto [montantes, historico] = PrepararPartida(partida);
            partida.cds.Next();
            // The account's last line keeps its total under it, with every line that its narrative takes.
            if (!conta.Continua()) ManterJuntas(FReport, {{scPartida, LinhasDoHistorico(historico)}, {scTotais}});
            FReport.RepPrintSection(scPartida);
            listados += montantes;
        }

        // The two totals cover just the legs listed, while the balance comes from the provider, so
        // they need not add up. With an opening debit of 100, a reconciled debit of 50 and an open
        // one of 30, the total shows 30 and the balance 180.
        FParams.SetValues("pTotalDebito", FormatarValor(listados.debito));
        FParams.SetValues("pTotalCredito", FormatarValor(listados.credito));
        FParams.SetValues("pTotalSaldo", "Saldo: " + FormatarValorNatureza(saldos.saldoAtual, natureza));
        FReport.RepPrintSection(scTotais);
    }

    void ImprimirTitulo(const TSaldo& conta, const std::string& saldoAnterior) {
        FParams.SetValues("pContaCtb", conta.conta);
        FParams.SetValues("pClassifConta", conta.classif);
        FParams.SetValues("pDescrConta", conta.descricao);
        FParams.SetValues("pSaldoAnterior", saldoAnterior);
        // Both sections are printed after all four parameters are set, so either may show them.
        FReport.RepPrintSection(scAntesConta);
        FReport.RepPrintSection(scConta);
    }

    int LinhasDoHistorico(const std::string& historico) const {
        // Wraps the text against the layout object itself, so the count depends on the width that
        // AjustarPaginaOrientacao gave it. A layout without that object counts as one line.
        const auto* objeto = FReport.TextByName("etqHistorico");
        return objeto ? static_cast<int>(FReport.WrapText(historico, *objeto).size()) : 1;
    }

    /// Fills the leg's line, and answers what it adds to the totals and its narrative.
    std::pair<TMontantes, std::string> PrepararPartida(const TMapPartida& partida) {
        // The letter from the select decides the side; anything but Debito's is a credit.
        const bool debito = partida.ORIGEM.AsString() == Debito.letra;
        const double valor = partida.VALORLCTOCTB.AsFloat();
        FParams.SetValues("pData", partida.DATALCTOCTB.AsDate());
        FParams.SetValues("pSeq", partida.CHAVELCTOCTB.Value());
        FParams.SetValues("pContrapartida", partida.CONTRAPARTIDA.Value());
        // The side not used is set to empty text, since the parameter would otherwise still hold
        // an earlier leg's amount.
        FParams.SetValues("pDebito", debito ? FormatarValor(valor) : "");
        FParams.SetValues("pCredito", debito ? "" : FormatarValor(valor));
        FParams.SetValues("pEstab", partida.APELIDOESTAB.Value());
        auto historico = MontarHist(partida.DESCRHISTCTB.AsString(), partida.COMPLHIST.AsString());
        FParams.SetValues("pHistorico", historico);
        // A debit leg of 150 returns 150 in debito and leaves credito at its default, so the
        // caller can add every leg the same way. The narrative is moved out only after pHistorico
        // has received it.
        return {debito ? TMontantes{.debito = valor} : TMontantes{.credito = valor}, std::move(historico)};
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    /// Read once, since each heading overwrites pContaCtb.
    const std::string FSelecao;
    TnCabecalhoRelatorio FCabecalho;
    TProvedor FProvedor;

    TCodigo FEmpresa = 0;
    TPlano FPlano;
    // Balances by account code, for the current company only.
    std::map<TCodigo, TMontantes> FSaldos;
};

void AjustarPaginaOrientacao(TnrwReport& report) {
    static constexpr struct {
        const char* objeto;
        int paisagem;
        int retrato;
    } larguras[] = {{"etqDataENumPag", 396, 156},    {"etqPeriodo", 474, 234}, {"etqTitulo", 996, 756},
                    {"etqLabelHistorico", 522, 282}, {"etqLinha", 996, 756},   {"etqContaClassDescSaldo", 996, 756},
                    {"etqHistorico", 522, 282},      {"pTotalSaldo", 588, 312}};

    // The flag set means landscape. The objects in the table are 240 wider than in portrait,
    // except pTotalSaldo, which is 276 wider (588 against 312), so a new object needs both of its
    // widths.
    const bool paisagem = report.GetParams().Flag("pOrientacao");
    report.PageSetup() = PapelCarta(paisagem);
    for (const auto& largura : larguras) AlargarObjetos(report, {largura.objeto}, paisagem ? largura.paisagem : largura.retrato);
}

class TrlUnmatchedEntries final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.24.0]"; }

    void DepoisConfigurar(TnForm& form) override {
        TnrwBaseDll::DepoisConfigurar(form);
        // The handler stays on the report, so it must not depend on this instance.
        Report().OnBeforePrint = [&report = Report()] { AjustarPaginaOrientacao(report); };
    }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        TNaoConciliados listagem{Report()};
        for (const auto& empresa : empresas) {
            // Page numbering restarts between companies, not before the first. The test compares
            // addresses, so the loop variable must remain a reference; a copy would never match
            // the front element.
            if (&empresa != &empresas.front()) ReiniciarPaginas(Report());
            listagem.ImprimirEmpresa(empresa.codigo);
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlUnmatchedEntries)
