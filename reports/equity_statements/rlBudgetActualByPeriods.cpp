// One company's budget against its actual figures, accounting or managerial: accounts down, and a group of columns per month.
#include <algorithm>

#include "frame/captions.h"
#include "frame/events.h"
#include "frame/layout.h"
#include "frame/provider.h"
#include "frame/registration.h"
#include "frame/request_limits.h"
#include "host/classification.h"
#include "host/sql.h"
#include "matrix.h"

namespace {

constexpr int LarguraClassificacao = 250;
constexpr int LarguraFiguras = LarguraPaisagem - LarguraClassificacao;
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
        RecusarMesesDemais();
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

        const auto plano = LerPlano(Params(), periodos);
        if (!ImprimirMatriz(Report(), plano, AjustarLarguras, contas, {}, ImprimirContas(contas)))
            AvisarColunasEstreitas(Report(), empresa);
    }

private:
    /// Every month of the budget's period takes a column for each figure listed, and every column at least one character.
    void RecusarMesesDemais() const {
        const TData inicial = Params().Data("pDataInicialOrcado"), final = Params().Data("pDataFinalOrcado");
        if (inicial.IsZero() || final.IsZero() || final < inicial) return;
        const auto listadas = std::ranges::count_if(Figuras, [&](const TFigura& figura) { return Params().Flag(figura.opcao); });
        const long long figuras = std::max<long long>(1, listadas);
        constexpr int colunas = (LarguraPaisagem - LarguraClassificacao) / LarguraDeUmAlgarismo;
        RecusarAlemDe(MonthsBetween(inicial, final), colunas / figuras, "meses",
                      std::to_string(colunas) + " colunas de " + std::to_string(figuras) + (figuras == 1 ? " valor" : " valores") +
                          " por mês");
    }

    /// The months share what the text leaves. Only a part of the rounding is made up, so the matrix may miss its full width.
    static void AjustarLarguras(TPlanoMatriz& plano) {
        plano.grupos.front().SetLarguraColunas(LarguraClassificacao);
        const int figuras = plano.QtdColunas() - 1;
        if (figuras == 0) return;

        const int largura = RepartirLargura(LarguraFiguras, figuras);
        for (auto& grupo : plano.grupos)
            if (!grupo.caption.empty()) grupo.SetLarguraColunas(largura);
        const int sobra = LarguraFiguras - largura * figuras;
        plano.grupos.back().SetLarguraColunas(largura + DividirArredondando(sobra, static_cast<int>(plano.grupos.size())));
    }

    /// A group of accounts may start a page of its own.
    std::function<void(TGerenteDemonstrativo&)> ImprimirContas(TnClientDataSet& contas) const {
        return [this, &contas](TGerenteDemonstrativo& gerente) {
            const bool paginaPorGrupo = Params().Flag("pQuebraPaginaGrupoConta");
            const auto grupoDaConta = [classif = contas["CLASSIFCONTA"]] { return Trim(PegarGrupoClassif(classif.AsString())); };
            gerente.ImprimirCabecalho();
            for (contas.First(); !contas.Eof();) {
                for (const auto grupo = grupoDaConta(); !contas.Eof() && grupoDaConta() == grupo; contas.Next())
                    gerente.ImprimirItem();
                if (paginaPorGrupo && !contas.Eof()) Report().SetCSLIsPageEnd();
            }
        };
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlBudgetActualByPeriods)
