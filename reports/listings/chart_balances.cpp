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

TRecParams LerAssinaturasEstritas(const TnpqPowerParam& params) {
    auto assinaturas = MontarParamsAssinaturas(params, {scAssinaturas, scMaisAssinaturas});
    assinaturas.assinContador = FlagEstrito(params, "pAssinCont");
    return assinaturas;
}

class TPlanoComSaldos {
public:
    TPlanoComSaldos(TnrwReport& report, TValoresDoPlano valores) : FReport{report}, FValores{valores} {
        TVariaveisLinha{FParams, {{"R", 8}}}.Limpar();
        if (FUltMovim) FParams.SetValues("R8", "Últ.Mov.");
        FProvedor.Repassar(FParams, {"pCodigoEstab", "pDataInicial", "pDataFinal", "pClassifConta"});
        AvisarFiltrosAtivos(report, FPeriodo.final);
    }

    void ImprimirEmpresa(const TEmpresa& empresa) {
        VerificarDiferencasLcto(empresa.codigo, FReport);
        FProvedor.Processar({{"pCodigoEmpresa", empresa.codigo}});
        auto& saldos = FProvedor.Resultado();
        saldos.SetIndexFieldNames("ClassifConta");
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
        for (saldos.First(); !saldos.Eof(); saldos.Next()) contas.push_back(linha.Ler());
        const auto imprime = [&](const TSaldo& saldo) { return !FOmitirZeradas || TemSaldoOuMovimento(saldo, planoInteiro); };
        TMudanca grupo;
        saldos.First();
        for (std::size_t indice = 0; indice < contas.size(); ++indice, saldos.Next()) {
            const auto& saldo = contas[indice];
            const bool imprimir = imprime(saldo);
            if (imprimir) {
                if (FQuebraGrupo && grupo.Mudou(Trim(PegarGrupoClassif(saldo.classif)))) FReport.SetCSLIsPageEnd();
                ImprimirConta(empresa, saldo, LinhasDoTitulo(std::span<const TSaldo>{contas}.subspan(indice), imprime));
            }
            if (InformarProgresso(FReport, saldos) && imprimir) return;
        }
    }

    void ImprimirConta(TCodigo empresa, const TSaldo& saldo, int juntas) {
        FParams.SetValues("R1", saldo.conta);
        FParams.SetValues("R2", saldo.Sintetica() ? "S" : "");
        FParams.SetValues("R3", saldo.classif + AposClassificacao + saldo.descricao);
        FParams.SetValues("R4", UltimoMovimento(empresa, saldo));
        if (FValores == TValoresDoPlano::SaldoEMovimento) {
            FParams.SetValues("R5", FormatValorCtb(saldo.debito));
            FParams.SetValues("R6", FormatValorCtb(saldo.credito));
        }
        FSaldoAtual.Escrever(saldo.saldoAtual);
        if (FPularLinha && saldo.Sintetica()) FReport.RepPrintSection(scLinhaEmBranco);
        ManterTituloJunto(FReport, {scConta, scLinhaEmBranco}, juntas, FPularLinha);
        FReport.RepPrintSection(scConta);
    }

    std::string UltimoMovimento(TCodigo empresa, const TSaldo& saldo) const {
        if (!FUltMovim || !saldo.TemDebitoOuCredito()) return {};
        const auto data =
            DataUltimoMovimento(saldo, {.empresa = empresa, .periodo = FPeriodo, .filiais = FParams.Texto("pCodigoEstab")});
        return data ? DateToStr(*data) : "";
    }

    TnrwReport& FReport;
    const TValoresDoPlano FValores;
    TnpqPowerParam& FParams = FReport.GetParams();
    const TPeriodo FPeriodo = LerPeriodo(FParams);
    const TRecParams FAssinaturas = LerAssinaturasEstritas(FParams);
    const bool FOmitirZeradas = FParams.Inteiro("pImpSaldoZero") == 0;
    const bool FUltMovim = FlagEstrito(FParams, "pUltMovim");
    const bool FSoSinteticas = FlagEstrito(FParams, "pImpSintetica");
    const bool FQuebraGrupo = FlagEstrito(FParams, "pQuebraGrupo");
    const bool FPularLinha = FlagEstrito(FParams, "pPularLinha");
    const TColunaValor FSaldoAtual{FParams, "R7", "pParentD"};

    TnCabecalhoRelatorio FCabecalho{FReport, LerCabecalho(FParams)};
    const TEntrelinhas FEntrelinhas{FReport, {.sections = {scConta}, .avisarSeVazio = true}};
    TProvedor FProvedor{ProvedorSaldos, {{"pListarContasMovimentoZero", "1"}}};
    // Last: its handlers reach the members above from the moment it is built.
    const TEventos FEventos{FReport, FCabecalho};
};

}  // namespace

void ImprimirPlanoComSaldos(TnrwReport& report, TValoresDoPlano valores) {
    const auto empresas = EmpresasDoRelatorio(report);
    if (empresas.empty()) return;
    TPlanoComSaldos plano{report, valores};
    for (const auto& empresa : empresas) plano.ImprimirEmpresa(empresa);
}
