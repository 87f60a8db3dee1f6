/*
 * Lays out and prints a matrix whose columns come from a plan. The data are first scanned once, to
 * keep the longest amount of each column and the words of the rows. The plan is then split over
 * more and more pages until its texts fit in readable type, and one set of type sizes is chosen
 * for all the parts. For each part a manager fills the bands with labels and rules, and the
 * callback prints the rows through it. The manager's destructor takes those objects out and
 * restores the band heights, so the next part starts from the bare layout.
 */
#include "matrix.h"

#include <algorithm>
#include <map>
#include <set>

#include "frame/amounts.h"
#include "frame/layout.h"
#include "frame/paging.h"
#include "host/format.h"

namespace {

constexpr int InicioMatriz = 24;
constexpr int LimiteCorpoPagina = 360;

// The largest type tried. Maior counts down from here, so one line height serves for every size in
// use.
constexpr int TamanhoFonte = 7;
constexpr int AlturaTexto = 10;
constexpr int TopoTexto = (AlturaLinha - AlturaTexto) / 2;
/// Between a text and the rules around it.
constexpr int Folga = 2;
/// The ")" of a negative amount hangs outside its label.
constexpr int LarguraParentese = 3;
constexpr int Espessura = 1;

/// Smaller type is hard to read: below it, the matrix continues on further pages.
constexpr int MenorFonte = 5;
/// A caption of more lines is cut with an ellipsis.
constexpr int MaisLinhasCaption = 5;

// Labels, rules and parameters are named after the field, so two columns of one part with the same
// field would share their names.
std::string NomeDaColuna(const TColunaMatriz& coluna) { return "Col" + coluna.campo; }

// Measures with a label that is never added to the report. A column of width 3 leaves 3 - 4 = -1
// for its text, hence the minimum of 1.
TnStringArray Quebrar(const TnrwReport& report, std::string_view texto, TFont fonte, int largura) {
    TnpqLabel medida;
    medida.font = fonte;
    medida.width = std::max(largura, 1);
    return report.WrapText(texto, medida);
}

// Runs of spaces and line ends leave empty pieces, which are dropped: "Saldo\r\n final" gives
// "Saldo" and "final".
TnStringArray Palavras(std::string texto) {
    std::ranges::replace_if(
        texto, [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    auto palavras = StrToStrArray(texto, " ");
    std::erase(palavras, "");
    return palavras;
}

bool Cabe(const TnrwReport& report, std::string_view texto, TFont fonte, int largura) {
    return Quebrar(report, texto, fonte, largura).size() <= 1;
}

/// The room of a column's amounts, and of its caption and the caption of a group: the labels stand inside the rules.
int LarguraDoValor(const TColunaMatriz& coluna) { return coluna.largura - 2 * Folga - LarguraParentese; }
// A column 60 wide leaves 56 for its caption and, with the room for the ")" taken off, 53 for an
// amount.
int LarguraDoTexto(int largura) { return largura - 2 * Folga; }

/// The widest texts of a matrix, from which its type is chosen.
class TMedidas {
public:
    // Keeps only what later measuring needs, so that trying a type size does not walk the rows
    // again. The scan leaves `dados` past its last row, and nothing here rewinds it before the
    // callback runs.
    TMedidas(const TnrwReport& report, const TPlanoMatriz& plano, TnClientDataSet& dados, TOpcoesMatriz opcoes) : FReport{report} {
        const auto& texto = plano.grupos.front().colunas.front();
        std::vector<std::pair<std::string, TField>> valores;
        for (const auto& grupo : plano.grupos)
            for (const auto& coluna : grupo.colunas)
                if (&coluna != &texto) valores.emplace_back(coluna.campo, dados[coluna.campo]);
        // By now each column of the plan has been looked up, so a missing one raises before any
        // band is changed or any row printed.
        const TField historico = dados[texto.campo];
        for (dados.First(); !dados.Eof(); dados.Next()) {
            const auto linha = historico.AsString();
            // Must stay the same test as in ImprimirItem, or rows would be measured in one style
            // and printed in another.
            const bool negrito = opcoes.destacarSaldos && linha.find("Saldo") != linha.npos;
            for (const auto& palavra : Palavras(linha)) FPalavras.insert({palavra, negrito});
            for (const auto& [campo, valor] : valores) {
                // The ")" of a negative amount hangs outside the label.
                auto texto = FormatValorCtb(valor.AsFloat());
                if (texto.ends_with(')')) texto.pop_back();
                // Normal and bold are kept apart because a shorter bold amount may need more room
                // than a longer normal one. A style that no row uses gets no entry.
                auto& maisLargo = FMaisLargos[{campo, negrito}];
                if (Length(texto) > Length(maisLargo)) maisLargo = texto;
            }
        }
    }

    /// Each part shows its amounts, its captions and the words of its rows whole, and none of them in type too small to read.
    bool Legiveis(const std::vector<TPlanoMatriz>& partes) const {
        // The smallest type is the only one worth testing here: when all four tests pass in it,
        // Tipos finds a fitting size for each kind of text.
        return ValoresCabem(partes, MenorFonte) && PalavrasCabem(partes, MenorFonte) && CaptionsCabem(partes, MenorFonte) &&
               HistoricoCabe(partes, MenorFonte);
    }

    // Looser than Legiveis: captions or row texts that do not fit leave the answer true.
    bool ValoresLegiveis(const std::vector<TPlanoMatriz>& partes) const { return ValoresCabem(partes, MenorFonte); }

    /// The largest type in which the parts show their amounts whole, the largest in which they show each caption whole, and the
    /// largest in which they show each word of the rows' texts whole.
    TTiposMatriz Tipos(const std::vector<TPlanoMatriz>& partes) const {
        int captions = Maior([&](int tamanho) { return PalavrasCabem(partes, tamanho) && CaptionsCabem(partes, tamanho); });
        // When the band cannot hold every line of the longest, the type need only keep the words whole.
        if (captions == 0) captions = Maior([&](int tamanho) { return PalavrasCabem(partes, tamanho); });
        // Maior's 0 becomes the smallest readable type, so a text that fits in no size is still
        // printed in size 5.
        const auto legivel = [](int tamanho) { return std::max(tamanho, MenorFonte); };
        return {.valores = legivel(Maior([&](int tamanho) { return ValoresCabem(partes, tamanho); })),
                .captions = legivel(captions),
                .textos = legivel(Maior([&](int tamanho) { return HistoricoCabe(partes, tamanho); }))};
    }

private:
    /// The largest readable type for which `cabe` holds; 0 when there is none.
    template <typename F>
    static int Maior(F cabe) {
        // Goes 7, 6, 5 and stops at the first that fits, which is therefore the largest.
        for (int tamanho = TamanhoFonte; tamanho >= MenorFonte; --tamanho)
            if (cabe(tamanho)) return tamanho;
        return 0;
    }

    /// Calls `verificar` with each caption, its style and its room, until it answers false.
    template <typename F>
    static bool CadaCaption(const std::vector<TPlanoMatriz>& partes, F verificar) {
        for (const auto& parte : partes) {
            for (const auto& grupo : parte.grupos) {
                // A group without columns gets no caption when the matrix is drawn, so its caption
                // must not influence the type either.
                if (!grupo.colunas.empty() && !verificar(grupo.caption, fsNegrito, LarguraDoTexto(grupo.Largura()))) return false;
                for (const auto& coluna : grupo.colunas)
                    if (!verificar(coluna.caption, NegritoSe(coluna.captionEmNegrito), LarguraDoTexto(coluna.largura)))
                        return false;
            }
        }
        return true;
    }

    // A column without an entry in FMaisLargos passes, which is what happens to all of them when
    // there are no rows.
    bool ValoresCabem(const std::vector<TPlanoMatriz>& partes, int tamanho) const {
        for (const auto& parte : partes) {
            for (const auto& grupo : parte.grupos) {
                for (const auto& coluna : grupo.colunas) {
                    for (const bool negrito : {false, true}) {
                        const auto maisLargo = FMaisLargos.find({coluna.campo, negrito});
                        if (maisLargo != FMaisLargos.end() &&
                            !Cabe(FReport, maisLargo->second, {tamanho, NegritoSe(negrito)}, LarguraDoValor(coluna)))
                            return false;
                    }
                }
            }
        }
        return true;
    }

    // Captions wrap between words, so only a single word wider than its column would be broken.
    // That is why words are measured one by one.
    bool PalavrasCabem(const std::vector<TPlanoMatriz>& partes, int tamanho) const {
        return CadaCaption(partes, [&](const std::string& caption, TFontStyle estilo, int largura) {
            return std::ranges::all_of(Palavras(caption), [&](const std::string& palavra) {
                return Cabe(FReport, palavra, {tamanho, estilo}, largura);
            });
        });
    }

    bool CaptionsCabem(const std::vector<TPlanoMatriz>& partes, int tamanho) const {
        return CadaCaption(partes, [&](const std::string& caption, TFontStyle estilo, int largura) {
            return Quebrar(FReport, caption, {tamanho, estilo}, largura).size() <= MaisLinhasCaption;
        });
    }

    // Every part repeats the text column, and `ajustar` may give it another width in each, so the
    // words are tried against all of them.
    bool HistoricoCabe(const std::vector<TPlanoMatriz>& partes, int tamanho) const {
        return std::ranges::all_of(partes, [&](const TPlanoMatriz& parte) {
            const int largura = LarguraDoTexto(parte.grupos.front().colunas.front().largura);
            return std::ranges::all_of(FPalavras, [&](const auto& palavra) {
                return Cabe(FReport, palavra.first, {tamanho, NegritoSe(palavra.second)}, largura);
            });
        });
    }

    const TnrwReport& FReport;
    /// Of each column, in normal and in bold type.
    std::map<std::pair<std::string, bool>, std::string> FMaisLargos;
    /// Of the rows' texts, and whether they are bold.
    std::set<std::pair<std::string, bool>> FPalavras;
};

}  // namespace

bool ImprimirMatriz(TnrwReport& report, const TPlanoMatriz& plano, const TAjusteLarguras& ajustar, TnClientDataSet& dados,
                    TOpcoesMatriz opcoes, const std::function<void(TGerenteDemonstrativo&)>& linhas) {
    const TMedidas medidas{report, plano, dados, opcoes};
    // The text column is repeated on each page and so is not among those shared out.
    const int valores = plano.QtdColunas() - 1;
    std::vector<TPlanoMatriz> partes;
    // With 7 amount columns the pages hold 7, 4, 3, 2 and at last 1. The loop ends after trying 1,
    // readable or not, so `partes` is filled in every case. `paginas` only sets the share: keeping
    // groups whole can make DividirPlano return more pages than that.
    for (int paginas = 1, porPagina = 0; porPagina != 1; ++paginas) {
        // Rounds up, so that no column is left over. A plan without amounts gives 1 instead of 0,
        // which DividirPlano could not work with.
        const int cabem = std::max(1, (valores + paginas - 1) / paginas);
        // Five and six pages for 7 columns again give 2 each, a division already found unreadable.
        if (cabem == porPagina) continue;
        porPagina = cabem;
        // Always divides the original plan, since `ajustar` has changed the widths in the previous
        // parts.
        partes = DividirPlano(plano, porPagina);
        for (auto& parte : partes) ajustar(parte);
        if (medidas.Legiveis(partes)) break;
    }
    // Chosen over all parts together, so that the type does not change from one page to the next.
    const auto tipos = medidas.Tipos(partes);
    for (std::size_t parte = 0; parte < partes.size(); ++parte) {
        if (parte > 0) report.SetCSLIsPageEnd();
        // Lives for one turn of the loop. The next manager uses the same names for the text column
        // and saves the band heights, so this one must have cleaned up first.
        TGerenteDemonstrativo gerente{report, partes[parte], dados, opcoes, tipos};
        linhas(gerente);
    }
    // Everything has been printed by now; false only tells the caller that amounts may not fit.
    return medidas.ValoresLegiveis(partes);
}

// The function keeps a reference to the report, which must outlive it.
std::function<void(int)> LimitarCorpoDaMatriz(TnrwReport& report) {
    return [&report](int section) { LimitarCorpo(report, section, LimiteCorpoPagina); };
}

TGerenteDemonstrativo::TGerenteDemonstrativo(TnrwReport& report, const TPlanoMatriz& plano, const TnClientDataSet& dados,
                                             TOpcoesMatriz opcoes, TTiposMatriz tipos)
    : FReport{report},
      FOpcoes{opcoes},
      FTipos{tipos},
      FAlturaOriginal{report.GetSections(scLinha).height},
      FAlturaGrupos{report.GetSections(scGrupos).height},
      FAlturaColunas{report.GetSections(scColunas).height} {
    // The caption bands get their final height first, because the rules and captions created next
    // take their position and length from it.
    AjustarCabecalho(plano);
    CriarMoldura(plano);
    int left = InicioMatriz, indice = 0;
    for (const auto& grupo : plano.grupos) {
        if (!grupo.colunas.empty()) CriarGrupo(grupo, Numerado("G", indice++), left);
        for (const auto& coluna : grupo.colunas) {
            // With a text column of 200 and amounts of 60, the columns start at 24, 224 and 284.
            CriarColuna(coluna, dados[coluna.campo], left);
            left += coluna.largura;
        }
    }
}

// The labels and rules go afterwards, when FObjetos is destroyed and TRemover takes each out of
// the report, which must still exist then.
TGerenteDemonstrativo::~TGerenteDemonstrativo() {
    FReport.GetSections(scLinha).height = FAlturaOriginal;
    FReport.GetSections(scGrupos).height = FAlturaGrupos;
    FReport.GetSections(scColunas).height = FAlturaColunas;
}

/// The caption bands grow to hold the longest caption, up to the lines that one may have.
void TGerenteDemonstrativo::AjustarCabecalho(const TPlanoMatriz& plano) {
    int grupos = 1, colunas = 1;
    const auto linhas = [&](const std::string& caption, TFontStyle estilo, int largura) {
        // Wraps in the type and width that CriarCaption will use, so the band fits what is drawn
        // in it.
        const auto quantas = Quebrar(FReport, caption, {FTipos.captions, estilo}, LarguraDoTexto(largura)).size();
        return std::min(static_cast<int>(quantas), MaisLinhasCaption);
    };
    for (const auto& grupo : plano.grupos) {
        if (!grupo.colunas.empty()) grupos = std::max(grupos, linhas(grupo.caption, fsNegrito, grupo.Largura()));
        for (const auto& coluna : grupo.colunas)
            colunas = std::max(colunas, linhas(coluna.caption, NegritoSe(coluna.captionEmNegrito), coluna.largura));
    }
    // Three lines need 3 * 10 + 2 * 2 = 34. A band never gets lower than the layout made it.
    FReport.GetSections(scGrupos).height = std::max(FAlturaGrupos, grupos * AlturaTexto + 2 * Folga);
    FReport.GetSections(scColunas).height = std::max(FAlturaColunas, colunas * AlturaTexto + 2 * Folga);
}

/// The left side, and the rules that cross the whole matrix. Each group and column adds the rule at its right.
void TGerenteDemonstrativo::CriarMoldura(const TPlanoMatriz& plano) {
    const auto nome = NomeDaColuna(plano.grupos.front().colunas.front());
    CriarVertical(scGrupos, "LineEG0", InicioMatriz);
    CriarVertical(scColunas, "LineE" + nome, InicioMatriz);
    CriarVertical(scLinha, "LineDataEsq" + nome, InicioMatriz);
    CriarTraco(scGrupos, "LineSupG0", {InicioMatriz, 0, plano.Largura(), Espessura});
    CriarTraco(scColunas, "Line" + nome, {InicioMatriz, Altura(scColunas), plano.Largura(), Espessura});
    // Kept because the bottom rule has to follow the height of each row; see AjustarAltura.
    FBaseDaLinha = &CriarTraco(scLinha, "LineData" + nome, {InicioMatriz, Altura(scLinha), plano.Largura(), Espessura});
}

void TGerenteDemonstrativo::CriarGrupo(const TGrupoMatriz& grupo, const std::string& nome, int left) {
    CriarCaption(scGrupos, nome, grupo.caption, fsNegrito, left, grupo.Largura());
    CriarVertical(scGrupos, "LineDir" + nome, left + grupo.Largura());
    // Without a caption there is no rule below, so the group's box runs on into the column band.
    if (!grupo.caption.empty()) CriarTraco(scGrupos, "Line" + nome, {left, Altura(scGrupos), grupo.Largura(), Espessura});
}

void TGerenteDemonstrativo::CriarColuna(const TColunaMatriz& coluna, const TField& campo, int left) {
    const auto nome = NomeDaColuna(coluna);
    CriarCaption(scColunas, nome, coluna.caption, NegritoSe(coluna.captionEmNegrito), left, coluna.largura);
    CriarVertical(scColunas, "LineDir" + nome, left + coluna.largura);
    CriarVertical(scLinha, "LineDataDir" + nome, left + coluna.largura);

    TRect posicao{left + Folga, TopoTexto, coluna.largura - 2 * Folga, AlturaTexto};
    // The first column created becomes the text column, so the constructor must go through the
    // plan in order. All later ones hold amounts.
    if (FHistorico.Existe()) {
        // A column of 60 gives 60 - 4 - 3 = 53, the same room as LarguraDoValor measured with.
        posicao.width -= LarguraParentese;
        FValores.emplace_back(campo, CriarCelula("Data" + nome, TAlignment::Direita, posicao));
        return;
    }
    FHistorico = campo;
    // Three labels, each one text line below the previous, take a text of up to three lines.
    for (const auto& linha : TnStringArray{"Data" + nome, "Auxiliar1", "Auxiliar2"}) {
        FLinhasHistorico.push_back(CriarCelula(linha, TAlignment::Esquerda, posicao));
        posicao.top += AlturaTexto;
    }
}

/// In the middle of its box, on as many lines as the band has room for; the type of the matrix keeps every word whole.
void TGerenteDemonstrativo::CriarCaption(int section, const std::string& nome, const std::string& caption, TFontStyle estilo,
                                         int left, int largura) {
    auto& label = CriarLabel(section, nome, caption, {.left = left + Folga, .width = LarguraDoTexto(largura)});
    label.alignment = TAlignment::Centro;
    // Has to be set before WrapText, which measures in the label's own font.
    label.font = {FTipos.captions, estilo};
    const int linhas = static_cast<int>(FReport.WrapText(caption, label).size());
    // Lines beyond the band's room are cut off here. Five lines take 50, in a band of at least 54.
    label.height = std::min(linhas * AlturaTexto, Altura(section) - 2 * Folga);
    label.top = (Altura(section) - label.height) / 2;
}

TGerenteDemonstrativo::TCelula TGerenteDemonstrativo::CriarCelula(const std::string& nome, TAlignment alinhamento, TRect posicao) {
    // The name in brackets makes the label show the parameter of that name, so a row is written by
    // setting parameters.
    auto& label = CriarLabel(scLinha, nome, "[" + nome + "]", posicao);
    label.alignment = alinhamento;
    return {&label, &FReport.GetParams()[nome]};
}

TnpqLabel& TGerenteDemonstrativo::CriarLabel(int section, const std::string& nome, const std::string& caption, TRect posicao) {
    auto& label = FReport.AddLabel(section, nome, caption, posicao);
    // From here on FObjetos owns the label's place in the report. The other pointers to it are
    // only borrowed.
    FObjetos.emplace_back(&label, TRemover{&FReport});
    label.font.size = TamanhoFonte;
    return label;
}

void TGerenteDemonstrativo::CriarVertical(int section, const std::string& nome, int left) {
    auto& traco = CriarTraco(section, nome, {left, 0, Espessura, Altura(section)});
    // Only the row band changes its height while printing, so only its verticals are kept for
    // resizing.
    if (section == scLinha) FVerticaisDaLinha.push_back(&traco);
}

TnpqShape& TGerenteDemonstrativo::CriarTraco(int section, const std::string& nome, TRect posicao) {
    auto& traco = FReport.AddLine(section, nome, posicao);
    FObjetos.emplace_back(&traco, TRemover{&FReport});
    return traco;
}

void TGerenteDemonstrativo::ImprimirCabecalho() {
    FReport.RepPrintSection(scGrupos);
    FReport.RepPrintSection(scColunas);
}

// The order matters: the font decides how the text wraps, the number of lines decides the band's
// height, and the height must be set before asking whether the row still fits on the page.
void TGerenteDemonstrativo::ImprimirItem() {
    const auto texto = FHistorico.AsString();
    // The font comes first, since bold text is wider.
    const auto estilo = NegritoSe(FOpcoes.destacarSaldos && texto.find("Saldo") != texto.npos);
    for (const auto& celula : FLinhasHistorico) celula.label->font = {FTipos.textos, estilo};
    for (const auto& [campo, celula] : FValores) celula.label->font = {FTipos.valores, estilo};

    const auto linhas = QuebrarHistorico(texto);
    EscreverHistorico(texto, linhas);
    for (const auto& [campo, celula] : FValores) Escrever(celula, FormatValorCtb(campo.AsFloat()));
    // A text of three lines makes the row 2 * 10 higher than a normal one.
    AjustarAltura(AlturaLinha + (static_cast<int>(linhas.size()) - 1) * AlturaTexto);

    ManterJuntas(FReport, {{scLinha}});
    if (FReport.CSLIsPageEnd()) ImprimirCabecalho();
    FReport.RepPrintSection(scLinha);
}

/// At least one line.
TnStringArray TGerenteDemonstrativo::QuebrarHistorico(const std::string& texto) const {
    constexpr int FimDeLinha = 2;
    // "\r\n" is replaced first; otherwise it would turn into two line ends and leave an empty line
    // between.
    const auto linhas = StrToStrArray(StringReplace(StringReplace(texto, "\r\n", "\n"), "\r", "\n"), "\n");
    int caracteres = 0;
    // The last line counts its end too: "Saldo\nfinal" makes 5 + 2 + 5 + 2 = 14. Since each line
    // adds at least 2, a limit of 0 sends every text to WrapText.
    for (const auto& linha : linhas) caracteres += Length(linha) + FimDeLinha;
    const auto& label = *FLinhasHistorico.front().label;
    const auto cabe = [&](const std::string& linha) { return FReport.WrapText(linha, label).size() == 1; };
    // A short text keeps its own line ends, but only if each of its lines fits the width; if one
    // does not, the whole text is wrapped anew.
    const bool curto = !linhas.empty() && caracteres <= FOpcoes.quebrarAcimaDe && std::ranges::all_of(linhas, cabe);
    return curto ? linhas : FReport.WrapText(texto, label);
}

void TGerenteDemonstrativo::Escrever(const TCelula& celula, const std::string& linha) const { celula.param->SetValue(linha); }

/// A text of more lines than there are labels goes whole into the first, which is made tall enough to wrap it.
void TGerenteDemonstrativo::EscreverHistorico(const std::string& texto, const TnStringArray& linhas) {
    const bool cabe = linhas.size() <= FLinhasHistorico.size();
    auto partes = cabe ? linhas : TnStringArray{};
    // Fills up with empty lines, which clear what the previous row left in the unused labels.
    partes.resize(FLinhasHistorico.size());
    for (std::size_t i = 0; i < partes.size(); ++i) Escrever(FLinhasHistorico[i], partes[i]);

    const auto& primeira = FLinhasHistorico.front();
    // Set for each row, so that the label shrinks back after a long text: five lines make it 50
    // high, the next short row 10 again.
    primeira.label->height = AlturaTexto * (cabe ? 1 : static_cast<int>(linhas.size()));
    if (!cabe) primeira.param->SetValue(texto);
}

void TGerenteDemonstrativo::AjustarAltura(int altura) {
    FReport.GetSections(scLinha).height = altura;
    // The rules were created for the layout's height and would otherwise end short of a taller row
    // or stick out of a lower one.
    for (auto* vertical : FVerticaisDaLinha) vertical->height = altura;
    FBaseDaLinha->top = altura;
}
