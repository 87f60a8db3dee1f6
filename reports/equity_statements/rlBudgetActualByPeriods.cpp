// One company's budget against its actual figures, accounting or managerial: accounts down, and a group of columns per month.
#include <algorithm>

#include "frame/captions.h"
#include "frame/events.h"
#include "frame/layout.h"
#include "frame/provider.h"
#include "frame/registration.h"
#include "host/classification.h"
#include "host/sql.h"
#include "matrix.h"

namespace {

constexpr int LarguraClassificacao = 250;
/// The value of pTipoRelatorio for the cost centres' budget; any other means the accounting one.
constexpr int trGerencial = 0;

/// A figure that each month may show, and the option that asks for it.
struct TFigura {
    std::string_view caption;
    std::string_view opcao;
};
constexpr TFigura Figuras[] = {{"orçado", "pListarOrcado"},
                               {"realizado", "pListarRealizado"},
                               {"saldo", "pListarSaldo"},
                               {"% realizado", "pListarPercentSaldo"}};

/// The case of the letters A to Z does not count; that of accented ones does.
bool ColunaListada(const TnpqPowerParam& params, std::string caption) {
    for (char& letra : caption)
        if (letra >= 'A' && letra <= 'Z') letra += 'a' - 'A';
    const auto* figura = std::ranges::find(Figuras, caption, &TFigura::caption);
    return figura != std::end(Figuras) && params.Flag(figura->opcao);
}

TPlanoMatriz LerPlano(const TnpqPowerParam& params, TnClientDataSet& periodos) {
    const TField mes = periodos["MES"], caption = periodos["DESCRICAOCAMPO"], campo = periodos["ORDEM"];
    TPlanoMatriz plano{"Classificação", "ClassifDescricao"};
    for (periodos.First(); !periodos.Eof(); periodos.Next()) {
        auto& grupo = plano.ContinuarGrupo(mes.AsString());
        if (ColunaListada(params, caption.AsString())) grupo.colunas.push_back({caption.AsString(), campo.AsString()});
    }
    return plano;
}

TProvedor CriarProvedor(const TnpqPowerParam& params) {
    const bool gerencial = params.Inteiro("pTipoRelatorio") == trGerencial;
    TProvedor provedor{gerencial ? "TnCtbDPConsultaOrcamentoGerencial" : "TnCtbDPConsultaOrcamentoContabil"};
    provedor.Repassar(params, {"pCodigoEmpresa", "pCodigoEstab", "pDataInicialOrcado", "pDataFinalOrcado", "pDataInicialRealizado",
                               "pDataFinalRealizado", "pTipoOrcamento", "pImprimirTipoConta", "pListarValorAcumulado",
                               "pImprimirContaZerada", "pListarClassifConta", "pGrupoContaContabil", "pCodigoMoeda"});
    if (gerencial) provedor.Repassar(params, {"pGrupoCentroCusto", "pCodigoIdioma"});
    return provedor;
}

class TrlBudgetActualByPeriods final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 18.11.0.0]"; }

    void ImprimirInterno() override {
        RepObjCaption(Report(), "EtiquetaTitulo", "Orçado x Realizado em Períodos");
        const auto cadastro = ExecutarSQL("select CODIGOEMPRESA, NOMEEMPRESA from EMPRESA where CODIGOEMPRESA = :pCodigoEmpresa",
                                          {Params().Codigo("pCodigoEmpresa")});
        if (cadastro.IsEmpty()) return;
        const auto empresa = EmpresaDaLinha(cadastro);

        auto provedor = CriarProvedor(Params());
        if (!LerEmMoeda(Report(), empresa, [&] { provedor.Processar(); })) return;
        auto& periodos = provedor.Resultado("CdsPeriodos");
        auto& contas = provedor.Resultado();
        if (periodos.IsEmpty() && contas.IsEmpty()) return;

        ExibirMoeda(Params());
        TnCabecalhoRelatorio cabecalho{Report(), {.folhaInicial = false, .sections = {scCabecalho, scCabecalho}}};
        const TEventos eventos{Report(), cabecalho, LimitarCorpoDaMatriz(Report())};
        cabecalho.Executar(empresa.codigo);

        auto plano = LerPlano(Params(), periodos);
        AjustarLarguras(plano, empresa);
        ImprimirMatriz(plano, contas);
    }

private:
    /// The months share what the text leaves. Only a part of the rounding is made up, so the matrix may miss its full width.
    void AjustarLarguras(TPlanoMatriz& plano, const TEmpresa& empresa) const {
        plano.grupos.front().SetLarguraColunas(LarguraClassificacao);
        const int figuras = plano.QtdColunas() - 1;
        if (figuras == 0) return;

        constexpr int disponivel = LarguraPaisagem - LarguraClassificacao;
        const int largura = RepartirLargura(Report(), empresa, disponivel, figuras);
        for (auto& grupo : plano.grupos)
            if (!grupo.caption.empty()) grupo.SetLarguraColunas(largura);
        const int sobra = disponivel - largura * figuras;
        plano.grupos.back().SetLarguraColunas(largura + DividirArredondando(sobra, static_cast<int>(plano.grupos.size())));
    }

    void ImprimirMatriz(const TPlanoMatriz& plano, TnClientDataSet& contas) const {
        const bool paginaPorGrupo = Params().Flag("pQuebraPaginaGrupoConta");
        const auto grupoDaConta = [classif = contas["CLASSIFCONTA"]] { return Trim(PegarGrupoClassif(classif.AsString())); };

        TGerenteDemonstrativo gerente{Report(), plano, contas};
        gerente.ImprimirCabecalho();
        for (contas.First(); !contas.Eof();) {
            for (const auto grupo = grupoDaConta(); !contas.Eof() && grupoDaConta() == grupo; contas.Next()) gerente.ImprimirItem();
            if (paginaPorGrupo && !contas.Eof()) Report().SetCSLIsPageEnd();
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlBudgetActualByPeriods)
