// The trial balance by account and cost centre: the chart of accounts, each account followed by its centres. The printed lines are
// also left in the main dataset.
#include <set>

#include "frame/account_selection.h"
#include "frame/form.h"
#include "frame/registration.h"
#include "merged_trial.h"

namespace {

/// The form with percentages has two bands of its own.
enum TSection : int { scTitulosPercentual = 17, scLinhaPercentual = 18 };

/// The values of LINHAEMBRANCO.
enum TMarcaLinha : int { mlSeguemCentros = 1, mlNadaSegue = 2 };

/// The digits of pImpCampo.
enum TCampo : char { cpCentro = '1', cpConta = '2' };

/// A text up to this long always fits its column.
constexpr int TextoCurto = 28;

// pImpCampo is a string of digits, one for each code column wanted: "12" shows both, "2" only the
// account's code, and an empty text neither.
bool Mostrar(const TnpqPowerParam& params, TCampo campo) { return params.Texto("pImpCampo").find(campo) != std::string::npos; }

// Starts from the settings shared with the other merged balance and changes what this form needs.
// The choice of sectionLinha comes first because the settings below copy its value.
TOpcoesPaginas Paginas(const TnpqPowerParam& params) {
    auto paginas = PaginasDoMesclado(params, "pGrafico");
    if (!ListarDebitoCredito(params)) {
        // Line band and title band change together, so that the titles match the columns under
        // them.
        paginas.sectionLinha = scLinhaPercentual;
        paginas.cabecalho.sectionTitulos = scTitulosPercentual;
    }
    paginas.entrelinhas.sections = {paginas.sectionLinha};
    // Adds the graphic mode to whatever PaginasDoMesclado had decided, instead of replacing it.
    paginas.entrelinhas.aplicar |= paginas.paginacao.grafico;
    paginas.paginacao.zebradas = {paginas.sectionLinha, scLinhaEmBranco};
    for (const int section : {scLinha, scLinhaEmBranco, scTermo, scDataTermo, scAssinaturas, scMaisAssinaturas})
        paginas.paginacao.espaco[section] = {{section, 3}};
    // Stands apart from the loop because a braced list in a range-for needs a single type, and
    // this constant belongs to the enum of this file.
    paginas.paginacao.espaco[scLinhaPercentual] = {{scLinhaPercentual, 3}};
    return paginas;
}

// The base walks the merged lines and calls back here for the spacing and printing of each. This
// class adds the order of the code columns, the extra space around accounts with centres and the
// descriptions of several lines.
class TBalanceteContaCentro final : public TBalanceteMesclado {
public:
    TBalanceteContaCentro(TnrwReport& report, const TnpqPowerParam& params)
        : TBalanceteMesclado{report,
                             {.mesclar = mpContasComCentros,
                              .paginas = Paginas(params),
                              .condicao = CondicaoClassif(params, "pClassifConta", "pClassifContaExc"),
                              .comMovimento = true,
                              .exportarConta = Mostrar(params, cpConta)}} {
        FProvedor.Definir({{"pListarCentroSint", true}, {"pListarSinteticasSemAnaliticas", true}});
        FProvedor.Repassar(params, {"pContaCtb", "pListaContaSemRateio"});
        PosicionarColunas();
    }

private:
    std::vector<TnpqObject*> Coluna(std::string_view nome) const { return ObjetosDaColuna(FReport, FOrientacao.paginas, nome); }
    // The width of the column's last object stands for the column, and a column without objects
    // takes no room.
    int Largura(std::string_view nome) const { return Coluna(nome).empty() ? 0 : Coluna(nome).back()->width; }

    /// The code columns that are wanted come first, and the description takes the room that is left.
    void PosicionarColunas() {
        // With a centre column 50 wide, the account column starts at 37 + 50 + 7 = 94. With both
        // codes hidden the description starts at 37 and, in the form with percentages, is 457 - 37
        // = 420 wide.
        constexpr int Inicio = 37, Fim = 457, Intervalo = 7;
        int left = Inicio;
        for (const auto& [nome, campo] : {std::pair{"CentroCusto", cpCentro}, {"ContaContab", cpConta}}) {
            for (auto* objeto : Coluna(nome)) {
                objeto->visible = Mostrar(FParams, campo);
                objeto->left = left;
            }
            // A hidden column does not advance left, so the next one takes its place.
            if (Mostrar(FParams, campo)) left += Largura(nome) + Intervalo;
        }
        for (auto* objeto : Coluna("Descricao")) {
            objeto->left = left;
            // The form with debit and credit also gives up the width of Dados7 at the right end.
            objeto->width = Fim - left - (FDebitoCredito ? Largura("Dados7") : 0);
        }
    }

    void IniciarEmpresa(TnClientDataSet& saldos) override {
        // Centre rows whose three amounts are all zero do not count as movement, so an account
        // with only such rows gets no space before it.
        saldos.SetFilter("CODIGOCENTROCUSTO is not null and (SALDOANTERIOR <> 0 or DEBITO <> 0 or CREDITO <> 0)");
        // Emptied for each company, since the codes of the previous one would otherwise ask for
        // space here.
        FContasComMovimentoCentro.clear();
        for (const auto& saldo : LerLinhas(saldos)) FContasComMovimentoCentro.insert(saldo.conta);
    }

    /// An account without centres that follows the centres of another.
    static bool AposCentros(const TLinhaMesclada& linha, const TLinhaMesclada* anterior) {
        // The first line has no predecessor, so the pointer is tested before it is read.
        return anterior && !anterior->Externa() && linha.Externa() && linha.linhaEmBranco == mlNadaSegue;
    }
    static bool AbreCentros(const TLinhaMesclada& linha) { return linha.Analitica() && linha.linhaEmBranco == mlSeguemCentros; }

    bool Separada(const TLinhaMesclada& linha, const TLinhaMesclada* anterior) const override {
        // Movement in the centres matters only for the space. ImprimirLinha makes the same account
        // bold without asking for it.
        return FPularLinha && (linha.Sintetica() || AposCentros(linha, anterior) ||
                               (AbreCentros(linha) && FContasComMovimentoCentro.contains(linha.conta)));
    }

    void ImprimirLinha(const TLinhaMesclada& linha, const TLinhaMesclada* anterior) override {
        ImprimeBandaDados(NegritoSe(linha.Sintetica() || AposCentros(linha, anterior) || AbreCentros(linha)));
    }

    /// A description of several lines has the codes beside its first and the amounts beside its last.
    void ImprimeBandaDados(TFontStyle estilo) {
        // Broken in the style that will print, since bold letters take more room.
        const auto textos = QuebrarDescricao(estilo);
        std::vector<std::pair<TnpqParamItem*, std::string>> valores;
        for (const auto* nome : {"R2", "R3", "R4", "R5", "R7", "P2", "P3", "P4", "P5", "P7"}) {
            // The text is copied before Clear empties the item, and the item's address is kept so
            // that the amount can go back later.
            valores.emplace_back(&FParams[nome], FParams.GetValues(nome));
            FParams[nome].Clear();
        }
        // The count is given before the first piece prints, while the whole description can still
        // move to another page.
        FPaginas.ManterLinhasJuntas(static_cast<int>(textos.size()));
        // Three pieces print two here and the third below. A single piece makes the span empty,
        // and its line prints once with codes and amounts together.
        for (const auto& texto : std::span{textos}.first(textos.size() - 1)) {
            FParams.SetValues("R1", texto);
            FPaginas.ImprimirLinha(estilo);
            FPaginas.RepetirZebra();
            // Cleared after the first piece has printed, so the codes do not appear again on the
            // later ones, the last included.
            for (const auto* codigo : {"R0", "R6"}) FParams[codigo].Clear();
        }
        for (const auto& [item, valor] : valores) item->SetValue(valor);
        FParams.SetValues("R1", textos.back());
        FPaginas.ImprimirLinha(estilo);
    }

    /// The form with percentages breaks it only at its own line breaks.
    TnStringArray QuebrarDescricao(TFontStyle estilo) const {
        const auto& texto = FParams.GetValues("R1");
        const auto coluna = Coluna("Descricao");
        const auto* etiqueta = coluna.empty() ? nullptr : dynamic_cast<const TnpqText*>(coluna.back());
        // Dropping the carriage returns first lets both kinds of line break split at the line
        // feed. A short text skips only the measuring: its own breaks still count.
        if (!FDebitoCredito || !etiqueta || Length(texto) <= TextoCurto) return StrToStrArray(StringReplace(texto, "\r", ""), "\n");
        // A copy, so that the style set for measuring does not stay on the report's own text
        // object.
        TnpqText medida = *etiqueta;
        if (FPaginas.Grafico()) medida.font.style = estilo;
        return FReport.WrapText(texto, medida);
    }

    void FecharEmpresa() override { FPaginas.QuebrarPagina(); }

    // Filled by IniciarEmpresa and consulted by Separada.
    std::set<TCodigo> FContasComMovimentoCentro;
};

class TrlTrialAccountCostCenterMgmt final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.23.0]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        TBalanceteContaCentro balancete{Report(), Params()};
        for (const auto& empresa : empresas) balancete.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlTrialAccountCostCenterMgmt)
