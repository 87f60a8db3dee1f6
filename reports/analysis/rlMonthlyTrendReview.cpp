// The analysis of the monthly follow-up: each company's accounts with their closing balance, debits, credits or movement, the
// months gathered into three consecutive periods.
#include <map>
#include <span>
#include <vector>

#include "analysis_pages.h"
#include "analysis_report.h"
#include "analysis_table.h"
#include "frame/account_selection.h"
#include "frame/amounts.h"
#include "frame/breaks.h"
#include "frame/captions.h"
#include "frame/listed_value.h"
#include "frame/options.h"
#include "frame/period_totals.h"
#include "frame/provider.h"
#include "frame/registration.h"
#include "frame/totals_below.h"
#include "host/accounting.h"
#include "host/sql.h"

namespace {

enum TSection : int { scLinha = 8, scLinhaEmBranco = 9, scFecho = 10, scTitulos = 11 };

TOpcoesPaginasAnalise OpcoesPaginas(const TnpqPowerParam& params) {
    return {.sectionLinha = scLinha,
            .cabecalho = {.impressaoIndividual = params.Flag("pImpressaoIndividual"),
                          .sectionTitulos = scTitulos,
                          .codigoEstab = params.Texto("pCodigoEstab")},
            .entrelinhas = {.aplicar = false},
            .paginacao = {.grafico = true,
                          .sectionFecho = scFecho,
                          .espacoPadrao = {{scLinha, 2}},
                          .zebradas = {scLinha, scLinhaEmBranco},
                          .brancas = {scFecho},
                          .sectionEspaco = scLinhaEmBranco,
                          .corInicial = clCinzaZebra,
                          .zebrarAntesDaQuebra = true},
            .espacoPreenchimento = {{scLinhaEmBranco, 2}}};
}

// Prints the companies one after another with one provider and one set of pages. Months are
// gathered per account first, folded into the columns of the analysis next, and read back as lines
// last; the titles and parameters written by the constructor hold for all companies.
class TAnaliseMensal {
public:
    // The listed value is read once here and handed on, because two members depend on it: FValor
    // and, by its montante, FListaSaldos.
    explicit TAnaliseMensal(TnrwBaseAnaliseDll& analise)
        : TAnaliseMensal{analise, LerValorListado(analise.Params(), TOrdemListar::SaldoPrimeiro)} {}

    // LerEmMoeda runs the summing through the callback. When it returns false the company leaves
    // no page, since IniciarEmpresa comes only afterwards. TotalizarAnalise has to stand between
    // summing and printing, so that it finds the columns filled and ImprimirContas reads the
    // finished figures.
    void ImprimirEmpresa(const TEmpresa& empresa) {
        VerificarDiferencasLcto(empresa.codigo, FReport);
        TQuadroAnalise quadro{FAnalise, "CONTACTB"};
        if (!LerEmMoeda(FReport, empresa, [&] { SomarMeses(quadro, empresa.codigo); })) return;
        FAnalise.TotalizarAnalise();
        FPaginas.IniciarEmpresa(empresa);
        ImprimirContas(quadro);
    }

private:
    // Every part is built from the arguments, none from another member.
    TAnaliseMensal(TnrwBaseAnaliseDll& analise, const TValorListado& valor)
        : FAnalise{analise},
          FReport{analise.Report()},
          FParams{analise.Params()},
          FValor{valor},
          FListaSaldos{valor.montante == ValorSaldo.montante},
          FFiltro{MontarFiltroContas(analise.Params())},
          FImpNivel{analise.Params().Inteiro("pImpNivel")},
          FQuebraGrupo{analise.Params().Flag("pQuebraGrupo")},
          FPularLinha{analise.Params().Flag("pPularLinha")},
          FColunas{analise, {.valor = "R", .percentual = "D"}},
          FTotal{analise.Params(), "R4", "p4"},
          FProvedor{ProvedorSaldos, {{"pTipoAgruparData", static_cast<int>(agPorMes)}}},
          FPaginas{analise.Report(), OpcoesPaginas(analise.Params())} {
        EscreverTitulos();
        // These stay the same for the whole run, so they are passed once; SomarMeses sets the
        // period and SomarColuna the company before each processing.
        FProvedor.Repassar(FParams, {"pCodigoEstab", "pCodigoIdioma", "pCodigoMoeda"});
        AvisarFiltrosAtivos(FReport, analise.Periodo().final);
    }

    void EscreverTitulos() {
        FParams.SetValues("pTipoMovim", std::string{FValor.legenda} + " " + FAnalise.GetLabelPeriodo());
        FParams.SetValues("pCabContaCtb", "Conta");
        FParams.SetValues("pCabTipoConta", "S");
        FParams.SetValues("pCabDescrConta", "Classificação");
        for (const int coluna : ColunasAnalise) FParams.SetValues(Numerado("C", coluna), FAnalise.PegarDescricaoColuna(coluna));
        // Closing balances of successive periods are not parts of a sum, so the fourth column gets
        // no heading, just as ImprimirConta writes no figure there.
        FParams.SetValues("C4", FListaSaldos ? "" : "Total");
    }

    /// An account's months over the whole analysis, a month without a row as 0.
    struct TMesesDaConta {
        TValores campos;
        std::vector<double> meses;
    };

    // Two passes: the first collects each account's months from all columns, the second cuts them
    // into periods. With 4 months per column and three columns the vector has 12 slots, and column
    // 2 takes the 4 from slot 4 on, that is slots 4 to 7.
    void SomarMeses(TQuadroAnalise& quadro, TCodigo empresa) {
        const int meses = TnrwBaseAnaliseDll::QtdColunas * FAnalise.MesesPorColuna();
        std::map<TCodigo, TMesesDaConta> contas;
        // Each column converts at its own end, as in the other analyses.
        for (const int coluna : ColunasAnalise) {
            FProvedor.DefinirPeriodo(FAnalise.PeriodoColuna(coluna));
            SomarColuna(contas, meses, empresa);
        }

        for (const auto& [codigo, conta] : contas)
            for (const int coluna : ColunasAnalise) {
                const auto doPeriodo =
                    std::span{conta.meses}.subspan((coluna - 1) * FAnalise.MesesPorColuna(), FAnalise.MesesPorColuna());
                quadro.Somar(conta.campos, coluna, TotalDosPeriodos(FValor, doPeriodo));
            }
    }

    void SomarColuna(std::map<TCodigo, TMesesDaConta>& contas, int meses, TCodigo empresa) {
        FProvedor.Processar({{"pCodigoEmpresa", empresa}});
        auto& saldos = FProvedor.Resultado();
        // Cloned before the filter is set below, so that TemValor can be given the provider's rows
        // next to the filtered ones.
        auto referencia = CloneCDS(saldos);
        if (FParams.Flag("pImpSintetica")) ImprimirSinteticas(saldos);
        saldos.SetFilter(FFiltro);

        const TMapSaldo linha{saldos};
        for (saldos.First(); !saldos.Eof(); saldos.Next()) {
            const auto saldo = linha.Ler();
            // Subtracting 1 makes a slot of the month count: a count of 1 goes to slot 0 and, with
            // 12 months, 12 goes to slot 11.
            const int mes = MonthsBetween(FAnalise.Periodo().inicial, linha.DATASALDO.AsDate()) - 1;
            // The bounds come first because mes indexes the vector without a check below. A row
            // that fails TemValor leaves its month at 0, and an account whose rows all fail never
            // enters the map.
            if (mes < 0 || mes >= meses || !TemValor(saldo, FValor, referencia)) continue;
            // An account met in an earlier column keeps the months already stored, as try_emplace
            // inserts only a new key; its descriptive fields are overwritten by the latest row
            // read.
            auto& conta = contas.try_emplace(saldo.conta, TMesesDaConta{.meses = std::vector<double>(meses)}).first->second;
            conta.campos = {saldo.conta, saldo.classif, saldo.tipoConta, saldo.descricao};
            // Assigned, not added, so this relies on the provider giving one row per account and
            // month.
            conta.meses[mes] = FValor.De(saldo);
        }
    }

    /// The rows that are left out count for the breaks between groups too.
    void ImprimirContas(TQuadroAnalise& quadro) {
        const TMapSaldo linha{FAnalise.DadosAnalise()};
        const auto contas = quadro.Linhas<TSaldo>(OrdemDoPlano, [&] { return linha.Ler(); });
        TMudanca grupo;
        for (std::size_t indice = 0; indice < contas.size(); ++indice) {
            const auto& [conta, figuras] = contas[indice];
            if (FQuebraGrupo && grupo.Mudou(Trim(PegarGrupoClassif(conta.classif)))) FPaginas.CompletarEFecharPagina();
            // The rest of the list goes along, starting at this account, because a heading has to
            // look ahead to the lines that will follow it.
            if (Imprime(conta, figuras)) ImprimirConta(conta, figuras, LinhasJuntas(std::span{contas}.subspan(indice)));
        }
        // Asked of the data and not of the lines, so the page is closed even when every account
        // was left out by Imprime.
        if (!FAnalise.DadosAnalise().IsEmpty()) FPaginas.CompletarEFecharPagina();
    }

    /// A line whose months only cancel out still prints: its title's figures include it.
    bool Imprime(const TSaldo& conta, const TFiguras& figuras) const {
        return !Zeradas(figuras) && !PassaDoNivel(conta.classif, FImpNivel);
    }

    /// A blank line comes before each title when asked.
    bool Separada(const TSaldo& conta) const { return FPularLinha && conta.Sintetica(); }

    TLinhasJuntas LinhasJuntas(std::span<const std::pair<TSaldo, TFiguras>> aPartir) const {
        if (!aPartir.front().first.Sintetica()) return {};
        return LinhasEBrancasDoCabecalho(
            aPartir, [&](const auto& linha) { return Imprime(linha.first, linha.second); },
            [](const auto& linha, const auto& acima) { return linha.first.Sintetica() && EstaSobTotal(linha.first, acima.first); },
            [&](const auto& linha, const auto* /*acima*/) { return Separada(linha.first); });
    }

    void ImprimirConta(const TSaldo& conta, const TFiguras& figuras, TLinhasJuntas juntas) {
        if (Separada(conta)) FPaginas.ImprimirLinhaEmBranco();
        // A heading keeps its first line on its page, with the blank lines that set the lines apart.
        FPaginas.ManterLinhasJuntas(juntas);
        FParams.SetValues("pConta", conta.conta);
        FParams.SetValues("pTipoConta", conta.Sintetica() ? "S" : "");
        FParams.SetValues("pDescrConta", conta.classif + " " + conta.descricao);
        FColunas.Escrever(figuras);
        // The same function that made each column from its months makes the total from the
        // columns.
        if (!FListaSaldos) FTotal.Escrever(TotalDosPeriodos(FValor, Valores(figuras)));
        FPaginas.ImprimirLinha(fsNormal);
    }

    TnrwBaseAnaliseDll& FAnalise;
    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TValorListado FValor;
    /// Closing balances have no total column.
    const bool FListaSaldos;
    const std::string FFiltro;
    const int FImpNivel;
    const bool FQuebraGrupo;
    const bool FPularLinha;

    const TColunasAnalise FColunas;
    const TColunaValor FTotal;
    TProvedor FProvedor;
    TPaginasAnalise FPaginas;
};

class TrlMonthlyTrendReview final : public TRelatorioAnalise<> {
public:
    using TRelatorioAnalise::TRelatorioAnalise;

    std::string Versao() const override { return "[versao: 1.1.24.0]"; }

    // The fields stand in the order in which SomarColuna fills campos: account, classification,
    // type, description. Change both together.
    TFieldDefs CriarCursorDeDados() const override {
        return {{"CONTACTB", TFieldType::Real},
                {"CLASSIFCONTA", TFieldType::Texto, 30},
                {"TIPOCONTA", TFieldType::Inteiro},
                {"DESCRCONTA", TFieldType::Texto, 50}};
    }

    // The flags are checked as integers before the constructor of TAnaliseMensal reads them, and
    // IniciarAnalise must succeed before it, as the constructor already uses the analysis period
    // and column titles.
    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        ExigirInteiros(Params(), {"pQuebraGrupo", "pImpSintetica", "pPularLinha", "pImpressaoIndividual", "pListar"});
        if (!IniciarAnalise()) return;
        TAnaliseMensal analise{*this};
        for (const auto& empresa : empresas) analise.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlMonthlyTrendReview)
