// The rural producer's cash book: month by month, whole, as one partner's share or by property, and on request with each month's
// trial balance.
#include <vector>

#include "cash_days.h"
#include "frame/events.h"
#include "frame/federal_number.h"
#include "frame/form.h"
#include "frame/options.h"
#include "frame/registration.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

// The values of pBasePerc. Any other takes the amounts as they stand.
constexpr std::string_view BaseSocio = "1";
constexpr std::string_view BaseImovel = "2";

constexpr int RecuoContrapartida = 9;

/// What the month's trial balance is always asked for.
constexpr std::pair<const char*, const char*> OpcoesDoBalancete[]{
    {"pQuebraGrupo", "0"},       {"pImpSintetica", "0"},   {"pPularLinha", "1"},      {"pImpSaldoZero", "0"},
    {"pRelacionarFiliais", "0"}, {"pIncluiCodReduz", "1"}, {"pIncluiClassif", "1"},   {"pTotalEmBaixo", "0"},
    {"pInclLivroFol", "1"},      {"pFrenteVerso", "1"},    {"pImpFolhaInicial", "1"}, {"pAssinCont", "0"},
    {"pCodigoCont", ""},         {"pAssinSocio", "3"},     {"pTamanhoBanda", "16"},   {"pDetalharCliFornec", "0"},
    {"pUltMovim", "0"}};

struct TSocio {
    std::string nome;
    /// "CPF: " and the number as it is stored.
    std::string inscricao;
    double percentual = 0;
};

std::optional<TSocio> LerSocio(TCodigo empresa, TCodigo codigo) {
    const auto socio = ExecutarSQL(R"(
        select NOMESOCIO, TIPOINSCR, INSCRFEDERAL, PERCENTCOTAS from SOCIO
        where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOSOCIO = :pCodigoSocio)",
                                   {empresa, codigo});
    if (socio.IsEmpty()) return std::nullopt;
    const auto tipo = TipoDaInscricao(socio["TIPOINSCR"].AsInteger());
    return TSocio{socio["NOMESOCIO"].AsString(), tipo ? SiglaDaInscricao(*tipo) + ": " + socio["INSCRFEDERAL"].AsString() : "",
                  socio["PERCENTCOTAS"].AsFloat()};
}

TOpcoesCabecalho OpcoesCabecalho(const TnpqPowerParam& params) {
    auto opcoes = LerCabecalhoCaixa(params, scCabecalho);
    opcoes.livroFolha = opcoes.impressaoIndividual = opcoes.frenteVerso = opcoes.folhaInicial = true;
    return opcoes;
}

/// The months of the period, the first and the last cut to it.
std::vector<TPeriodo> MesesDoPeriodo(TPeriodo periodo) {
    auto linhas = GerarDataPeriodo(periodo);
    const auto inicio = linhas["DataInicial"], fim = linhas["DataFinal"];
    std::vector<TPeriodo> meses;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) meses.push_back({inicio.AsDate(), fim.AsDate()});
    return meses;
}

class TCaixaRural {
public:
    explicit TCaixaRural(TnrwReport& report)
        : TCaixaRural{report, report.GetParams().Texto("pBasePerc"), FlagEstrito(report.GetParams(), "pTotalizacaoMensal"),
                      MesesDoPeriodo(PeriodoEstrito(report.GetParams()))} {}

    void ImprimirEmpresa(const TEmpresa& empresa) {
        std::vector<TTrechoCaixa> meses;
        for (const auto& mes : FMeses) meses.push_back({.periodo = mes});
        if (meses.empty() || !FDias.IniciarEmpresa(empresa, meses)) return;
        const auto socio = FBase == BaseSocio ? LerSocio(empresa.codigo, FParams.Codigo("pCodigoSocio")) : std::nullopt;
        if (FBase == BaseSocio && !socio) return;

        FCabecalho.Executar(empresa.codigo);
        FParams.SetValues("pNomeSocio", socio ? socio->nome : "");
        FParams.SetValues("pCNPJ", socio ? socio->inscricao : "");
        for (const auto& mes : FMeses) {
            ExibirPeriodo(FParams, mes);
            const bool impresso = FDias.Imprimir({mes, socio ? socio->percentual : 100});
            if (impresso && FTotalizacaoMes) ImprimirBalanceteMensal(empresa, mes, socio);
        }
        FReport.SetCSLIsPageEnd();
    }

private:
    // Every part is built from the arguments, none from another member. The filter is told of at the end of the first month.
    TCaixaRural(TnrwReport& report, const std::string& base, bool totalizacaoMes, const std::vector<TPeriodo>& meses)
        : FReport{report},
          FParams{report.GetParams()},
          FBase{base},
          FTotalizacaoMes{totalizacaoMes},
          FMeses{meses},
          FDias{report,
                {.ordem = TOrdemCaixa::ImovelEConta,
                 .porImovel = base == BaseImovel,
                 .recuoContrapartida = base == BaseSocio ? 0 : RecuoContrapartida,
                 .descreveSinteticas = true,
                 .balancetePorTrecho = totalizacaoMes},
                meses.empty() ? TData{} : meses.front().final},
          FCabecalho{report, OpcoesCabecalho(report.GetParams())},
          FEventos{report, {.inicioPagina = [this] {
                       FCabecalho.ImpressaoCabecalho();
                       FDias.AposCabecalho();
                   }}} {}

    // Its sheets are this book's, so the numbering goes there and comes back.
    void ImprimirBalanceteMensal(const TEmpresa& empresa, TPeriodo mes, const std::optional<TSocio>& socio) {
        const auto modulo = CriarDMNovo<TnDMReport>("rrTrialMovements");
        auto& params = modulo->GetParams();
        for (const auto& [nome, valor] : OpcoesDoBalancete) params.SetValues(nome, valor);
        ExibirPeriodo(params, mes);
        params.SetValues("pCodigoEmpresa", empresa.codigo);
        params.SetValues("pCodigoEstab", empresa.filiais);
        params.SetValues("pCodigoMoeda", FParams.Codigo("pCodigoMoeda"));
        params.SetValues("pImpNivel", FParams.Texto("pNivel"));
        params.SetValues("pPercentualCotas", socio ? FloatToStr(socio->percentual) : "");
        params.SetValues("pNumeroLivro", FCabecalho.NumeroLivro());
        params.SetValues("pNumeroFolha", FCabecalho.FolhaAtual());

        FReport.RepInterno(*modulo);
        FCabecalho.SetNumeroLivro(InteiroEstrito(params, "pNumeroLivro"));
        FCabecalho.SetFolhaAtual(InteiroEstrito(params, "pNumeroFolha"));
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const std::string FBase;
    const bool FTotalizacaoMes;
    const std::vector<TPeriodo> FMeses;
    TDiasCaixa FDias;
    TnCabecalhoRelatorio FCabecalho;
    // Last: it prints the header above, and names a day that goes on, whenever a page starts, from the moment it is built.
    TEventos FEventos;
};

class TrlRuralCashBook final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.16.0]"; }

    void DoParamChange(TnpqParamItem& param) override {
        if (param.Is("pTotalizacaoMensal"))
            Report().EdFindFieldControl("pNivel").Enabled = ControleLigado(Report(), "pTotalizacaoMensal");
        if (param.Is("pBasePerc"))
            ExigirControles(Report(), {"pCodigoSocio"}, Report().EdFindFieldControl("pBasePerc").GetAsString() == BaseSocio);
    }

    void ImprimirInterno() override {
        const auto empresas = ListarEmpresas(Report());
        if (empresas.empty()) return;
        TCaixaRural caixa{Report()};
        for (const auto& empresa : empresas) caixa.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlRuralCashBook)
