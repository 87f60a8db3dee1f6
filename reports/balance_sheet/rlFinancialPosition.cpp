// The balance sheet of each company or branch at a date, in one of nine models, perhaps beside the previous balance sheet.
#include "company_sheet.h"
#include "frame/account_roles.h"
#include "frame/form.h"
#include "frame/options.h"
#include "frame/registration.h"
#include "host/format.h"
#include "host/sql.h"
#include "identification.h"

namespace {

/// The SITUACAO of a fiscal year whose statements were drawn up again.
constexpr int ExercicioReelaborado = 4;

/// The date lies in such a year, and its month has a restatement entry.
bool PeriodoReelaborado(TCodigo empresa, TData data) {
    const auto situacao =
        PegarValorCampo("STATUSEXERCSOCIALCTB", "SITUACAO",
                        "CODIGOEMPRESA = :pCodigoEmpresa and DATAINICIAL <= :pData and (DATAFINAL >= :pData or DATAFINAL is null)",
                        {empresa, data});
    return situacao.AsInteger() == ExercicioReelaborado &&
           PegarQtdRegistro("LCTOCTB", "CHAVELCTOCTB",
                            "CODIGOEMPRESA = :pCodigoEmpresa and DATALCTOCTB between :pDe and :pAte and CODIGOORIGLCTOCTB = 'AA'",
                            {empresa, data.InicioDoMes(), data.FimDoMes()}) > 0;
}

/// A column of the sheet: a date, and the provider of the balances at it.
struct TColuna {
    TColuna(const TnpqPowerParam& params, TData dataSaldo) : data{dataSaldo}, provedor{CriarProvedorBalanco(params, dataSaldo)} {}

    std::string Titulo() const { return "Saldo em " + DateToStr(data); }

    TData data;
    TProvedor provedor;
};

std::optional<TColuna> ColunaAnterior(const TnpqPowerParam& params, const TModelo& modelo) {
    if (!modelo.comparativo || !params.Flag("pInclPeriodoAnt")) return std::nullopt;
    const auto data = params.Data("pDataBalancoAnt");
    if (data.IsZero() || data >= params.Data("pDataFinal"))
        throw EErro{"A Data Base para Balanço Anterior deve ser inferior a Data Base para o Balanço!"};
    return TColuna{params, data};
}

class TBalanco {
public:
    explicit TBalanco(TnrwReport& report) : TBalanco{report, ModeloBalanco(report.GetParams().Inteiro("pModeloBalanco", 1))} {}

    /// False when the user stopped a provider, which ends the run.
    bool ImprimirEmpresa(const TEmpresa& empresa) {
        // The sheet's date decides the currency of both columns, so that the earlier one is not left in the other currency when
        // the company began or ceased to keep its books in that one between the two dates.
        TCodigo moeda = 0;
        const auto decidir = [&] {
            moeda = MoedaDosValores(FParams, empresa.codigo, empresa.filiais, {TData{1, 1, 1}, FAtual.data});
        };
        if (!LerEmMoeda(FReport, empresa, decidir)) return true;
        ExibirMoeda(FParams, moeda);
        FPaginas.IniciarEmpresa(empresa);
        EscreverTitulosDasColunas(empresa.codigo);

        const auto contaPatrimonio = FModelo.SeparaPatrimonio() ? ContaDoPapel(empresa.codigo, pcPatrimonio) : std::nullopt;
        if (FModelo.SeparaPatrimonio() && !contaPatrimonio) {
            AvisarEmpresa(FReport, empresa, "Falta configurar Conta do Patrimônio Líquido!");
            return true;
        }

        bool processado = false;
        const auto processar = [&] {
            const auto processarColuna = [&](TColuna& coluna) {
                return coluna.provedor.ProcessarEmpresa(empresa, {{"pCodigoMoeda", moeda}, {"pGerarMoedaFuncionalEmReais", false}});
            };
            processado = processarColuna(FAtual) && (!FAnterior || processarColuna(*FAnterior));
        };
        if (!LerEmMoeda(FReport, empresa, processar)) return true;
        if (!processado) return false;
        if (!FAtual.provedor.ExisteMovimento() && !(FAnterior && FAnterior->provedor.ExisteMovimento())) return true;
        if (const auto dados = LerDados(empresa, contaPatrimonio)) {
            AvisarResultadoEmAberto(FReport, empresa, FAtual.data, dados->atuais);
            if (FAnterior) AvisarResultadoEmAberto(FReport, empresa, FAnterior->data, dados->anteriores);
            TBalancoEmpresa{FPaginas, FModelo, FAnterior.has_value(), *dados}.Imprimir();
        }
        return true;
    }

private:
    // Every part is built from the arguments, none from another member. The earlier date is refused before the sheet's is read.
    TBalanco(TnrwReport& report, const TModelo& modelo)
        : FReport{report},
          FParams{report.GetParams()},
          FModelo{modelo},
          FAnterior{ColunaAnterior(report.GetParams(), modelo)},
          FAtual{report.GetParams(), DataEstrita(report.GetParams(), "pDataFinal")},
          FPaginas{report,
                   {.grafico = report.GetParams().Flag("pGrafico"),
                    .assinaturas = MontarParamsAssinaturas(report.GetParams(), {scAssinaturas, scOutrasAssinaturas, scFecho})}} {
        ExibirUsuario(FParams);
        ExibirMoeda(FParams);
        MostrarObjetos(report, {"Etiqueta38", "Etiqueta40"}, !FAnterior);
        AvisarFiltrosAtivos(report, FAtual.data);
    }

    /// A sheet with one date uses the right column, which is titled only when it has to say that it was restated.
    void EscreverTitulosDasColunas(TCodigo empresa) {
        const bool reelaborado = PeriodoReelaborado(empresa, FAtual.data);
        const auto atual = FAtual.Titulo() + (reelaborado ? " Reelaborado" : "");
        FParams.SetValues("C1", FAnterior ? atual : "");
        if (FAnterior)
            FParams.SetValues("C2", FAnterior->Titulo() + (PeriodoReelaborado(empresa, FAnterior->data) ? "\r\n Reelaborado" : ""));
        else
            FParams.SetValues("C2", reelaborado ? atual : "");
    }

    /// From the providers' last runs. None when the equity account is not in the chart.
    std::optional<TDadosBalanco> LerDados(const TEmpresa& empresa, std::optional<TCodigo> contaPatrimonio) {
        const TGruposBalanco grupos{empresa.codigo};
        TDadosBalanco dados{.empresa = empresa,
                            .endereco = CarregarEnderecoEstab(FParams, empresa),
                            .grupos = grupos,
                            .filtro = {FParams, empresa.codigo, grupos},
                            .notas = {empresa.codigo, FParams.Texto("pIndiceNotaExplica")}};

        auto& atuais = FAtual.provedor.Resultado();
        auto* anteriores = FAnterior ? &FAnterior->provedor.Resultado() : nullptr;
        if (contaPatrimonio) {
            if (!atuais.Locate("CONTACTB", {*contaPatrimonio})) return std::nullopt;
            const auto classif = atuais["CLASSIFCONTA"].AsString();
            dados.patrimonio.emplace(classif, RetirarPatrimonio(atuais, classif),
                                     anteriores ? RetirarPatrimonio(*anteriores, classif) : TSaldosBalanco{}, dados.filtro,
                                     dados.notas);
        }
        dados.atuais = {atuais, grupos};
        if (anteriores) dados.anteriores = {*anteriores, grupos};
        return dados;
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TModelo FModelo;
    std::optional<TColuna> FAnterior;
    TColuna FAtual;
    TPaginasBalanco FPaginas;
};

class TrlFinancialPosition final : public TRelatorioAssinado<TRelatorioLivroFolha<>> {
public:
    using TRelatorioAssinado::TRelatorioAssinado;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    void ImprimirInterno() override {
        const auto empresas = ListarEmpresas(
            Report(), {.porFilial = Params().Flag("pImpRelCadaFilial"), .livroFolha = &FLivroFolha, .soComMatriz = true});
        if (empresas.empty()) return;
        TBalanco balanco{Report()};
        for (const auto& empresa : empresas)
            if (!balanco.ImprimirEmpresa(empresa)) return;
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlFinancialPosition)
