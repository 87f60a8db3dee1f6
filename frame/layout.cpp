/*
 * Changes style, visibility, position and height of layout objects, found by name or by band. The
 * functions write straight into the objects and restore nothing; only TEntrelinhas undoes its
 * change, in its destructor. Styles and captions reach just the objects that are a TnpqText, while
 * visibility and placement apply to every object of the name.
 */
#include "frame/layout.h"

#include <algorithm>

#include "host/printing.h"

void AplicarEstiloSection(TnrwReport& report, int section, TFontStyle estilo) {
    for (auto* objeto : report.GetObjects(section))
        if (auto* texto = dynamic_cast<TnpqText*>(objeto)) texto->font.style = estilo;
}

void AplicarEstilo(TnrwReport& report, TNomes objetos, TFontStyle estilo) {
    AplicarEstilo(TextosChamados(report, objetos), estilo);
}

void AplicarEstilo(std::span<TnpqText* const> textos, TFontStyle estilo) {
    for (auto* texto : textos) texto->font.style = estilo;
}

std::vector<TnpqText*> TextosChamados(TnrwReport& report, TNomes objetos) {
    std::vector<TnpqText*> textos;
    for (const auto nome : objetos)
        for (auto* objeto : report.ObjectsByName(nome))
            if (auto* texto = dynamic_cast<TnpqText*>(objeto)) textos.push_back(texto);
    return textos;
}

void MostrarObjetos(TnrwReport& report, TNomes objetos, bool visivel) {
    for (const auto nome : objetos)
        for (auto* objeto : report.ObjectsByName(nome)) objeto->visible = visivel;
}

void PosicionarObjetos(TnrwReport& report, TNomes objetos, int left, std::optional<int> width) {
    for (const auto nome : objetos) {
        for (auto* objeto : report.ObjectsByName(nome)) {
            objeto->left = left;
            // Without a width each object keeps its own, which may differ between objects of one
            // name.
            objeto->width = width.value_or(objeto->width);
        }
    }
}

void AlargarObjetos(TnrwReport& report, TNomes objetos, int width) {
    for (const auto nome : objetos)
        for (auto* objeto : report.ObjectsByName(nome)) objeto->width = width;
}

void RepObjCaption(TnrwReport& report, std::string_view objeto, std::string_view texto) {
    for (auto* encontrado : report.ObjectsByName(objeto))
        if (auto* etiqueta = dynamic_cast<TnpqText*>(encontrado)) etiqueta->caption = texto;
}

TPageSetup PapelCarta(bool paisagem) {
    // 8.5 and 11 inches at 96 units to the inch.
    constexpr int ladoMenor = 816, ladoMaior = 1056;
    return {paisagem, paisagem ? ladoMaior : ladoMenor, paisagem ? ladoMenor : ladoMaior};
}

int LerTamanhoBanda(const TnpqPowerParam& params) { return params.Inteiro("pTamanhoBanda", AlturaLinha); }

TEntrelinhas::TEntrelinhas(TnrwReport& report, TOpcoes opcoes) : FReport{report}, FOpcoes{std::move(opcoes)} {
    // `opcoes` has been moved from by now, so the body must read FOpcoes.
    const int normal = FOpcoes.alturaNormal;
    const int altura = FOpcoes.aplicar ? report.GetParams().Inteiro("pTamanhoBanda", normal) : normal;
    // Lines without height would never fill a page.
    AjustarSectionsHeigth(report, FOpcoes.sections, std::max(altura, 1), FOpcoes.grafico);
    const bool vazio = FOpcoes.aplicar && report.GetParams().Texto("pTamanhoBanda").empty();
    // The warning looks at the height before it is raised to 1. With a normal height of 20, a
    // spacing of 0 gives 1 and a warning, 12 gives 12 and a warning, and 25 gives 25 without one.
    // When `aplicar` is false neither condition can hold.
    if (altura < normal || (vazio && FOpcoes.avisarSeVazio)) {
        report.MsgMensagem(TTipoMensagem::Aviso,
                           "Para valores abaixo de " + std::to_string(normal) +
                               " no espaçamento entrelinhas é possível surgirem problemas na impressão dos dados!");
    }
}

// Sets alturaNormal, not the heights found at the start, so that option must match the layout's
// own height for these bands.
TEntrelinhas::~TEntrelinhas() { AjustarSectionsHeigth(FReport, FOpcoes.sections, FOpcoes.alturaNormal, FOpcoes.grafico); }
