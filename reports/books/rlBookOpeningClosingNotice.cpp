// The terms that open and close a book, a page each, with blank back pages for a book printed front and back. The host's variables
// word the text and list the company's data.
#include <map>

#include "book_data.h"
#include "frame/closing.h"
#include "frame/events.h"
#include "frame/federal_number.h"
#include "frame/options.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/format.h"
#include "host/globals.h"
#include "host/sql.h"
#include "wrapped_line.h"

namespace {

enum TSection : int {
    scTexto = 8,
    scDado = 9,
    scLocalEData = 10,
    scAssinaturas = 11,
    scLivroAuxiliar = 12,
    scMaisAssinaturas = 13,
    scDegrau = 14,
    scMoldura = 15,
    scFecho = 16,  ///< in the graphic layout
    scEspacoGrafico = 19,
    scCabecalho = 20,
};
// The same number can mean another band in the other layout: 16 is the memo here in the text pair,
// but scFecho in the graphic layout. Check a number against both layouts before using it.
constexpr TSectionsTermo ReconhecimentoGrafico{.espaco = scEspacoGrafico, .memo = 17};
constexpr TSectionsTermo ReconhecimentoTexto{.espaco = 18, .memo = 16};

/// The values of pTermo.
enum TTermo : int { tmAbertura = 1, tmEncerramento = 2, tmAmbos = 3 };
/// The values of pTipoLivroImp.
enum TLivro : int { lvDiario = 1, lvRazao = 2, lvCaixa = 3, lvCaixaRural = 4 };

constexpr char TituloAbertura[] = "T E R M O    D E    A B E R T U R A";
constexpr char TituloEncerramento[] = "T E R M O    D E    E N C E R R A M E N T O";
constexpr char EmBranco[] = "        E M    B R A N C O       ";
// Must match what the host puts between the items of gemVDadosTermo, which come back as one
// string.
constexpr char SeparadorDeDados[] = "/-#%*&-/";
// Stands in for a folio that cannot be read as a number. When both sources are empty,
// LerUltimaFolha returns none before this default is reached.
constexpr int UltimaFolhaPadrao = 500;
// In the list of the company's data.
constexpr std::size_t ItemCidade = 7;
// Counted from zero. Values follow their legends, so they stand at odd places: 13 is the value of
// the seventh pair, as 7 is that of the fourth.
constexpr std::size_t ItemEstado = 13;

// An unknown type gives an empty title and does not raise.
std::string TituloDoLivro(int tipo) {
    const std::map<int, std::string> titulos{
        {lvDiario, "D I Á R I O"}, {lvRazao, "R A Z Ã O"}, {lvCaixa, "C A I X A"}, {lvCaixaRural, "C A I X A   R U R A L"}};
    return titulos.contains(tipo) ? titulos.at(tipo) : "";
}

/// None when neither the host nor the user gave one.
std::optional<int> LerUltimaFolha(const TnpqPowerParam& params) {
    // The host's number wins over the user's: "120" from the host and 80 from the user give 120,
    // and an empty host variable gives 80.
    const auto global = Trim(ValorGlobal("pTermoNumeroFolha"));
    if (global.empty() && params.Texto("pNumeroUltFolha").empty()) return std::nullopt;
    return static_cast<int>(StrToIntDef(global, params.Inteiro("pNumeroUltFolha", UltimaFolhaPadrao)));
}

/// Book 0 counts as no book number, which raises.
int LerNumeroLivro(const TnpqPowerParam& params) {
    const auto numero = params.Texto("pNumeroLivro");
    return static_cast<int>(StrToInt(numero == "0" ? "" : numero));
}

/// One row per company: the branch that was named, or the head office when there are several or none.
TnClientDataSet AbrirEmpresas(const TnpqPowerParam& params) {
    const auto filiais = params.Texto("pCodigoEstab");
    // A "." or ";" marks a list or an interval. "3" selects branch 3, while "3;5" or an empty text
    // selects EstabMatriz.
    const bool umaFilial = !filiais.empty() && filiais.find_first_of(".;") == filiais.npos;
    // The left join keeps a company that has no settings row. Its DESCRFOLHALIVRO is then null,
    // which IniciarEmpresa turns into "Folha".
    return ExecutarSQL(R"(
        select E.CODIGOEMPRESA, E.NOMEEMPRESA, F.CODIGOESTAB, F.TIPOINSCR, F.INSCRFEDERAL, F.INSCRESTAD, C.DESCRFOLHALIVRO
        from EMPRESA E
        join VESTABHISTORICOATUAL F on F.CODIGOEMPRESA = E.CODIGOEMPRESA
        left join CFGEMPRESAGEM C on C.CODIGOEMPRESA = E.CODIGOEMPRESA
        where F.CODIGOESTAB = :pCodigoEstab)" +
                           FilterInterval("E.CODIGOEMPRESA", params.Texto("pCodigoEmpresa")) + " order by E.CODIGOEMPRESA",
                       {umaFilial ? StrToInt(filiais) : EstabMatriz});
}

/// "FOLHAS" gives "Folha".
std::string SingularCapitalizado(const std::string& texto) {
    auto singular = AnsiUpperCase(Copy(texto, 1, 1)) + AnsiLowerCase(Copy(texto, 2, Length(texto)));
    // Strips every trailing "s", not just one. If nothing else is in the text, npos + 1 wraps to 0
    // and the whole text goes, so the result is empty.
    singular.erase(singular.find_last_not_of("sS") + 1);
    return singular;
}

std::string PontilharLegenda(const std::string& item) {
    constexpr int Largura = 26;
    // The legend is reworded before it is measured, so that the dots fit the final text. "OAB"
    // becomes "Registrado na OAB", 17 characters, and gets 26 - 17 = 9 dots, each followed by a
    // space.
    auto legenda = item;
    if (item == "OAB" || item == "Junta Comercial") legenda = "Registrado na " + item;
    if (item == "Cartório") legenda = "Registrado no " + item;
    return legenda + " " + StringReplace(RepeatChar('.', Largura - Length(legenda)), ".", ". ");
}

// A type that TipoDaInscricao does not recognise leaves the number as it is stored.
std::string InscricaoFederal(std::int64_t tipoInscr, const std::string& numero) {
    const auto tipo = TipoDaInscricao(tipoInscr);
    return tipo ? FormatarInscrFederal(*tipo, numero) : numero;
}

/// The place and date stay with the signatures.
TOpcoesPaginacao OpcoesPaginacao(bool grafico) {
    // Each of the three closing bands asks for the room of all three, whichever of them is due.
    const TEspaco fim{{scAssinaturas}, {scMaisAssinaturas}, {scLocalEData}};
    return {.grafico = grafico,
            .sectionFecho = scFecho,
            .sectionPreenchimento = scMoldura,
            .espaco = {{scLivroAuxiliar, {{scMoldura, 2}}}, {scLocalEData, fim}, {scAssinaturas, fim}, {scMaisAssinaturas, fim}}};
}

// One object serves the whole run. IniciarEmpresa resets the page count and the folio shift for
// each company, while FImpEspacoReservado and FEmpresaAvisada carry over from one company to the
// next.
class TTermos {
public:
    // Reads the values that several parts share, then delegates. A bad book number raises here,
    // before any member is built or any event handler is in place.
    explicit TTermos(TnrwReport& report)
        : TTermos{report, report.GetParams().Flag("pImprimirGrafico"), report.GetParams().Flag("pImprimeFrenteVerso"),
                  LerNumeroLivro(report.GetParams())} {}

    /// Of the list's current row.
    void ImprimirEmpresa(const TnClientDataSet& empresas) {
        IniciarEmpresa(empresas);
        if (FTermo == tmAbertura || FTermo == tmAmbos) {
            ImprimirTermo(tmAbertura);
            if (FFrenteVerso) ImprimirVersoDaAbertura();
        }
        // Only a closing term printed alone needs this. With both terms, front and back, the
        // opening takes page 1 and its blank back page 2, so the closing follows on page 3.
        if (FTermo == tmEncerramento) ReservarPaginaEncerramento();
        if (FTermo == tmEncerramento || FTermo == tmAmbos) ImprimirTermo(tmEncerramento);
    }

private:
    void IniciarEmpresa(const TnClientDataSet& empresas) {
        FEmpresa = EmpresaDaLinha(empresas);
        FEmpresa.estab = empresas["CODIGOESTAB"].AsInteger();
        const auto folhas = empresas["DESCRFOLHALIVRO"];
        // The description is taken as a plural, so the default is already written in the singular.
        FDescPaginas = folhas.IsNull() ? "Folha" : SingularCapitalizado(folhas.AsString());
        FFolhaDoVerso = 0;
        FPaginasDaEmpresa = 0;

        FCabecalho.Executar(FEmpresa.codigo);
        FCabecalho.SetCodigoEstab(std::to_string(FEmpresa.estab));
        FParams.SetValues("pControleCustoEmpresa", FEmpresa.codigo);
        // The parameters below are filled for the graphic layout only.
        if (!FGrafico) return;
        FParams.SetValues("pCabecalho", FEmpresa.nome);
        FParams.SetValues("pInscrFed", InscricaoFederal(empresas["TIPOINSCR"].AsInteger(), FEmpresa.inscrFederal));
        FParams.SetValues("pInscrEstadMunicipal", "Inscrição Estadual: " + FEmpresa.inscrEstad);
    }

    /// Without a number from the user, the company's page that is about to print is the last.
    int UltimaFolha() const { return FUltimaFolhaDada ? *FUltimaFolhaDada + FFolhaDoVerso : FPaginasDaEmpresa + 1; }

    void ImprimirTermo(TTermo termo) {
        const bool abertura = termo == tmAbertura;
        const auto data = FParams.Texto(abertura ? "pDataInicial" : "pDataFinal");
        const auto empresa = std::to_string(FEmpresa.codigo);
        // Asked for before anything prints. Without a folio from the user, UltimaFolha counts the
        // pages begun plus one, so once this term's page had started it would give one too many.
        const auto texto =
            FReport.RepVar("gemVTextoTermo", {std::to_string(FNumeroLivro), std::to_string(UltimaFolha()), empresa,
                                              FParams.Texto("pDataInicial"), FParams.Texto("pDataFinal"), std::to_string(termo)});
        const auto dados = StrToStrArray(
            FReport.RepVar("gemVDadosTermo", {empresa, std::to_string(FEmpresa.estab), data, FParams.Texto("pDataEncExercSocial"),
                                              FTipoLivro == lvCaixaRural ? "EhTipoLivroProdutorRural" : ""}),
            SeparadorDeDados);

        FParams.SetValues("pTipoTermo", abertura ? TituloAbertura : TituloEncerramento);
        // Also before the first band, for the same reason: the folio in the heading has to agree
        // with the one in the text above.
        NumerarFolha(abertura ? 1 : UltimaFolha());
        FTexto.Imprimir(PorEspacosEntrePalavras(texto));
        ImprimirMoldura();
        ImprimirDados(dados, /*omitidos=*/abertura ? 1 : 2);
        if (!abertura && FTipoLivro == lvDiario) ImprimirLivroAuxiliar();
        FCabecalho.ImprimeReconhecimento(FParams.Texto("pImpReconhecimento"), FAssinaturas.dataFinal,
                                         FGrafico ? ReconhecimentoGrafico : ReconhecimentoTexto);
        // Takes the city and the state straight from the list, whether or not ImprimirDados left
        // them out.
        ImprimirLocalEData(dados, StrToDate(data));
        ImprimirAssinaturas();
        FPaginacao.PreencherFimPagina();
        FPaginacao.FinalizarPagina();
    }

    /// Legends and values by turns, but for the last items.
    void ImprimirDados(const TnStringArray& dados, std::size_t omitidos) {
        // Steps over the values, each with its legend just before it. With 15 items, omitting 1
        // prints 7 pairs and omitting 2 prints 6. The sum on the left keeps an empty list from
        // wrapping the unsigned size.
        for (std::size_t valor = 1; valor + omitidos < dados.size(); valor += 2) {
            FParams.SetValues("pLegenda", PontilharLegenda(dados[valor - 1]));
            FDado.Imprimir(dados[valor]);
            ImprimirMoldura();
        }
    }

    void ImprimirLivroAuxiliar() {
        const auto texto = FParams.GetValues("pLivroAux");
        if (Trim(texto).empty()) return;
        FLivroAux.Imprimir(texto);
        // The wrapped lines go out through the very parameter the text came from, so the whole
        // text is put back for the next company's closing term.
        FParams.SetValues("pLivroAux", texto);
    }

    void ImprimirLocalEData(const TnStringArray& dados, TData data) {
        // A list shorter than expected gives empty texts instead of a read past its end.
        const auto item = [&](std::size_t indice) { return indice < dados.size() ? dados[indice] : ""; };
        FParams.SetValues("pTexto",
                          item(ItemCidade) + " (" + item(ItemEstado) + "), " + FormatDateTime(R"( d "de" mmmm "de" yyyy)", data));
        FReport.RepPrintSection(scLocalEData);
    }

    /// A missing signer is told once, although both terms are signed.
    void ImprimirAssinaturas() {
        TnControleAssinaturas controle{FReport, FAssinaturas};
        controle.ImprimirAssinaturas(FEmpresa.codigo);
        // FEmpresaAvisada starts with no value, which equals no code, so the first company with a
        // message is always told.
        if (controle.Msg().empty() || FEmpresaAvisada == FEmpresa.codigo) return;
        AvisarEmpresa(FReport, FEmpresa, controle.Msg());
        FEmpresaAvisada = FEmpresa.codigo;
    }

    void ImprimirVersoDaAbertura() {
        if (FNumerarVerso) NumerarFolha(FolhaAposTermo);
        ImprimirPaginaEmBranco(TituloAbertura);
    }

    /// A closing term that would fall on a front goes to the back, after a blank page. Once one company needs that, all later ones
    /// get it.
    void ReservarPaginaEncerramento() {
        // If the user gave 101, the closing would fall on a front: the blank page takes 101 and
        // the term 102. With 100 nothing is added, unless an earlier company has already set the
        // flag.
        if (FFrenteVerso && UltimaFolha() % 2 != 0) FImpEspacoReservado = true;
        if (!FImpEspacoReservado) return;
        if (FNumerarVerso) {
            // The blank page takes the number before the shift is set; the other way round it
            // would get the closing term's. The shift applies only to a folio given by the user,
            // as counted pages move on by themselves.
            NumerarFolha(UltimaFolha());
            FFolhaDoVerso = 1;
        }
        ImprimirPaginaEmBranco("");
    }

    // Two flights of "**" with the words between them.
    void ImprimirPaginaEmBranco(std::string_view tipoTermo) {
        constexpr int RecuoAposTexto = 38;
        const int degraus = FReport.PageSetup().paisagem ? 15 : 25;
        // An unnumbered back must not show the folio left by the term before it. ImprimirTermo
        // sets pLivro again for the next one.
        if (!FNumerarVerso) FParams["pLivro"].Clear();
        FParams.SetValues("pTipoTermo", tipoTermo);

        for (int degrau = 1; degrau <= degraus; ++degrau) ImprimirDegrau(degrau);
        ImprimirEmBranco();
        // Stops as soon as a step no longer fits. Running on would open another page and upset the
        // order of fronts and backs. The steps go on to the right of the words, hence their length
        // in the indent.
        for (int degrau = 1; degrau <= degraus && FReport.CanPrintSection(scDegrau); ++degrau)
            ImprimirDegrau(Length(EmBranco) + RecuoAposTexto + degrau);
        FReport.RepPrintSection(scMoldura);
        FPaginacao.FinalizarPagina();
    }

    void ImprimirDegrau(int degrau) {
        // Two spaces for each step: step 3 is indented by 6.
        FParams.SetValues("pDescrisao", Espacos(2 * degrau) + "**");
        FReport.RepPrintSection(scDegrau);
    }

    void ImprimirEmBranco() {
        // The layout may lack this label; the words are printed all the same.
        auto* etiqueta = FReport.TextByName("EtiSemMovimento");
        if (etiqueta) {
            etiqueta->alignment = TAlignment::Centro;
            etiqueta->font = {.size = 10};
        }
        FParams.SetValues("pDescrisao", EmBranco);
        FReport.RepPrintSection(scDegrau);
        // The steps share this band and rely on their leading spaces, so the label must be back at
        // the left before the second flight.
        if (etiqueta) etiqueta->alignment = TAlignment::Esquerda;
    }

    void NumerarFolha(int folha) {
        // Both numbers are padded to four digits: book 3, folio 12 gives " Livro: 0003 Folha:
        // 0012".
        FParams.SetValues("pLivro",
                          " Livro: " + FormatFloat("0000", FNumeroLivro) + " " + FDescPaginas + ": " + FormatFloat("0000", folha));
    }

    void ImprimirMoldura() {
        if (FGrafico) FReport.RepPrintSection(scMoldura);
    }

    // Every part is built from the arguments, none from another member.
    TTermos(TnrwReport& report, bool grafico, bool frenteVerso, int numeroLivro)
        : FReport{report},
          FParams{report.GetParams()},
          FGrafico{grafico},
          FFrenteVerso{frenteVerso},
          FNumerarVerso{report.GetParams().Flag("pIncluiNumeracaoVerso")},
          FTermo{report.GetParams().Inteiro("pTermo", tmAbertura)},
          FTipoLivro{report.GetParams().Inteiro("pTipoLivroImp", lvDiario)},
          FNumeroLivro{numeroLivro},
          FUltimaFolhaDada{LerUltimaFolha(report.GetParams())},
          FAssinaturas{MontarParamsAssinaturas(report.GetParams(), {scAssinaturas, scMaisAssinaturas, scEspacoGrafico})},
          FTexto{report,
                 {.grafico = grafico, .section = scTexto, .colunas = {{.variavel = "pTextoTermo", .objeto = "Memorando1"}}}},
          FDado{report,
                {.grafico = grafico,
                 .section = scDado,
                 .colunas = {{.variavel = "pTexto", .objeto = "Memorando2"}},
                 .soNaPrimeira = {"pLegenda"}}},
          FLivroAux{
              report,
              {.grafico = grafico, .section = scLivroAuxiliar, .colunas = {{.variavel = "pLivroAux", .objeto = "pLivroAux"}}}},
          FCabecalho{report,
                     {.livroFolha = true,
                      .impressaoIndividual = report.GetParams().Flag("pImpressaoIndividual"),
                      .frenteVerso = frenteVerso,
                      .sections = {scCabecalho},
                      .numeroFolha = 1,
                      .numeroLivro = numeroLivro,
                      .porFilial = report.GetParams().Flag("pImpRelCadaFilial")}},
          FPaginacao{report, OpcoesPaginacao(grafico)},
          FEventos{report,
                   {.inicioPagina =
                        [this] {
                            // Counted at the start of each page and not in ImprimirTermo, so that
                            // pages opened by a break in the middle of a term count too.
                            ++FPaginasDaEmpresa;
                            FCabecalho.ImpressaoCabecalho();
                        },
                    .antesSection = [this](int section) { FPaginacao.VerificarQuebraPagina(section); }}} {
        FParams.SetValues("pTituloDoLivro", TituloDoLivro(FTipoLivro));
        FAssinaturas.assinContador = FlagEstrito(FParams, "pAssinCont");
        FAssinaturas.codigoSocio = FParams.Texto("pCodigoSocio");
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const bool FGrafico;
    const bool FFrenteVerso;
    const bool FNumerarVerso;
    const int FTermo;
    const int FTipoLivro;
    const int FNumeroLivro;
    // Without a value, the last folio comes from the pages counted for the company.
    const std::optional<int> FUltimaFolhaDada;
    TRecParams FAssinaturas;
    const TLinhaQuebrada FTexto;
    const TLinhaQuebrada FDado;
    const TLinhaQuebrada FLivroAux;

    TEmpresa FEmpresa;
    std::string FDescPaginas;
    /// 1 when a numbered blank page comes before this company's closing term.
    int FFolhaDoVerso = 0;
    /// Begun since the company's first.
    int FPaginasDaEmpresa = 0;
    bool FImpEspacoReservado = false;
    // The last company whose missing signers were reported.
    std::optional<TCodigo> FEmpresaAvisada;

    TnCabecalhoRelatorio FCabecalho;
    TPaginacao FPaginacao;
    // Last: its handlers reach the header and the page breaks from the moment it is built.
    TEventos FEventos;
};

class TrlBookOpeningClosingNotice final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    void ImprimirInterno() override {
        auto empresas = AbrirEmpresas(Params());
        if (empresas.IsEmpty()) return;
        // Built only once there is a company to print, so an empty selection ends quietly even if
        // the book number is bad.
        TTermos termos{Report()};
        for (; !empresas.Eof(); empresas.Next()) {
            termos.ImprimirEmpresa(empresas);
            // Asked after the company's terms are complete, so stopping never leaves one of them
            // half printed.
            if (InformarProgresso(Report(), empresas)) break;
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlBookOpeningClosingNotice)
