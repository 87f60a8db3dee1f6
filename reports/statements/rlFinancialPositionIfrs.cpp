// The balance sheet of a company that opted for IFRS: each account at the final date, at an earlier date and at the IFRS base
// date. The last two columns leave out the IFRS adjustments (origin AI), which enter only the group totals of the last.
#include <utility>
#include <vector>

#include "frame/amounts.h"
#include "frame/form.h"
#include "frame/note_index.h"
#include "frame/position_accounts.h"
#include "frame/position_pages.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/format.h"
#include "host/globals.h"
#include "host/sql.h"

namespace {

// The providers' pFiltroOrigemLcto names the origins to leave out, so passing this code removes
// the adjustments from a run.
constexpr char OrigemAjustes[] = "AI";

TData InicioDoAno(TData data) { return TData{data.Ano(), 1, 1}; }

/// Leaving these out keeps the adjustments alone.
std::string MontarOrigensSemAI() {
    // Lists the other origins, each followed by a semicolon: with AA, AI and BB registered, the
    // result is "AA;BB;".
    auto origens = ExecutarSQL("select CODIGOORIGLCTOCTB from ORIGEMLCTOCTB where CODIGOORIGLCTOCTB <> :pOrigem", {OrigemAjustes});
    std::string lista;
    for (; !origens.Eof(); origens.Next()) lista += origens.Fields(0).AsString() + ";";
    return lista;
}

struct TDatasBalanco {
    TData final;
    TData anterior;
};

TDatasBalanco LerDatas(const TnpqPowerParam& params) {
    const TDatasBalanco datas{params.Data("pDataFinal"), params.Data("pDataBalancoAnt")};
    // Both dates are required and the earlier one must be strictly before: two equal dates raise
    // as well.
    if (datas.final.IsZero() || datas.anterior.IsZero() || datas.anterior >= datas.final)
        throw EErro{"A Data Base para Balanço Anteior deve ser inferior a Data Base para o Balanço!"};
    return datas;
}

// The three value columns of a printed line, in their order from left to right.
struct TValoresIFRS {
    double atual = 0;
    double anterior = 0;
    double ifrs = 0;
};

/// The four provider runs of one company or branch.
struct TSaldosIFRS {
    // Filled by TProvedoresIFRS::Gerar. `naDataBase` keeps its initial state when that run is
    // turned off, and `ajustes` holds the adjustments alone, up to the final date.
    TSaldosBalanco atuais, anteriores, naDataBase, ajustes;

    TValoresIFRS DaConta(const TSaldo& saldo) const {
        // The line itself comes from the current run, so only the other two are looked up by
        // account. The adjustments are left out of the last value.
        return {saldo.saldoAtual, anteriores.Conta(saldo.conta).saldoAtual, naDataBase.Conta(saldo.conta).saldoAtual};
    }

    TValoresIFRS DoGrupo(std::string_view grupo) const {
        // The adjustments are added here and not in DaConta, so the last column's total can differ
        // from the sum of its accounts: 900 at the base date and 50 of adjustments give 950.
        return {atuais.Grupo(grupo).saldoAtual, anteriores.Grupo(grupo).saldoAtual,
                naDataBase.Grupo(grupo).saldoAtual + ajustes.Grupo(grupo).saldoAtual};
    }
};

// Owns the providers and reuses them from company to company. Their filters are fixed at
// construction, and only the base date changes between runs.
class TProvedoresIFRS {
public:
    TProvedoresIFRS(const TnpqPowerParam& params, TDatasBalanco datas)
        : FDM{CriarProvedorBalanco(params, datas.final)},
          FDMAnt{CriarProvedorBalanco(params, datas.anterior)},
          FDMLancAI{CriarProvedorBalanco(params, datas.final)} {
        FDMAnt.Definir({{"pFiltroOrigemLcto", OrigemAjustes}});
        FDMLancAI.Definir({{"pFiltroOrigemLcto", MontarOrigensSemAI()}});
        // Any value but 0 leaves FDMIFRS empty, and Gerar then skips the run at the base date.
        if (params.Inteiro("pTipoSaldoIFRS") != 0) return;
        // Built without a date because the base date depends on the company. Gerar sets it before
        // each run.
        FDMIFRS = CriarProvedorBalanco(params, {});
        FDMIFRS->Definir({{"pFiltroOrigemLcto", OrigemAjustes}});
    }

    /// None when the user stopped one of the runs.
    std::optional<TSaldosIFRS> Gerar(const TEmpresa& empresa, const TGruposBalanco& grupos, TData dataBase) {
        const auto gerar = [&](TProvedor& provedor, TSaldosBalanco& destino) {
            if (!provedor.ProcessarEmpresa(empresa)) return false;
            destino = TSaldosBalanco{provedor.Resultado(), grupos};
            return true;
        };
        if (FDMIFRS) FDMIFRS->Definir({{"pDataFinal", dataBase}});
        TSaldosIFRS saldos;
        // The chain stops at the first run that fails, so the remaining ones do not start. An
        // absent base date run counts as done.
        const bool completos = gerar(FDM, saldos.atuais) && gerar(FDMAnt, saldos.anteriores) &&
                               (!FDMIFRS || gerar(*FDMIFRS, saldos.naDataBase)) && gerar(FDMLancAI, saldos.ajustes);
        // Partial balances are never returned: either the runs all ended or the caller gets
        // nothing.
        return completos ? std::optional{std::move(saldos)} : std::nullopt;
    }

private:
    TProvedor FDM;
    TProvedor FDMAnt;
    TProvedor FDMLancAI;
    std::optional<TProvedor> FDMIFRS;
};

/// Prints one company or branch, each first-level group on pages of its own.
class TFolhaIFRS {
public:
    // Every part is built from the arguments, none from another member.
    TFolhaIFRS(TPaginasBalanco& paginas, TCodigo empresa, const TGruposBalanco& grupos, const TSaldosIFRS& saldos)
        : FPaginas{paginas},
          FParams{paginas.Report().GetParams()},
          FGrupos{grupos},
          FSaldos{saldos},
          FFiltro{paginas.Report().GetParams(), empresa, grupos},
          FNotas{empresa, paginas.Report().GetParams().Texto("pIndiceNotaExplica")},
          FProgresso{paginas.Report(), saldos.atuais.Linhas().size()},
          FTexto{paginas.Report().GetParams()["R1"]},
          FAtual{paginas.Report().GetParams(), "R2", "pParEsq"},
          FAnterior{paginas.Report().GetParams(), "R3", "pParDir"},
          FNaDataBase{paginas.Report().GetParams(), "R4", "pParIFRS"} {}

    void Imprimir() {
        for (const auto grupo : SepararPorGrupo(FSaldos.atuais.Linhas()))
            if (!ImprimirGrupo(grupo)) return;
    }

private:
    /// False when the user cancelled.
    bool ImprimirGrupo(std::span<const TSaldo> linhas) {
        const auto grupo = PegarGrupoClassif(linhas.front().classif);
        bool comLinhas = false;
        // The choice is made for the whole group before any line prints, because
        // LinhasJuntasNoGrupo looks ahead in it to find the lines that must share a page.
        std::vector<bool> impressas(linhas.size());
        for (std::size_t indice = 0; indice < linhas.size(); ++indice)
            impressas[indice] = FFiltro.Seleciona(linhas[indice]) && !FFiltro.Zerada(linhas.subspan(indice), FSaldos.anteriores);
        for (std::size_t indice = 0; indice < linhas.size(); ++indice) {
            if (impressas[indice]) {
                const auto juntas = LinhasJuntasNoGrupo(linhas, impressas, indice);
                // The heading prints once, before the first printed line, and takes that line's
                // needs along so that it does not end a page alone. The exchange must stay first
                // in the condition: it marks the group as having lines even when the group has no
                // heading.
                if (!std::exchange(comLinhas, true) && FGrupos.TemCabecalho(grupo)) ImprimirCabecalho(grupo, juntas);
                FPaginas.ManterJuntas(juntas);
                ImprimirConta(linhas[indice]);
            }
            // Advances for skipped lines too, since the progress was sized by the full list. A
            // cancellation leaves at once, without the group's total.
            if (FProgresso.Avancar()) return false;
        }
        // A group with no printed line may still be shown by its heading and total alone, if the
        // filter says so.
        if (!comLinhas && FFiltro.SoOGrupo(linhas, FSaldos.anteriores)) {
            if (FGrupos.TemCabecalho(grupo)) ImprimirCabecalho(grupo);
            comLinhas = true;
        }
        if (comLinhas) EncerrarGrupo(grupo);
        FPaginas.FinalizarPagina();
        return true;
    }

    /// With what the group's first line keeps.
    void ImprimirCabecalho(const std::string& grupo, TLinhasJuntas primeira = {}) {
        const auto nome = Trim(FSaldos.atuais.Grupo(grupo).descricao);
        if (!FPaginas.Grafico())
            FPaginas.ImprimirCabecalhoGrupo(PorEspacosEntreLetras(nome), primeira);
        else
            FPaginas.ImprimirCabecalhoGrupo(grupo == FGrupos.Ativo() ? nome : StringReplace(nome, " ", ""), primeira);
    }

    void ImprimirConta(const TSaldo& saldo) {
        // Only second-level accounts are emphasized, with spaced letters and bold. The note's
        // suffix is joined to the description beforehand, so it is spaced along with it.
        const bool enfase = FPaginas.Enfase() && QtdNiveis(saldo.classif) == 2;
        const auto texto = saldo.descricao + FNotas.Sufixo(saldo.conta);
        if (saldo.Sintetica()) FPaginas.ImprimirLinhaEmBranco();
        ImprimirLinha(RecuoDaConta(saldo.classif) + (enfase ? PorEspacosEntreLetras(texto) : texto), FSaldos.DaConta(saldo),
                      NegritoSe(enfase || (saldo.Sintetica() && FPaginas.Grafico())));
    }

    void EncerrarGrupo(const std::string& grupo) {
        const auto texto = TextoDoTotal(FSaldos.atuais.Grupo(grupo).descricao, FPaginas.Grafico());
        FPaginas.ImprimirLinhaEmBranco();
        ImprimirLinha(RecuoDoTotal + texto, FSaldos.DoGrupo(grupo), NegritoSe(FPaginas.Grafico()));
        // The term follows every group by default. With another setting it waits for the
        // liabilities group.
        if (FParams.Inteiro("pImpAssAtivPass", apAposCadaGrupo) == apAposCadaGrupo || grupo == FGrupos.Passivo())
            FPaginas.ImprimirTermoReconhecimento();
    }

    void ImprimirLinha(const std::string& texto, TValoresIFRS valores, TFontStyle estilo) {
        // Every line writes the text and the three values, so nothing remains from the line before
        // and no clearing is needed.
        FTexto.SetValue(texto);
        FAtual.Escrever(valores.atual);
        FAnterior.Escrever(valores.anterior);
        FNaDataBase.Escrever(valores.ifrs);
        FPaginas.ImprimirLinha(estilo);
    }

    TPaginasBalanco& FPaginas;
    TnpqPowerParam& FParams;
    // This and the balances are references to the caller's objects, so the sheet must not outlive
    // them. ImprimirEmpresa uses it as a temporary.
    const TGruposBalanco& FGrupos;
    const TSaldosIFRS& FSaldos;
    const TFiltroBalanco FFiltro;
    const TIndiceNotas FNotas;
    TProgresso FProgresso;

    TnpqParamItem& FTexto;
    const TColunaValor FAtual;
    const TColunaValor FAnterior;
    const TColunaValor FNaDataBase;
};

class TBalancoIFRS {
public:
    // The dates are checked before any member is built, so a wrong pair raises before pages or
    // providers exist.
    explicit TBalancoIFRS(TnrwReport& report) : TBalancoIFRS{report, LerDatas(report.GetParams())} {}

    /// False when the run must end.
    bool ImprimirEmpresa(const TEmpresa& empresa) {
        const TnUtilOpcaoIFRS opcao{empresa.codigo};
        // A company that did not opt for IFRS is reported and skipped. One that is switched off
        // gets the same message when it applies but never prints. Both return true, so the run
        // goes on.
        if (!opcao.GetEhOptanteIFRS()) AvisarSemAdocao(empresa);
        if (!opcao.GetEhOptanteIFRS() || empresa.desligada) return true;

        FPaginas.IniciarEmpresa(empresa);
        // The base date is 1 January of the year that holds the day before the option: an option
        // on 1 January 2010 gives 1 January 2009. It varies by company, so its caption is set here
        // and not in the constructor with the other two.
        const TData dataBase = InicioDoAno(opcao.GetDATAOPCAO() - 1);
        FParams.SetValues("C3", "Saldo IFRS em " + DateToStr(dataBase));
        const TGruposBalanco grupos{empresa.codigo};
        std::optional<TSaldosIFRS> saldos;
        // Two outcomes to keep apart: false here skips just this company, while missing balances
        // mean that the user stopped a run, which ends the report.
        if (!LerEmMoeda(FReport, empresa, [&] { saldos = FProvedores.Gerar(empresa, grupos, dataBase); })) return true;
        if (!saldos) return false;
        AvisarResultadoEmAberto(FReport, empresa, FDatas.final, saldos->atuais);
        AvisarResultadoEmAberto(FReport, empresa, FDatas.anterior, saldos->anteriores);
        TFolhaIFRS{FPaginas, empresa.codigo, grupos, *saldos}.Imprimir();
        return true;
    }

private:
    // Every part is built from the arguments, none from another member.
    TBalancoIFRS(TnrwReport& report, const TDatasBalanco& datas)
        : FReport{report},
          FParams{report.GetParams()},
          FDatas{datas},
          FPaginas{report,
                   {.grafico = report.GetParams().Flag("pGrafico"),
                    .assinaturas = LerAssinaturas(report.GetParams(), {scAssinaturas, scMaisAssinaturas})}},
          FProvedores{report.GetParams(), datas} {
        ExibirUsuario(FParams);
        ExibirMoeda(FParams);
        FParams.SetValues("C1", "Saldo em " + DateToStr(FDatas.final));
        FParams.SetValues("C2", "Saldo em " + DateToStr(FDatas.anterior));
        AvisarFiltrosAtivos(report, FDatas.final);
    }

    void AvisarSemAdocao(const TEmpresa& empresa) {
        AvisarEmpresa(
            FReport, empresa,
            " Não possui a configuração da Adoção!  Para configurar acesse o menu \"" + GetMenuAction("actTnCtbDMOpcaoIFRS") + '"',
            TTipoMensagem::Erro);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TDatasBalanco FDatas;
    TPaginasBalanco FPaginas;
    TProvedoresIFRS FProvedores;
};

class TrlFinancialPositionIfrs final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    void DepoisConfigurar(TnForm& form) override { FLivroFolha.CriarBotao(form); }

    void DoParamChange(TnpqParamItem& param) override {
        // The dates are suggested only when Verificar answers true, not at every change of a
        // parameter, which would replace what the user typed.
        if (FEmpresaAtiva.Verificar(Report())) SugerirDatas();
        FLivroFolha.AtualizarBotao(param);
    }

    void ImprimirInterno() override {
        const auto empresas = ListarEmpresas(Report(), {.porFilial = Params().Flag("pImpRelCadaFilial"),
                                                        .livroFolha = &FLivroFolha,
                                                        .soComMatriz = true,
                                                        .comDesligadas = true});
        // An empty list returns before the balance is built, so the dates are not checked and no
        // parameter is changed.
        if (empresas.empty()) return;
        TBalancoIFRS balanco{Report()};
        for (const auto& empresa : empresas)
            if (!balanco.ImprimirEmpresa(empresa)) return;
    }

private:
    /// The ends of the year of the active company's option, and of the year before.
    void SugerirDatas() {
        const TnUtilOpcaoIFRS opcao{StrToIntDef(ValorGlobal("gCodigoEmpresaAtiva"), 0)};
        if (!opcao.GetEhOptanteIFRS()) return;
        // An option in 2010 suggests 31 December 2010 and 31 December 2009, a pair that LerDatas
        // accepts. A company without the option leaves the fields as they are.
        const TData inicio = InicioDoAno(opcao.GetDATAOPCAO());
        Report().EdFindFieldControl("pDataFinal").SetValue(TData{inicio.Ano(), 12, 31});
        Report().EdFindFieldControl("pDataBalancoAnt").SetValue(inicio - 1);
    }

    TEmpresaAtiva FEmpresaAtiva;
    // Shared by the form's button, the parameter changes and the listing of companies, so it lives
    // as long as the report.
    TConfiguracaoLivroFolha FLivroFolha{Report()};
};

}  // namespace

REGISTRAR_RELATORIO(TrlFinancialPositionIfrs)
