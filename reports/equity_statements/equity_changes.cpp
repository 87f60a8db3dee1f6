/*
 * Prints the statement of changes in equity as a matrix, with one column for each visible account
 * and a total, company by company. The periods are read and checked first, then one object writes
 * the captions and prepares the provider once for the whole run. For each company it checks the
 * currency, places the header, has the provider process the figures, prints the matrix, and then
 * adds the observations and signatures. A company with no figures still gets those last parts,
 * while one that lacks a quotation is skipped.
 */
#include "equity_changes.h"

#include <utility>

#include "frame/captions.h"
#include "frame/closing.h"
#include "frame/events.h"
#include "frame/layout.h"
#include "frame/progress.h"
#include "frame/provider.h"
#include "host/accounting.h"
#include "host/format.h"
#include "matrix.h"

namespace {

// Sections are printed by number, so these values must match the sections of the report's layout.
enum TSection : int {
    scObservacoes = 9,
    scAssinaturas = 14,
    scTermo = 15,
    scDataTermo = 16,
    scEspaco = 17,
    scMaisAssinaturas = 18,
    scCabecalhoComLogo = 19,
    scFimAssinaturas = 20,
};

// Whether the earlier period is present decides the title, the period labels, the currency caption
// and the provider's inputs.
struct TPeriodosDMPL {
    TPeriodo atual;
    std::optional<TPeriodo> anterior;
};

/// Raises when they are out of order.
TPeriodosDMPL LerPeriodos(const TnpqPowerParam& params) {
    const auto atual = LerPeriodo(params);
    // Equal dates pass, so a period of a single day is accepted.
    if (atual.inicial > atual.final) throw EErro{"A data inicial deve ser menor que a data final!"};
    if (!params.Flag("pInclPeriodoAnt")) return {atual};

    // These dates are read only when the earlier period is asked for, so wrong values in them do
    // no harm otherwise.
    const TPeriodo anterior{params.Data("pDataInicialPerAnt"), params.Data("pDataFinalPerAnt")};
    if (anterior.inicial > anterior.final)
        throw EErro{"A data Inicial Período Anterior deve ser menor que a Data Final Período Anterior!"};
    ValidarPeriodoAnterior(anterior, atual, "O período Anteior deve ser inferior ao período Inicial e Final!");
    return {atual, anterior};
}

/// The text, the visible accounts under their kinds, and the total.
TPlanoMatriz LerPlano(TnClientDataSet& colunas) {
    // Columns follow the order of the dataset, and ORDEM gives the name of the data field each one
    // shows. Rows with visivel 1, 0, 1 give two account columns and then the total.
    const TField visivel = colunas["visivel"], grupo = colunas["DESCRICAOTIPOCONTA"], caption = colunas["DESCRICAOITEM"],
                 campo = colunas["ORDEM"];
    TPlanoMatriz plano{"Histórico", "Historico"};
    for (colunas.First(); !colunas.Eof(); colunas.Next())
        if (visivel.AsInteger() == 1)
            plano.ContinuarGrupo(grupo.AsString()).colunas.push_back({caption.AsString(), campo.AsString()});
    // The total is added even when no account is visible, so the plan has a last group with a last
    // column, which AjustarLarguras relies on.
    plano.grupos.emplace_back().colunas.push_back({.caption = "Total", .campo = "Total", .captionEmNegrito = true});
    return plano;
}

TOpcoesCabecalho OpcoesCabecalho(const TnpqPowerParam& params) {
    auto opcoes = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo));
    opcoes.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    return opcoes;
}

class TDemonstrativoDMPL {
public:
    // The header options are read once here and passed on, because both the stored options and the
    // header are built from them.
    TDemonstrativoDMPL(TnrwReport& report, TFormatoDMPL formato, TPeriodosDMPL periodos)
        : TDemonstrativoDMPL{report, formato, periodos, OpcoesCabecalho(report.GetParams())} {}

    void Imprimir(const TEmpresas& empresas) {
        TProgresso progresso{FReport, empresas.size()};
        for (const auto& empresa : empresas) {
            // A company without a result here is left out before its header is touched, and it
            // does not advance the progress.
            if (!VerificarMoedaFuncional(FReport, empresa, FParams.Codigo("pCodigoMoeda"), FPeriodos.atual).has_value()) continue;
            IniciarEmpresa(empresa);
            if (!ImprimirMatriz(empresa)) continue;
            if (!FParams.Texto("pObservacoes").empty()) FReport.RepPrintSection(scObservacoes);
            // A cancel is noticed only after the matrix and observations of a company, which then
            // ends without its signatures.
            if (progresso.Avancar()) return;
            if (FEncerramento.ComAssinaturas()) FEncerramento.Imprimir();
        }
    }

private:
    // Every part is built from the arguments, none from another member; the closing only keeps the header by reference.
    TDemonstrativoDMPL(TnrwReport& report, TFormatoDMPL formato, TPeriodosDMPL periodos, const TOpcoesCabecalho& opcoesCabecalho)
        : FReport{report},
          FFormato{formato},
          FPeriodos{periodos},
          FParams{report.GetParams()},
          FTipoSaldo{report.GetParams().Inteiro("pTipoSaldoCtb")},
          FOpcoesCabecalho{opcoesCabecalho},
          FCabecalho{report, opcoesCabecalho},
          FEncerramento{
              report,
              FCabecalho,
              {.termo = {.espaco = scEspaco, .memo = scTermo, .data = scDataTermo},
               .assinaturas = MontarParamsAssinaturas(report.GetParams(), {scAssinaturas, scMaisAssinaturas, scFimAssinaturas})}},
          FProvedor{"TnCtbDPConsultaDMPL", {{"pEhRelatorio", true}}},
          FEventos{report, FCabecalho, LimitarCorpoDaMatriz(report)} {
        // The captions reuse the names of parameters such as pTipoSaldoCtb, so the balance type
        // and the periods must be read before this call.
        EscreverLegendas();
        PrepararProvedor();
        AvisarFiltrosAtivos(report, periodos.anterior.value_or(periodos.atual).final);
    }

    void EscreverLegendas() {
        ExibirMoeda(FParams);
        ExibirUsuario(FParams);
        if (FTipoSaldo == tsSocietario) FParams.SetValues("pTipoSaldoCtb", "DMPL - Societária");
        if (FTipoSaldo == tsFiscal) FParams.SetValues("pTipoSaldoCtb", "DMPL - Fiscal");
        FParams.SetValues("pDataInicial", FPeriodos.atual.inicial);
        FParams.SetValues("pDataFinal", FPeriodos.atual.final);

        std::string titulo = "DEMONSTRAÇÃO DAS MUTAÇÕES DO PATRIMÔNIO LÍQUIDO";
        // The title covers both periods: 2022 compared with 2023 gives 01/01/2022 a 31/12/2023.
        // The separate period labels are hidden below in that case.
        if (FPeriodos.anterior) titulo += " - " + DateToStr(FPeriodos.anterior->inicial) + " a " + DateToStr(FPeriodos.atual.final);
        const TNomes titulos{"Etiqueta5", "Etiqueta56"};
        for (const auto nome : titulos) RepObjCaption(FReport, nome, titulo);
        AplicarEstilo(FReport, titulos, fsNormal);
        MostrarObjetos(FReport, {"pPeriodo", "pPeriodoLogo"}, !FPeriodos.anterior);
    }

    // These inputs hold for the whole run; ImprimirMatriz adds only the balance type of each
    // company.
    void PrepararProvedor() {
        FProvedor.DefinirPeriodo(FPeriodos.atual);
        FProvedor.Repassar(FParams, {"pCodigoMoeda"});
        if (const auto& anterior = FPeriodos.anterior)
            FProvedor.Definir(
                {{"pIncluirPeriodoAnterior", true}, {"pDataInicialAnt", anterior->inicial}, {"pDataFinalAnt", anterior->final}});
    }

    /// Also for a company without a matrix, whose observations and signatures need its header.
    void IniciarEmpresa(const TEmpresa& empresa) {
        // With the earlier period the page converts at two quotations, and names only the currency.
        if (!FPeriodos.anterior) ExibirMoeda(FParams, empresa.codigo, empresa.filiais, FPeriodos.atual);
        // The header comes first: the closing refers to it, and ReservarRodape asks it for its
        // number of lines.
        PosicionarCabecalho(FCabecalho, FOpcoesCabecalho, empresa);
        FEncerramento.IniciarEmpresa(empresa);
        if (FEncerramento.TodasFolhas()) ReservarRodape();
        FVerificacao.Verificar(FReport, empresa.codigo);
    }

    /// The page footer shows the term of every sheet, and takes room only then.
    void ReservarRodape() {
        auto* termo = FReport.LabelByName("TermoRodape");
        if (!termo) return;
        termo->visible = true;
        // Both heights are computed afresh, not added to, so repeating this for each company does
        // not make the footer grow. A label at top 10 with three lines gives a footer of 10 plus
        // three times AlturaLinha.
        termo->height = FCabecalho.LinhasReconhecimento() * AlturaLinha;
        FReport.GetSections(SectionRodapePagina).height = termo->top + termo->height;
    }

    /// False when an amount has no quotation, and the company must be left out.
    bool ImprimirMatriz(const TEmpresa& empresa) {
        // The processing is wrapped so that LerEmMoeda can run it and report a missing quotation
        // as false.
        const auto processar = [&] {
            FProvedor.ProcessarEmpresa(empresa, {{"pTipoSaldo", PegarTipoSaldoCtbEmpresa(empresa.codigo, FTipoSaldo)}});
        };
        if (!LerEmMoeda(FReport, empresa, processar)) return false;
        auto& colunas = FProvedor.Resultado("DatasetPlano");
        auto& dados = FProvedor.Resultado("DatasetDados");
        // Only when both are empty is there no matrix, and true lets the observations and
        // signatures follow. With columns but no data, the matrix prints just its heading.
        if (colunas.IsEmpty() && dados.IsEmpty()) return true;

        const auto plano = LerPlano(colunas);
        const auto linhas = [&](TGerenteDemonstrativo& gerente) {
            gerente.ImprimirCabecalho();
            for (dados.First(); !dados.Eof(); dados.Next()) gerente.ImprimirItem();
        };
        // The leading :: is needed, since the member of the same name would hide the free
        // function. A false result only brings a warning about narrow columns; the company still
        // counts as printed.
        if (!::ImprimirMatriz(FReport, plano, AjustarLarguras(FFormato.largura), dados,
                              {.quebrarAcimaDe = FFormato.quebrarAcimaDe, .destacarSaldos = true}, linhas))
            AvisarColunasEstreitas(FReport, empresa);
        return true;
    }

    /// All alike; the last takes up what the rounding leaves.
    static TAjusteLarguras AjustarLarguras(int largura) {
        // The width is captured by value because the function returned outlives this call. If the
        // shares add up to 998 of 1000, the last column, which is the total, becomes 2 wider.
        return [largura](TPlanoMatriz& plano) {
            const int coluna = RepartirLargura(largura, plano.QtdColunas());
            for (auto& grupo : plano.grupos) grupo.SetLarguraColunas(coluna);
            auto& ultima = plano.grupos.back().colunas.back();
            ultima.largura += largura - plano.Largura();
        };
    }

    TnrwReport& FReport;
    const TFormatoDMPL FFormato;
    const TPeriodosDMPL FPeriodos;
    TnpqPowerParam& FParams;
    // Kept as a number, because EscreverLegendas puts a text under the parameter's name.
    const int FTipoSaldo;
    const TOpcoesCabecalho FOpcoesCabecalho;
    TVerificacaoEmpresa FVerificacao;

    // Declared before the closing and the events, which are given a reference to it: it is built
    // before them and destroyed after them.
    TnCabecalhoRelatorio FCabecalho;
    TEncerramento FEncerramento;
    TProvedor FProvedor;
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos;
};

}  // namespace

void TRelatorioDMPL::DoParamChange(TnpqParamItem& param) {
    TRelatorioEmpresaAtiva::DoParamChange(param);
    // Unlike in the books, the button does not follow a change of pInclLivroFol.
    if (param.Is("pImpRelCadaFilial")) FLivroFolha.AtualizarBotao(param);
    // Runs on any parameter change, not just the one tested above.
    ConfigurarAssinaturas(Report());
}

void TRelatorioDMPL::ImprimirInterno() {
    // Periods out of order raise here, before the companies are listed.
    const auto periodos = LerPeriodos(Params());
    const auto empresas = EmpresasOuFiliais(Report(), FLivroFolha);
    // With no companies the statement is never built, so no captions are written and no filter
    // warning is given.
    if (!empresas.empty()) TDemonstrativoDMPL{Report(), FFormato, periodos}.Imprimir(empresas);
}
