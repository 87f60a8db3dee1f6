/*
 * Prints statement layouts from the report's main dataset, row by row. Both entry points walk it
 * alike: an outer loop reads the mask of each layout, and an inner one runs while CODIGODRE stays
 * the same. Each row goes to TLinhasModelo::Imprimir, which fills the parameters, prints the line
 * and, on request, what it is calculated from. One TMapLinha serves the whole run, because its
 * fields follow the dataset's current row. When the user cancels, Imprimir returns false and the
 * listing ends there.
 */
#include "statement_layout.h"

#include <algorithm>

#include "frame/breaks.h"
#include "frame/layout.h"
#include "frame/options.h"
#include "frame/progress.h"
#include "host/classification.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

enum TSection : int { scLinha = 8, scLinhaEmBranco = 9, scComponente = 10 };

/// The TIPOIMP of a row that details the layout line before it.
constexpr int tiDetalhe = 2;
/// The values of TIPOCONTADRE that have components.
enum TTipoLinha : int { tlCalculada = 2, tlFormula = 3 };

// Both joins stay within one layout, as account numbers are matched together with CODIGODRE. A
// component without a line of its own in DRE is left out.
constexpr char SQLComponentes[] = R"(
    select DD.CONTADRECALC, D.DESCRCONTADRE, DD.OPERACAO
    from DREDETALHE DD
    join DRE D on D.CODIGODRE = DD.CODIGODRE and D.CONTADRE = DD.CONTADRECALC
    where DD.CODIGODRE = :pCodigoDRE and DD.CONTADRE = :pContaDRE
    order by DD.CONTADRECALC)";

struct TMapLinha {
    // Every field is found in the dataset given, none through another member.
    explicit TMapLinha(const TnClientDataSet& dados)
        : cds{dados},
          Dono{dados.Fields(0)},
          TIPOIMP{dados["TIPOIMP"]},
          CODIGODRE{dados["CODIGODRE"]},
          CONTADRE{dados["CONTADRE"]},
          CLASSIFCONTADRE{dados["CLASSIFCONTADRE"]},
          TIPOCONTADRE{dados["TIPOCONTADRE"]},
          FORMULACONTADRE{dados.FindField("FORMULACONTADRE")} {}

    // Only a reference is kept, so the dataset must outlive this object.
    const TnClientDataSet& cds;
    // Dono is taken by position, as column 0, and the others by name. A query that feeds these
    // listings must therefore return the owner's code first.
    TField Dono, TIPOIMP, CODIGODRE, CONTADRE;
    TField CLASSIFCONTADRE, TIPOCONTADRE;
    /// Only the full listing needs it.
    TField FORMULACONTADRE;

    bool Detalhe() const { return TIPOIMP.AsInteger() == tiDetalhe; }
};

/// A layout's classification mask, such as 9.99.999.
class TMascara {
public:
    // One lookup for each layout. The mask is split at its points, so 9.99.999 gives the levels
    // "9", "99" and "999".
    explicit TMascara(TCodigo modelo)
        : FNiveis{StrToStrArray(PegarValorCampo("CFGDRE", "MASCCLASSIFDRE", "CODIGODRE = :pCodigoDRE", {modelo}).AsString(), ".")} {
    }

    /// Every detail is number 1, as wide as its line's own last level.
    std::string ClassifDoDetalhe(const std::string& classif) const {
        const auto nivel = static_cast<std::size_t>(std::ranges::count(classif, '.'));
        return classif + "." + FormatFloat(nivel < FNiveis.size() ? StringReplace(FNiveis[nivel], "9", "0") : "000", 1);
    }

private:
    TnStringArray FNiveis;
};

class TLinhasModelo {
public:
    struct TOpcoes {
        /// Shown on a layout line.
        const char* marca;
        // While this is off, FORMULACONTADRE is never read, so a dataset without that field will
        // do.
        bool comTextoDaFormula = false;
    };

    // Every part is built from the arguments, none from another member.
    TLinhasModelo(TnrwReport& report, TOpcoes opcoes)
        : FReport{report},
          FOpcoes{opcoes},
          FParams{report.GetParams()},
          FPularLinha{report.GetParams().Texto("pPularLinha") == "1"},
          FComComponentes{report.GetParams().Texto("pListarFormulas") == "1"} {}

    /// The current row. False when the user has cancelled instead.
    bool Imprimir(const TMapLinha& linha, const TMascara& mascara) const {
        const auto classif = linha.CLASSIFCONTADRE.AsString();
        // Details get no blank line before them, which keeps them attached to the layout line that
        // they explain.
        if (FPularLinha && !linha.Detalhe()) FReport.RepPrintSection(scLinhaEmBranco);
        FParams.SetValues("pTipo", linha.Detalhe() ? " " : FOpcoes.marca);
        FParams.SetValues("pCLassif", linha.Detalhe() ? mascara.ClassifDoDetalhe(classif) : classif);
        // True means cancelled. It is asked before the line prints, so the current row does not
        // come out.
        if (InformarProgresso(FReport, linha.cds)) return false;
        FReport.RepPrintSection(scLinha);
        if (FComComponentes) ImprimirComponentes(linha);
        return true;
    }

private:
    void ImprimirComponentes(const TMapLinha& linha) const {
        const auto tipo = linha.TIPOCONTADRE.AsInteger();
        // A calculated line costs one query of its own. Its components are looked up by layout and
        // account together.
        if (tipo == tlCalculada) {
            auto componentes = ExecutarSQL(SQLComponentes, {linha.CODIGODRE.AsInteger(), linha.CONTADRE.AsInteger()});
            const auto conta = componentes["CONTADRECALC"], descricao = componentes["DESCRCONTADRE"];
            const auto operacao = componentes["OPERACAO"];
            for (; !componentes.Eof(); componentes.Next())
                ImprimirComponente(conta.AsString(), descricao.AsString(), DescricaoOperacao(operacao));
        } else if (tipo == tlFormula && FOpcoes.comTextoDaFormula) {
            // The text goes in the description's place, with the account and the operation empty.
            // A line with no formula prints no component at all.
            if (const auto formula = linha.FORMULACONTADRE.AsString(); !formula.empty()) ImprimirComponente({}, formula, {});
        }
    }

    // All three parameters are set on every call, since an empty one would otherwise show the
    // value of the component before it.
    void ImprimirComponente(std::string_view conta, std::string_view descricao, std::string_view operacao) const {
        FParams.SetValues("pContaCalc", conta);
        FParams.SetValues("pDescrConta", descricao);
        FParams.SetValues("pOperacao", operacao);
        FReport.RepPrintSection(scComponente);
    }

    TnrwReport& FReport;
    const TOpcoes FOpcoes;
    TnpqPowerParam& FParams;
    const bool FPularLinha;
    const bool FComComponentes;
};

// Settings are hidden only for "0", while components print only for "1". Any other value shows the
// settings alone.
void MostrarConfiguracao(TnrwReport& report) {
    MostrarObjetos(
        report,
        {"EtiquetaTipo", "Step_1.Tipocontadre", "EtiquetaNatureza", "Step_1.Naturezacontadre", "EtiquetaSaldo",
         "Step_1.Tiposaldocontactb", "EtiquetaCalcular", "Step_1.Calcularcontadre", "EtiquetaImprimir", "Step_1.Imprimircontadre"},
        report.GetParams().Texto("pListarFormulas") != "0");
}

}  // namespace

void ImprimirModelo(TnrwReport& report, TDono dono) {
    auto& dados = report.MainDataSet();
    if (dados.IsEmpty()) return;
    MostrarConfiguracao(report);
    const bool semDetalhes = FlagEstrito(report.GetParams(), "pImpSintetica");
    const TMapLinha linha{dados};
    const TLinhasModelo linhas{report, {.marca = "S", .comTextoDaFormula = true}};

    // Standard charts follow each other on the same page.
    using enum TPaginasListagem::TNumeracao;
    // Page numbers restart for each company and run on across standard charts.
    TPaginasListagem paginas{report, dono, dono == TDono::Empresa ? Reinicia : Continua};
    for (dados.First(); !dados.Eof();) {
        const TMascara mascara{linha.CODIGODRE.AsInteger()};
        // This loop is the one that advances the dataset. The outer loop has no step of its own,
        // as it would skip the first row of the next layout.
        for (const TQuebra modelo{dados, {linha.CODIGODRE}}; modelo.Continua(); dados.Next()) {
            paginas.Entrar(linha.Dono.AsInteger());
            const bool omitir = semDetalhes && linha.Detalhe();
            // The two calls report cancelling in opposite ways: InformarProgresso with true,
            // Imprimir with false. Omitted details still count as progress, so the run can also be
            // cancelled while passing over them.
            if (omitir ? InformarProgresso(report, dados) : !linhas.Imprimir(linha, mascara)) return;
        }
    }
}

void ImprimirModeloSimples(TnrwReport& report, TQuebraPorEmpresa quebra) {
    auto& dados = report.MainDataSet();
    if (dados.IsEmpty()) return;
    const bool quebraGrupo = report.GetParams().Texto("pQuebraGrupo") == "1";
    const TMapLinha linha{dados};
    const TLinhasModelo linhas{report, {.marca = "T"}};

    // Declared outside both loops, so the first group of a layout is compared with the last group
    // of the one before.
    TMudanca grupo;
    TPaginasListagem paginas{report, TDono::Empresa, TPaginasListagem::TNumeracao::Continua};
    for (dados.First(); !dados.Eof();) {
        const TMascara mascara{linha.CODIGODRE.AsInteger()};
        for (const TQuebra modelo{dados, {linha.CODIGODRE}}; modelo.Continua(); dados.Next()) {
            if (quebraGrupo && grupo.Mudou(PegarGrupoClassif(linha.CLASSIFCONTADRE.AsString()))) report.SetCSLIsPageEnd();
            // Without the break by company, the owner of the rows has no effect on the pages.
            if (quebra == TQuebraPorEmpresa::Sim) paginas.Entrar(linha.Dono.AsInteger());
            if (!linhas.Imprimir(linha, mascara)) return;
        }
    }
}
