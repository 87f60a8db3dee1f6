// The statement of the lines that the bank reported, account by account, with the balance at the end of each day. The main query
// selects and orders them, and is read forward as the lines print, since they grow with the entries.
#include <cmath>
#include <utility>

#include "book_data.h"
#include "frame/amounts.h"
#include "frame/breaks.h"
#include "frame/companies.h"
#include "frame/events.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/accounting.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

enum TSection : int { scConta = 8, scLinha = 9, scSeparador = 10, scContinuacao = 11 };

/// The lines of nature 1 add to the balance and those of -1 take from it, summed in whole cents.
std::string SQLSaldoAnterior() {
    const std::string centavos = SomaEmCentavos("CONCBANCLCTO", "VALORLCTO", "DATALCTOBANC");
    return "select (coalesce(" + centavos + " filter (where NATURLCTO = 1), 0) - coalesce(" + centavos +
           R"( filter (where NATURLCTO = -1), 0)) / 100.0 SALDO
    from CONCBANCLCTO
    where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and CONTACTB = :pContaCtb and DATALCTOBANC < :pData)";
}

struct TMapExtrato {
    // Every field is found in the dataset given, none through another member.
    explicit TMapExtrato(const TnClientDataSet& dados)
        : CODIGOEMPRESA{dados["CODIGOEMPRESA"]},
          CODIGOESTAB{dados["CODIGOESTAB"]},
          CONTACTB{dados["CONTACTB"]},
          DATALCTOBANC{dados["DATALCTOBANC"]},
          NUMERODCTO{dados["NUMERODCTO"]},
          DESCRBANCO{dados["DESCRBANCO"]},
          CONCILLCTOCTB{dados["CONCILLCTOCTB"]},
          NATURLCTO{dados["NATURLCTO"]},
          VALORLCTO{dados["VALORLCTO"]} {}

    TField CODIGOEMPRESA, CODIGOESTAB, CONTACTB;
    TField DATALCTOBANC, NUMERODCTO, DESCRBANCO;
    TField CONCILLCTOCTB, NATURLCTO, VALORLCTO;
};

/// As a bank writes it: what raises the balance is a credit, whatever the account's nature.
std::string ComSinal(double valor, bool credito) { return FormatarValor(std::abs(valor)) + (credito ? " C" : " D"); }
std::string SaldoComSinal(double saldo) { return ComSinal(saldo, !EhNegativo(saldo)); }

/// A classification that starts with no digit counts as the first group, and one that starts with 0 as a debit group.
int NaturezaDaConta(TCodigo empresa, const std::string& classif) {
    const int natureza = BuscarNaturezaGrupoCtb(empresa, std::to_string(StrToIntDef(Copy(classif, 1, 1), 1)));
    return natureza == ntCredora ? ntCredora : ntDevedora;
}

/// Balances mean nothing when only the reconciled or only the other lines are listed.
bool ComSaldos(const TnpqPowerParam& params) {
    return params.GetValues("pLancamentosConciliados") == "1;0" || params.GetValues("pLancamentosConciliados") == " ";
}

class TExtrato {
public:
    // Every part is built from the arguments, none from another member.
    explicit TExtrato(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FDados{report.MainDataSet()},
          FLinha{report.MainDataSet()},
          FDuasColunas{report.GetParams().Flag("pTipoValores", true)},
          FComSaldos{ComSaldos(report.GetParams())},
          R1{report.GetParams()["R1"]},
          R2{report.GetParams()["R2"]},
          R3{report.GetParams()["R3"]},
          R4{report.GetParams()["R4"]},
          R5{report.GetParams()["R5"]},
          R6{report.GetParams()["R6"]},
          R7{report.GetParams()["R7"]},
          FVariaveis{report.GetParams(), {{"R", 7}}},
          FCabecalho{report, CabecalhoSimples(report.GetParams().Texto("pCodigoEstab"))},
          FProgresso{report, static_cast<std::size_t>(report.QtdLinhasPrincipal())},
          FContinuacao{report, {{scContinuacao, {"C1"}}}} {
        const char* saldo = FComSaldos ? "Saldo" : "";
        FParams.SetValues("pColuna1", FDuasColunas ? "Débito" : "Valor");
        FParams.SetValues("pColuna2", FDuasColunas ? "Crédito" : saldo);
        FParams.SetValues("pColuna3", FDuasColunas ? saldo : " ");
    }

    void Imprimir() {
        // The query reads the lines of the period, and would pass over one whose date is none, with the balances or without.
        ConferirDatasGravadas("CONCBANCLCTO", "DATALCTOBANC");
        const TEventos eventos{FReport, {.inicioPagina = [this] { FContinuacao.Repetir(); }}};
        for (FDados.First(); !FDados.Eof();) {
            FCabecalho.Executar(FLinha.CODIGOEMPRESA.AsInteger());
            const TPlanoContas plano{FLinha.CODIGOEMPRESA.AsInteger()};
            for (const TQuebra empresa{FDados, {FLinha.CODIGOEMPRESA}}; empresa.Continua();) ImprimirConta(plano);
        }
    }

private:
    void ImprimirConta(const TPlanoContas& plano) {
        const auto codigo = FLinha.CONTACTB.AsString();
        const auto* conta = plano.Procurar(FLinha.CONTACTB.AsInteger());
        FNatureza = conta ? NaturezaDaConta(FLinha.CODIGOEMPRESA.AsInteger(), conta->classif) : ntDevedora;
        const auto titulo = "Conta: " + (conta ? conta->classif + Espacos(5) + codigo + Espacos(2) + conta->descricao : codigo);
        R1.SetValue(titulo);
        if (std::exchange(FOutraConta, true)) FReport.RepPrintSection(scSeparador);
        FContinuacao.Fechar();  // a page that the heading starts goes on with no account
        ManterJuntas(FReport, {{scConta}, {scLinha}});
        FReport.RepPrintSection(scConta);
        FContinuacao.Abrir(0, {titulo + "   Filial: " + FLinha.CODIGOESTAB.AsString()});
        if (FComSaldos) ImprimirSaldoAnterior();

        const TQuebra daConta{FDados, {FLinha.CODIGOEMPRESA, FLinha.CODIGOESTAB, FLinha.CONTACTB}};
        while (daConta.Continua()) {
            const TData dia = FLinha.DATALCTOBANC.AsDate();
            PreencherLancamento();
            FProgresso.Avancar();
            FDados.Next();
            if (FComSaldos && (!daConta.Continua() || FLinha.DATALCTOBANC.AsDate() != dia)) PreencherSaldoDoDia();
            FReport.RepPrintSection(scLinha);
        }
        FContinuacao.Fechar();
    }

    void ImprimirSaldoAnterior() {
        const TData inicio = FLinha.DATALCTOBANC.AsDate();
        const auto somas = ExecutarSQL(SQLSaldoAnterior(),
                                       {FLinha.CODIGOEMPRESA.Value(), FLinha.CODIGOESTAB.Value(), FLinha.CONTACTB.Value(), inicio});
        FSaldo = RoundValor(somas["SALDO"].AsFloat() * FNatureza);

        FVariaveis.Limpar();
        R1.SetAsDate(inicio - 1);
        R2.SetValue("Saldo Anterior...");
        if (FDuasColunas)
            ColunaDoLado(EhNegativo(FSaldo) ? -FNatureza : FNatureza).SetValue(FormatValorCtb(FSaldo));
        else
            R5.SetValue(SaldoComSinal(FSaldo));
        FReport.RepPrintSection(scLinha);
    }

    void PreencherLancamento() {
        const int lado = static_cast<int>(FLinha.NATURLCTO.AsInteger());
        const double valor = FLinha.VALORLCTO.AsFloat();
        FVariaveis.Limpar();
        R1.SetAsDate(FLinha.DATALCTOBANC.AsDate());
        R2.SetValue(FLinha.DESCRBANCO.AsString());
        if (Trim(FLinha.NUMERODCTO.AsString()) != "0") R3.SetValue(FLinha.NUMERODCTO.AsString());
        R6.SetValue(FLinha.CONCILLCTOCTB.AsInteger() == 1 ? "Sim" : "Não");
        if (lado != ntDevedora && lado != ntCredora) return;

        FSaldo += lado * FNatureza * valor;
        if (FDuasColunas)
            ColunaDoLado(lado).SetValue(FormatValorCtb(valor));
        else
            R4.SetValue(ComSinal(valor, lado == FNatureza));
    }

    void PreencherSaldoDoDia() {
        if (FDuasColunas)
            R7.SetValue(FormatValorCtb(RoundValor(FSaldo)));
        else
            R5.SetValue(SaldoComSinal(FSaldo));
    }

    TnpqParamItem& ColunaDoLado(int lado) { return lado == ntDevedora ? R4 : R5; }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    TnClientDataSet& FDados;
    const TMapExtrato FLinha;
    const bool FDuasColunas;
    const bool FComSaldos;
    TnpqParamItem &R1, &R2, &R3, &R4;
    TnpqParamItem &R5, &R6, &R7;
    const TVariaveisLinha FVariaveis;
    TnCabecalhoRelatorio FCabecalho;
    TProgresso FProgresso;
    /// A separator precedes every account but the first.
    bool FOutraConta = false;

    // Of the account being printed.
    int FNatureza = ntDevedora;
    double FSaldo = 0;
    /// The heading of the account whose lines are printing, with its branch.
    TContinuacao FContinuacao;
};

class TrlBankEntryStatement final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.18.0]"; }

    void ImprimirInterno() override { TExtrato{Report()}.Imprimir(); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlBankEntryStatement)
