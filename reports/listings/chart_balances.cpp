/*
 * Runs a provider for one company after another and prints the resulting chart of accounts with
 * header, lines and signatures. A single TPlanoComSaldos serves the whole report: it reads the
 * options once, and its header and event handlers stay in place between companies. For each
 * company the rows are sorted, narrowed and copied into a vector, so that a title can look ahead
 * at the lines below it. The dataset cursor then moves in step with the vector's index. Values
 * travel to the layout through the parameters R1 to R8, which must be set before their band
 * prints.
 */
#include "chart_balances.h"

#include <array>
#include <span>
#include <vector>

#include "frame/account_text.h"
#include "frame/amounts.h"
#include "frame/balances.h"
#include "frame/captions.h"
#include "frame/closing.h"
#include "frame/events.h"
#include "frame/layout.h"
#include "frame/options.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/provider.h"
#include "host/accounting.h"
#include "host/format.h"
#include "listing.h"

namespace {

enum TSection : int {
    scConta = 8,
    scLinhaEmBranco = 9,
    scAssinaturas = 10,
    scCabecalho = 11,
    scTitulos = 12,
    scMaisAssinaturas = 13,
};

TOpcoesCabecalho LerCabecalho(const TnpqPowerParam& params) {
    auto opcoes = LerCabecalhoDoPlano(params, scCabecalho, scTitulos);
    opcoes.codigoEstab = params.Texto("pCodigoEstab");
    return opcoes;
}

// The strict reading of pAssinCont replaces what MontarParamsAssinaturas put in assinContador, so
// it has to come after that call.
TRecParams LerAssinaturasEstritas(const TnpqPowerParam& params) {
    auto assinaturas = MontarParamsAssinaturas(params, {scAssinaturas, scMaisAssinaturas});
    assinaturas.assinContador = FlagEstrito(params, "pAssinCont");
    return assinaturas;
}

class TPlanoComSaldos {
public:
    // Every part is built from the arguments, none from another member.
    TPlanoComSaldos(TnrwReport& report, TValoresDoPlano valores)
        : FReport{report},
          FValores{valores},
          FParams{report.GetParams()},
          FPeriodo{LerPeriodo(report.GetParams())},
          FAssinaturas{LerAssinaturasEstritas(report.GetParams())},
          FOmitirZeradas{report.GetParams().Inteiro("pImpSaldoZero") == 0},
          FUltMovim{FlagEstrito(report.GetParams(), "pUltMovim")},
          FSoSinteticas{FlagEstrito(report.GetParams(), "pImpSintetica")},
          FQuebraGrupo{FlagEstrito(report.GetParams(), "pQuebraGrupo")},
          FPularLinha{FlagEstrito(report.GetParams(), "pPularLinha")},
          FSaldoAtual{report.GetParams(), "R7", "pParentD"},
          FCabecalho{report, LerCabecalho(report.GetParams())},
          FEntrelinhas{report, {.sections = {scConta}, .avisarSeVazio = true}},
          FProvedor{ProvedorSaldos, {{"pListarContasMovimentoZero", "1"}}},
          FEventos{report, FCabecalho} {
        // Clearing comes first because later code does not write all of these variables: R5 and R6
        // are set only for SaldoEMovimento, and R8 only just below. Cleared after that line, R8
        // could lose its heading.
        TVariaveisLinha{FParams, {{"R", 8}}}.Limpar();
        if (FUltMovim) FParams.SetValues("R8", "Últ.Mov.");
        FProvedor.Repassar(FParams, {"pCodigoEstab", "pDataInicial", "pDataFinal", "pClassifConta"});
        AvisarFiltrosAtivos(report, FPeriodo.final);
    }

    // The provider's result is replaced for each company, so nothing read from it may be kept for
    // the next one. A company with no rows left returns before the header and therefore gets no
    // signatures either.
    void ImprimirEmpresa(const TEmpresa& empresa) {
        VerificarDiferencasLcto(empresa.codigo, FReport);
        FProvedor.Processar({{"pCodigoEmpresa", empresa.codigo}});
        auto& saldos = FProvedor.Resultado();
        // The order matters to what follows: the look-ahead expects a title directly before its
        // accounts, and the group break expects the rows of a group to be adjacent.
        saldos.SetIndexFieldNames("ClassifConta");
        // Taken before ImprimirSinteticas works on the rows, so that TemSaldoOuMovimento judges an
        // account against the whole chart. When zero balances print, the test is never reached and
        // an empty dataset is enough.
        auto planoInteiro = FOmitirZeradas ? CloneCDS(saldos) : TnClientDataSet{};
        if (FSoSinteticas) ImprimirSinteticas(saldos);
        if (saldos.IsEmpty()) return;

        FCabecalho.Executar(empresa.codigo);
        ImprimirContas(empresa.codigo, saldos, planoInteiro);
        ImprimeAssinaturas(FReport, FAssinaturas, empresa);
    }

private:
    /// Cancelling ends these rows only.
    void ImprimirContas(TCodigo empresa, TnClientDataSet& saldos, TnClientDataSet& planoInteiro) {
        const TMapSaldo linha{saldos};
        std::vector<TSaldo> contas;
        // The mapping reads whatever row is current, so one TMapSaldo serves the entire pass.
        for (saldos.First(); !saldos.Eof(); saldos.Next()) contas.push_back(linha.Ler());
        // The same test decides whether a row prints and which rows the look-ahead counts. If the
        // two differed, room would be reserved for lines that never appear.
        const auto imprime = [&](const TSaldo& saldo) { return !FOmitirZeradas || TemSaldoOuMovimento(saldo, planoInteiro); };
        TMudanca grupo;
        saldos.First();
        for (std::size_t indice = 0; indice < contas.size(); ++indice, saldos.Next()) {
            const auto& saldo = contas[indice];
            const bool imprimir = imprime(saldo);
            if (imprimir) {
                // Mudou is asked only about rows that print, so a group left out entirely ends no
                // page. With groups 1, 2 and 3 where all of 2 is omitted, passing from 1 to 3 ends
                // one page, not two.
                if (FQuebraGrupo && grupo.Mudou(Trim(PegarGrupoClassif(saldo.classif)))) FReport.SetCSLIsPageEnd();
                ImprimirConta(empresa, saldo,
                              LinhasEBrancasDoTitulo(std::span<const TSaldo>{contas}.subspan(indice), imprime,
                                                     BrancaAntesDosTitulos(FPularLinha)));
            }
            // InformarProgresso stands on the left so that omitted rows also advance the progress.
            // Its result ends the loop only on a row that printed.
            if (InformarProgresso(FReport, saldos) && imprimir) return;
        }
    }

    void ImprimirConta(TCodigo empresa, const TSaldo& saldo, TLinhasJuntas juntas) {
        FParams.SetValues("R1", saldo.conta);
        FParams.SetValues("R2", saldo.Sintetica() ? "S" : "");
        FParams.SetValues("R3", saldo.classif + AposClassificacao + saldo.descricao);
        FParams.SetValues("R4", UltimoMovimento(empresa, saldo));
        if (FValores == TValoresDoPlano::SaldoEMovimento) {
            FParams.SetValues("R5", FormatValorCtb(saldo.debito));
            FParams.SetValues("R6", FormatValorCtb(saldo.credito));
        }
        FSaldoAtual.Escrever(saldo.saldoAtual);
        if (BrancaAntesDosTitulos(FPularLinha)(saldo, nullptr)) FReport.RepPrintSection(scLinhaEmBranco);
        ManterTituloJunto(FReport, {scConta, scLinhaEmBranco}, juntas);
        FReport.RepPrintSection(scConta);
    }

    // The date is looked up only when the column was asked for and the account has a debit or
    // credit in its balance row, which spares a lookup for the others. An account without a date
    // found shows an empty text.
    std::string UltimoMovimento(TCodigo empresa, const TSaldo& saldo) const {
        if (!FUltMovim || !saldo.TemDebitoOuCredito()) return {};
        const auto data =
            DataUltimoMovimento(saldo, {.empresa = empresa, .periodo = FPeriodo, .filiais = FParams.Texto("pCodigoEstab")});
        return data ? DateToStr(*data) : "";
    }

    TnrwReport& FReport;
    const TValoresDoPlano FValores;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    const TRecParams FAssinaturas;
    const bool FOmitirZeradas;
    const bool FUltMovim;
    const bool FSoSinteticas;
    const bool FQuebraGrupo;
    const bool FPularLinha;
    const TColunaValor FSaldoAtual;

    TnCabecalhoRelatorio FCabecalho;
    const TEntrelinhas FEntrelinhas;
    TProvedor FProvedor;
    // Last: its handlers reach the members above from the moment it is built.
    const TEventos FEventos;
};

}  // namespace

// With no companies it returns before the object exists, so no provider, header or event handler
// is set up.
void ImprimirPlanoComSaldos(TnrwReport& report, TValoresDoPlano valores) {
    const auto empresas = EmpresasDoRelatorio(report);
    if (empresas.empty()) return;
    TPlanoComSaldos plano{report, valores};
    for (const auto& empresa : empresas) plano.ImprimirEmpresa(empresa);
}
