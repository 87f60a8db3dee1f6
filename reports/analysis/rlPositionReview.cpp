// The horizontal or vertical analysis of the balance sheet: each company's or branch's assets and liabilities at the end of three
// consecutive periods.
#include <utility>
#include <vector>

#include "analysis_report.h"
#include "analysis_table.h"
#include "frame/amounts.h"
#include "frame/form.h"
#include "frame/position_accounts.h"
#include "frame/position_pages.h"
#include "frame/registration.h"

namespace {

constexpr int scTitulosDasColunas = 23;

// Reads three balance sheets per company into one table, reads that table back into members, and
// prints it group by group. FContas, FOutrasColunas and FFiguras belong to the company in hand:
// LerQuadro refills them, and the printing methods rely on that having happened.
class TAnaliseBalanco {
public:
    // Every part is built from the arguments, none from another member.
    explicit TAnaliseBalanco(TnrwBaseAnaliseDll& analise)
        : FAnalise{analise},
          FReport{analise.Report()},
          FParams{analise.Params()},
          FColunas{analise, {.valor = "R", .percentual = "S"}},
          FProvedor{CriarProvedorBalanco(analise.Params(), analise.Periodo().final)},
          FPaginas{analise.Report(),
                   {.sectionTitulos = scTitulosDasColunas,
                    .cabecalhoComEndereco = false,
                    .logotipoComLivro = false,
                    .comFrenteVerso = false,
                    .espacoTermo = {{scLinhaEmBranco, 2}, {scDataTermo}, {scFecho}},
                    .assinaturas = {.dataFinal = analise.Periodo().final}}} {
        FParams.SetValues("pTipoRelatorio", LegendaDemonstracao(analise));
        MostrarObjetos(FReport, {"Etiqueta38", "Etiqueta40"}, true);
        AvisarFiltrosAtivos(FReport, analise.Periodo().final);
    }

    /// False when the user stopped the provider, which ends the run.
    bool ImprimirEmpresa(const TEmpresa& empresa) {
        // Runs before the balances are read, so the company is already opened on the pages when
        // one of the early returns below is taken.
        FPaginas.IniciarEmpresa(empresa);
        CarregarEnderecoEstab(FParams, empresa);
        const TGruposBalanco grupos{empresa.codigo};
        TQuadroAnalise quadro{FAnalise, "CONTACTB"};
        // The callback returns nothing to ImprimirEmpresa, so a stop by the user is carried out of
        // it in this variable; the columns after the stop are not read.
        bool processado = true;
        const auto somarColunas = [&] {
            for (const int coluna : ColunasAnalise) {
                const auto periodo = FAnalise.PeriodoColuna(coluna);
                FProvedor.DefinirPeriodo(periodo);
                if (!(processado = FProvedor.ProcessarEmpresa(empresa))) return;
                const TSaldosBalanco saldos{FProvedor.Resultado(), grupos};
                AvisarResultadoEmAberto(FReport, empresa, periodo.final, saldos);
                SomarColuna(quadro, coluna, empresa.codigo, saldos);
            }
        };
        // The two outcomes differ: false from LerEmMoeda gives up this company alone and lets the
        // run go on, while a stopped provider ends the run for all that follow.
        if (!LerEmMoeda(FReport, empresa, somarColunas)) return true;
        if (!processado) return false;
        FAnalise.TotalizarAnalise();
        LerQuadro(quadro);

        const TFiltroBalanco filtro{FParams, empresa.codigo, grupos, TFiltroBalanco::TEmissao::Analise};
        for (const auto grupo : SepararPorGrupo(FContas.Linhas())) ImprimirGrupo(grupo, grupos, filtro);
        return true;
    }

private:
    static void SomarColuna(TQuadroAnalise& quadro, int coluna, TCodigo empresa, const TSaldosBalanco& saldos) {
        for (const auto& s : saldos.Linhas()) {
            const int natureza = BuscarNaturezaGrupoCtb(empresa, s.classif);
            // The values follow the field order of CriarCursorDeDados. The closing balance appears
            // twice, once as a field of the row and once as the figure of this column.
            quadro.Somar({s.conta, s.classif, s.tipoConta, s.descricao, s.movimento, s.saldoAtual, s.debito, s.credito, natureza},
                         coluna, s.saldoAtual);
        }
    }

    void LerQuadro(TQuadroAnalise& quadro) {
        const auto& dados = FAnalise.DadosAnalise();
        // The analysis keeps the debits and credits under names of its own.
        TMapSaldo linha{dados};
        linha.DEBITO = dados["VALORDEB"];
        linha.CREDITO = dados["VALORCRED"];
        std::vector<TSaldo> contas, outrasColunas;
        // Accounts of the previous company would otherwise stay in the map, which is filled entry
        // by entry; the two balance lists are replaced whole at the end.
        FFiguras.clear();
        quadro.Percorrer("CLASSIFCONTA", [&](const TFiguras& figuras) {
            contas.push_back(linha.Ler());
            FFiguras[contas.back().conta] = figuras;
            // The rows hold the last column; a balance in any other keeps the line, or that column would not add up.
            TSaldo outra{{.saldoAtual = 0}};
            outra.conta = contas.back().conta;
            // Keeps the last value that is not zero: 100, 50, 0 gives 50, and 0, 0, 0 leaves 0.
            for (const double valor : Valores(figuras))
                if (!EhZero(valor)) outra.saldoAtual = valor;
            outrasColunas.push_back(std::move(outra));
        });
        FContas = TSaldosBalanco{std::move(contas)};
        FOutrasColunas = TSaldosBalanco{std::move(outrasColunas)};
    }

    // Decides all lines first, then prints. The heading waits for the first printed line, and the
    // group's total, taken from its top account, comes only when the group was opened. The group
    // must have at least one line, since its first one gives the classification.
    void ImprimirGrupo(std::span<const TSaldo> grupo, const TGruposBalanco& grupos, const TFiltroBalanco& filtro) {
        const TSaldo& topo = FContas.Grupo(grupo.front().classif);
        bool comLinhas = false;
        const auto& classif = grupo.front().classif;
        const auto abrir = [&](TLinhasJuntas primeira) {
            // The exchange marks the group as opened on the first call even when it has no
            // heading, so its total still prints; later calls do nothing.
            if (std::exchange(comLinhas, true) || !grupos.TemCabecalho(classif)) return;
            ImprimirCabecalho(IniciaCom(grupos.Ativo(), classif) ? Trim(topo.descricao) : StringReplace(topo.descricao, " ", ""),
                              primeira);
        };
        // Filled for the whole group before anything prints, because LinhasJuntasNoGrupo needs to
        // know which of the other lines will print to tell what to keep together.
        std::vector<bool> impressas(grupo.size());
        for (std::size_t indice = 0; indice < grupo.size(); ++indice)
            impressas[indice] = filtro.Seleciona(grupo[indice]) && !filtro.Zerada(grupo.subspan(indice), FOutrasColunas);
        for (std::size_t indice = 0; indice < grupo.size(); ++indice) {
            if (!impressas[indice]) continue;
            const auto juntas = LinhasJuntasNoGrupo(grupo, impressas, indice);
            abrir(juntas);
            FPaginas.ManterJuntas(juntas);
            ImprimirConta(grupo[indice]);
        }
        // A group of which no line was printed can still open here, with its heading and total
        // alone and nothing to keep with the heading; if it is already open the call has no
        // effect.
        if (filtro.SoOGrupo(grupo, FOutrasColunas)) abrir({});
        if (!comLinhas) return;

        FPaginas.ImprimirLinhaEmBranco();
        ImprimirLinha(RecuoDoTotal + TextoDoTotal(topo.descricao, /*espacado=*/true), topo, fsNegrito);
        if (PegarGrupoClassif(grupo.front().classif) == grupos.Passivo()) FPaginas.ImprimirTermoReconhecimento();
        FPaginas.FinalizarPagina();
    }

    /// With what the group's first line keeps.
    void ImprimirCabecalho(const std::string& texto, TLinhasJuntas primeira) {
        // These rules are hidden just for the heading and must be shown again after it, or the
        // lines and pages that follow would lack them.
        const TNomes reguas{"LinhaHorizontalD7", "LinhaHorizontalD8"};
        MostrarObjetos(FReport, reguas, false);
        FPaginas.ImprimirCabecalhoGrupo(texto, primeira);
        MostrarObjetos(FReport, reguas, true);
    }

    void ImprimirConta(const TSaldo& conta) {
        if (conta.Sintetica()) FPaginas.ImprimirLinhaEmBranco();
        const bool realcada = conta.Sintetica() || (FPaginas.Enfase() && QtdNiveis(conta.classif) == 2);
        ImprimirLinha(RecuoDaConta(conta.classif) + conta.descricao, conta, NegritoSe(realcada));
    }

    void ImprimirLinha(const std::string& texto, const TSaldo& conta, TFontStyle estilo) {
        FParams.SetValues("R0", texto);
        // A group without its first-level row has no total, and zeros would state one.
        if (const auto figuras = FFiguras.find(conta.conta); figuras != FFiguras.end())
            FColunas.Escrever(figuras->second);
        else
            FColunas.Limpar();
        FPaginas.ImprimirLinha(estilo);
    }

    TnrwBaseAnaliseDll& FAnalise;
    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TColunasAnalise FColunas;
    TProvedor FProvedor;
    TPaginasBalanco FPaginas;

    /// The company's accounts with the amounts of the last column.
    TSaldosBalanco FContas;
    /// Of each account, a balance that it has in some column, or zero: with the last column, what decides a zero line.
    TSaldosBalanco FOutrasColunas;
    std::map<TCodigo, TFiguras> FFiguras;
};

class TrlPositionReview final : public TRelatorioAnalise<TRelatorioLivroFolha<TnrwBaseAnaliseDll>> {
public:
    using TRelatorioAnalise::TRelatorioAnalise;

    std::string Versao() const override { return "[versao: 1.1.22.0]"; }

    TFieldDefs CriarCursorDeDados() const override {
        return {{"CONTACTB", TFieldType::Inteiro},     {"CLASSIFCONTA", TFieldType::Texto, 30}, {"TIPOCONTA", TFieldType::Inteiro},
                {"DESCRCONTA", TFieldType::Texto, 50}, {"MOVIMENTACAO", TFieldType::Real},      {"SALDOATUAL", TFieldType::Real},
                {"VALORDEB", TFieldType::Real},        {"VALORCRED", TFieldType::Real},         {"NATUREZA", TFieldType::Inteiro}};
    }

    void ImprimirInterno() override {
        const auto empresas = EmpresasOuFiliais(Report(), FLivroFolha);
        // The period must be known before TAnaliseBalanco is built, since its constructor hands
        // the final date to the provider and the signatures; without companies the analysis is not
        // even started.
        if (empresas.empty() || !IniciarAnalise()) return;
        TAnaliseBalanco analise{*this};
        // A false result means the user stopped, so the remaining companies are not started.
        for (const auto& empresa : empresas)
            if (!analise.ImprimirEmpresa(empresa)) return;
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlPositionReview)
