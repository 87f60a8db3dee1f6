#include "matrix.h"

#include <algorithm>

#include "frame/amounts.h"
#include "frame/layout.h"
#include "frame/paging.h"
#include "host/format.h"

namespace {

constexpr int InicioMatriz = 24;
constexpr int LimiteCorpoPagina = 360;

constexpr int TamanhoFonte = 7;
constexpr int AlturaTexto = 10;
constexpr int TopoTexto = (AlturaLinha - AlturaTexto) / 2;
/// Between a text and the rules around it.
constexpr int Folga = 2;
/// The ")" of a negative amount hangs outside its label.
constexpr int LarguraParentese = 3;
constexpr int Espessura = 1;

std::string NomeDaColuna(const TColunaMatriz& coluna) { return "Col" + coluna.campo; }

/// Makes the label's type smaller until the text takes no more than one line of that width.
void ReduzirFonte(const TnrwReport& report, TnpqLabel& label, std::string_view texto, int largura) {
    auto medida = label;
    medida.width = std::max(largura, 1);
    while (medida.font.size > 1 && report.WrapText(texto, medida).size() > 1) --medida.font.size;
    label.font.size = medida.font.size;
}

/// The host narrows a line by up to a quarter to get it into its label.
int LarguraEstreitando(const TnpqLabel& label) { return label.width * 4 / 3; }

}  // namespace

std::function<void(int)> LimitarCorpoDaMatriz(TnrwReport& report) {
    return [&report](int section) { LimitarCorpo(report, section, LimiteCorpoPagina); };
}

TGerenteDemonstrativo::TGerenteDemonstrativo(TnrwReport& report, const TPlanoMatriz& plano, const TnClientDataSet& dados,
                                             TOpcoesMatriz opcoes)
    : FReport{report}, FOpcoes{opcoes}, FAlturaOriginal{Altura(scLinha)} {
    CriarMoldura(plano);
    int left = InicioMatriz, indice = 0;
    for (const auto& grupo : plano.grupos) {
        if (!grupo.colunas.empty()) CriarGrupo(grupo, Numerado("G", indice++), left);
        for (const auto& coluna : grupo.colunas) {
            CriarColuna(coluna, dados[coluna.campo], left);
            left += coluna.largura;
        }
    }
}

TGerenteDemonstrativo::~TGerenteDemonstrativo() { FReport.GetSections(scLinha).height = FAlturaOriginal; }

/// The left side, and the rules that cross the whole matrix. Each group and column adds the rule at its right.
void TGerenteDemonstrativo::CriarMoldura(const TPlanoMatriz& plano) {
    const auto nome = NomeDaColuna(plano.grupos.front().colunas.front());
    CriarVertical(scGrupos, "LineEG0", InicioMatriz);
    CriarVertical(scColunas, "LineE" + nome, InicioMatriz);
    CriarVertical(scLinha, "LineDataEsq" + nome, InicioMatriz);
    CriarTraco(scGrupos, "LineSupG0", {InicioMatriz, 0, plano.Largura(), Espessura});
    CriarTraco(scColunas, "Line" + nome, {InicioMatriz, Altura(scColunas), plano.Largura(), Espessura});
    FBaseDaLinha = &CriarTraco(scLinha, "LineData" + nome, {InicioMatriz, Altura(scLinha), plano.Largura(), Espessura});
}

void TGerenteDemonstrativo::CriarGrupo(const TGrupoMatriz& grupo, const std::string& nome, int left) {
    CriarCaption(scGrupos, nome, grupo.caption, fsNegrito, left, grupo.Largura());
    CriarVertical(scGrupos, "LineDir" + nome, left + grupo.Largura());
    if (!grupo.caption.empty()) CriarTraco(scGrupos, "Line" + nome, {left, Altura(scGrupos), grupo.Largura(), Espessura});
}

void TGerenteDemonstrativo::CriarColuna(const TColunaMatriz& coluna, const TField& campo, int left) {
    const auto nome = NomeDaColuna(coluna);
    CriarCaption(scColunas, nome, coluna.caption, NegritoSe(coluna.captionEmNegrito), left, coluna.largura);
    CriarVertical(scColunas, "LineDir" + nome, left + coluna.largura);
    CriarVertical(scLinha, "LineDataDir" + nome, left + coluna.largura);

    TRect posicao{left + Folga, TopoTexto, coluna.largura - 2 * Folga, AlturaTexto};
    if (FHistorico.Existe()) {
        posicao.width -= LarguraParentese;
        FValores.emplace_back(campo, CriarCelula("Data" + nome, TAlignment::Direita, posicao));
        return;
    }
    FHistorico = campo;
    for (const auto& linha : TnStringArray{"Data" + nome, "Auxiliar1", "Auxiliar2"}) {
        FLinhasHistorico.push_back(CriarCelula(linha, TAlignment::Esquerda, posicao));
        posicao.top += AlturaTexto;
    }
}

/// In the middle of its box, on as many lines as the band has room for, and with no word broken.
void TGerenteDemonstrativo::CriarCaption(int section, const std::string& nome, const std::string& caption, TFontStyle estilo,
                                         int left, int largura) {
    auto& label = CriarLabel(section, nome, caption, {.left = left + Folga, .width = largura - 2 * Folga});
    label.alignment = TAlignment::Centro;
    label.font.style = estilo;
    for (const auto& palavra : StrToStrArray(caption, " ")) ReduzirFonte(FReport, label, palavra, label.width);
    const int linhas = static_cast<int>(FReport.WrapText(caption, label).size());
    label.height = std::min(linhas * AlturaTexto, Altura(section) - 2 * Folga);
    label.top = (Altura(section) - label.height) / 2;
}

TGerenteDemonstrativo::TCelula TGerenteDemonstrativo::CriarCelula(const std::string& nome, TAlignment alinhamento, TRect posicao) {
    auto& label = CriarLabel(scLinha, nome, "[" + nome + "]", posicao);
    label.alignment = alinhamento;
    return {&label, &FReport.GetParams()[nome]};
}

TnpqLabel& TGerenteDemonstrativo::CriarLabel(int section, const std::string& nome, const std::string& caption, TRect posicao) {
    auto& label = FReport.AddLabel(section, nome, caption, posicao);
    FObjetos.emplace_back(&label, TRemover{&FReport});
    label.font.size = TamanhoFonte;
    return label;
}

void TGerenteDemonstrativo::CriarVertical(int section, const std::string& nome, int left) {
    auto& traco = CriarTraco(section, nome, {left, 0, Espessura, Altura(section)});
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

void TGerenteDemonstrativo::ImprimirItem() {
    const auto texto = FHistorico.AsString();
    // The font comes first, since bold text is wider.
    const TFont fonte{TamanhoFonte, NegritoSe(FOpcoes.destacarSaldos && texto.find("Saldo") != texto.npos)};
    for (const auto& celula : FLinhasHistorico) celula.label->font = fonte;
    for (const auto& [campo, celula] : FValores) celula.label->font = fonte;

    const auto linhas = QuebrarHistorico(texto);
    EscreverHistorico(texto, linhas);
    for (const auto& [campo, celula] : FValores) Escrever(celula, FormatValorCtb(campo.AsFloat()));
    AjustarAltura(AlturaLinha + (static_cast<int>(linhas.size()) - 1) * AlturaTexto);

    ManterJuntas(FReport, {{scLinha}});
    if (FReport.CSLIsPageEnd()) ImprimirCabecalho();
    FReport.RepPrintSection(scLinha);
}

/// At least one line.
TnStringArray TGerenteDemonstrativo::QuebrarHistorico(const std::string& texto) const {
    constexpr int FimDeLinha = 2;
    const auto linhas = StrToStrArray(StringReplace(StringReplace(texto, "\r\n", "\n"), "\r", "\n"), "\n");
    int caracteres = 0;
    for (const auto& linha : linhas) caracteres += Length(linha) + FimDeLinha;
    const bool curto = !linhas.empty() && caracteres <= FOpcoes.quebrarAcimaDe;
    return curto ? linhas : FReport.WrapText(texto, *FLinhasHistorico.front().label);
}

/// In a crowded matrix, smaller type keeps an amount off its neighbour and a short text from losing its end.
void TGerenteDemonstrativo::Escrever(const TCelula& celula, const std::string& linha) const {
    celula.param->SetValue(linha);
    ReduzirFonte(FReport, *celula.label, linha, LarguraEstreitando(*celula.label));
}

/// A text of more lines than there are labels goes whole into the first, which is made tall enough to wrap it.
void TGerenteDemonstrativo::EscreverHistorico(const std::string& texto, const TnStringArray& linhas) {
    const bool cabe = linhas.size() <= FLinhasHistorico.size();
    auto partes = cabe ? linhas : TnStringArray{};
    partes.resize(FLinhasHistorico.size());
    for (std::size_t i = 0; i < partes.size(); ++i) Escrever(FLinhasHistorico[i], partes[i]);

    const auto& primeira = FLinhasHistorico.front();
    primeira.label->height = AlturaTexto * (cabe ? 1 : static_cast<int>(linhas.size()));
    if (!cabe) primeira.param->SetValue(texto);
}

void TGerenteDemonstrativo::AjustarAltura(int altura) {
    FReport.GetSections(scLinha).height = altura;
    for (auto* vertical : FVerticaisDaLinha) vertical->height = altura;
    FBaseDaLinha->top = altura;
}
