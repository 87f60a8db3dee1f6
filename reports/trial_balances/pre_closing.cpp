/*
 * Prints the trial balance as it would stand after closing the result, with the closing applied to
 * the balances just read. For each company it finds the profit and loss accounts, runs the
 * provider, closes, checks the accounts that receive the result, applies the user's selection and
 * hands the lines to FLinhas. FLinhas calls back into the overrides here for the cells, the date
 * of the last movement and the export row. Those callbacks use FEmpresa and FEncerramento, which
 * therefore must be set for the company before its lines print. The mode chooses the kind of
 * closing, some page options and whether anything is exported.
 */
#include "pre_closing.h"

#include "frame/captions.h"
#include "frame/export.h"
#include "frame/provider.h"
#include "host/format.h"
#include "simulated_closing.h"
#include "trial_amounts.h"
#include "trial_layout.h"
#include "trial_lines.h"

namespace {

// Takes the options of the ordinary trial balance and changes only what differs here; the last two
// changes depend on the mode.
TOpcoesPaginas PaginasDoSimulado(const TnpqPowerParam& params, TEncerrar modo) {
    auto paginas = PaginasDoBalancete(params, LerAssinaturas(params, SectionsAssinaturasBalancete));
    paginas.paginacao.espaco.erase(scTermo);
    paginas.quebraReiniciaZebra = true;
    paginas.paginacao.zebrarAntesDaQuebra = modo == TEncerrar::Periodo;
    if (modo == TEncerrar::Acumulado) paginas.entrelinhas.sections = {scLinha};
    return paginas;
}

TOpcoesLinhas LinhasDoSimulado(const TnpqPowerParam& params) {
    auto filtro = LerFiltroContas(params);
    // Set after the filter is read, so it overrides whatever the report's parameters say.
    filtro.relacionarFiliais = rfNao;
    return {.layout = LayoutSimulado,
            .filtro = filtro,
            .quebrarPelasImpressas = true,
            .estiloTotaisRestantes = fsNormal,
            .exportarTotais = false};
}

// The base is private: the overrides are for FLinhas, which receives this object as its source of
// columns, and not for other callers.
class TBalanceteSimulado : TColunasBalancete {
public:
    // Every part is built from the arguments, none from another member.
    TBalanceteSimulado(TnrwReport& report, TEncerrar modo)
        : FReport{report},
          FModo{modo},
          FParams{report.GetParams()},
          FPeriodo{LerPeriodo(report.GetParams())},
          FUltMovim{report.GetParams().Flag("pUltMovim")},
          FLinhas{report, PaginasDoSimulado(report.GetParams(), modo), *this, LinhasDoSimulado(report.GetParams())},
          FProvedor{ProvedorSaldos, {{"pListarContasMovimentoZero", true}}} {
        ExibirMoeda(FParams);
        ExibirUsuario(FParams);
        PosicionarColunas(report, LayoutSimulado.geometria);
        FProvedor.DefinirPeriodo(FPeriodo);
        FProvedor.Repassar(FParams, {"pCodigoEstab", "pFiltroOrigemLcto", "pCodigoIdioma", "pCodigoMoeda"});
        AvisarFiltrosAtivos(report, FPeriodo.final, FParams.Texto("pFiltroOrigemLcto"));
        // Created only in Periodo mode, and in the body because CamposExportacao reads FUltMovim.
        if (modo == TEncerrar::Periodo) FExportacao.emplace(report, CamposExportacao());
    }

    // Each early return skips this company alone, and the run goes on with the next. Missing
    // profit and loss accounts are reported as an error before anything is read; an empty result
    // is passed over without a message here.
    void ImprimirEmpresa(const TEmpresa& empresa) {
        FEmpresa = empresa.codigo;
        const auto contas = LerContasLucroPrejuizo(FEmpresa);
        if (!contas) {
            AvisarEmpresa(FReport, empresa, "Falta definição das contas Balancete Simulado Lucro e Prejuízo!", TTipoMensagem::Erro);
            return;
        }
        if (!LerEmMoeda(FReport, empresa, [&] { FProvedor.Processar({{"pCodigoEmpresa", FEmpresa}}); })) return;
        if (FProvedor.Resultado().IsEmpty()) return;
        ExibirMoeda(FParams, FEmpresa, empresa.filiais, FPeriodo);

        auto linhas = Encerrar(*contas, FProvedor.Resultado());
        if (!VerificarDestinos(empresa)) return;
        ManterClassificacoes(linhas);
        FLinhas.ImprimirEmpresa(empresa, linhas);
    }

private:
    // The closing first changes the dataset, and the lines are read from it afterwards in printing
    // order. In Periodo mode the result accounts are then closed in those lines, so that step
    // cannot come before LerLinhas. FEncerramento is replaced for each company and kept, since the
    // checks and the printing still ask it about this closing.
    std::vector<TSaldo> Encerrar(TContasLucroPrejuizo contas, TnClientDataSet& saldos) {
        FEncerramento.emplace(FEmpresa, contas, saldos);
        if (FModo == TEncerrar::Periodo)
            FEncerramento->EncerrarResultadoPeriodo();
        else
            FEncerramento->EncerrarResultadoAcumulado();

        saldos.SetIndexFieldNames(OrdemDoBalancete);
        auto linhas = LerLinhas(saldos);
        if (FModo == TEncerrar::Periodo) FEncerramento->EncerrarContasResultado(linhas);
        return linhas;
    }

    /// A result that went nowhere leaves the two sides unequal, so the user is told. False when the company must not print.
    bool VerificarDestinos(const TEmpresa& empresa) const {
        // For account 120 missing from the chart the message reads "A conta 120 do Balancete
        // Simulado não existe no plano e não pode receber o resultado!".
        const auto avisar = [&](TCodigo conta, const char* problema, TTipoMensagem tipo) {
            const auto nome = "A conta " + std::to_string(conta) + " do Balancete Simulado ";
            AvisarEmpresa(FReport, empresa, nome + problema + " e não pode receber o resultado!", tipo);
        };
        if (const auto conta = FEncerramento->DestinoAusente()) avisar(*conta, "não existe no plano", TTipoMensagem::Aviso);
        if (const auto conta = FEncerramento->DestinoSintetico()) avisar(*conta, "é sintética", TTipoMensagem::Erro);
        // Only a synthetic destination stops the company; a missing one gives a warning and the
        // balance still prints.
        return !FEncerramento->DestinoSintetico();
    }

    // Valid only after Encerrar, which creates the object asked here. In Acumulado mode no line
    // counts as closed.
    bool ImprimeEncerrada(const TSaldo& saldo) const {
        return FModo == TEncerrar::Periodo && FEncerramento->EhContaResultado(saldo);
    }

    /// The selection waits until now, since the closing needs every account.
    void ManterClassificacoes(std::vector<TSaldo>& linhas) const {
        const auto classificacoes = FParams.Texto("pClassifConta");
        if (classificacoes.empty()) return;
        // Despite the function's name, the set holds the accounts that stay: a line not found in
        // it is erased.
        auto incluidas = OmitirGruposClassif(FEmpresa, classificacoes);
        std::erase_if(linhas, [&](const TSaldo& linha) { return !incluidas.FindKey({linha.conta}); });
    }

    void PreencherValoresLinha(const TSaldo& saldo) override {
        if (!ImprimeEncerrada(saldo)) return EscreverMontantes(FParams, LayoutSimulado.montantes, saldo);
        // A result account that the closing emptied has each parenthesis inside its column, and its balance a minus sign.
        for (const auto& coluna : LayoutSimulado.montantes) {
            const double valor = saldo.*coluna.montante.valor;
            // The closing balance is recognised by its member pointer, so its place in the layout
            // does not matter.
            const bool saldoAtual = coluna.montante.valor == SaldoAtual.valor;
            FParams.SetValues(coluna.parametro, saldoAtual ? FormatarValor(valor) : FormatValorCtb(valor));
        }
    }

    std::optional<TData> UltimoMovimento(const TSaldo& saldo) override {
        // An account without debits or credits gets no date, which also spares the lookup.
        if (!saldo.TemDebitoOuCredito()) return std::nullopt;
        return DataUltimoMovimento(saldo, {.empresa = FEmpresa,
                                           .periodo = FPeriodo,
                                           .filiais = FParams.Texto("pCodigoEstab"),
                                           .moeda = FParams.Codigo("pCodigoMoeda")});
    }

    TFieldDefs CamposExportacao() const {
        TFieldDefs campos{
            {"CODIGOEMPRESA", TFieldType::Inteiro}, {"CONTACTB", TFieldType::Inteiro}, {"CLASSIFCONTA", TFieldType::Texto, 30}};
        if (FUltMovim) campos.push_back({"ULTIMOMOVIMENTO", TFieldType::Texto, 10});
        AcrescentarCampos(campos, LayoutSimulado.montantes);
        return campos;
    }

    void GravarLinhaExportacao(const TSaldo& saldo) override {
        // Without an export, as in Acumulado mode, the call does nothing.
        if (!FExportacao) return;
        TValores linha{FEmpresa, saldo.conta, saldo.classif};
        // The date is read back from its display parameter, so the line must have been filled
        // before it is exported; the amounts come from saldo itself. The field exists only with
        // pUltMovim, as in CamposExportacao.
        if (FUltMovim) linha.emplace_back(FParams.GetValues(ParametrosConta.ultimoMovimento));
        AcrescentarValores(linha, LayoutSimulado.montantes, saldo);
        FExportacao->Dados().AppendRecord(linha);
    }

    TnrwReport& FReport;
    const TEncerrar FModo;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    const bool FUltMovim;
    TLinhasBalancete FLinhas;
    /// It lists the unmoved accounts too, since the result often goes to one.
    TProvedor FProvedor;
    std::optional<TExportacao> FExportacao;

    TCodigo FEmpresa = 0;
    std::optional<TEncerramentoSimulado> FEncerramento;
};

}  // namespace

// One object serves all the companies, so they share the provider and the export. It is not built
// when there are none, as its constructor already writes parameters and gives warnings.
void ImprimirBalanceteSimulado(TnrwReport& report, TEncerrar modo) {
    const auto empresas = EmpresasDoRelatorio(report);
    if (empresas.empty()) return;
    TBalanceteSimulado balancete{report, modo};
    for (const auto& empresa : empresas) balancete.ImprimirEmpresa(empresa);
}
