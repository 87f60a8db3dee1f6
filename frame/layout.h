// Changing the layout during a run. A name stands for every object that bears it, and one that the layout lacks is passed over.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/report.h"

using TNomes = std::initializer_list<std::string_view>;

/// Sets the style of every label and memo of the band; it stays until the next call.
void AplicarEstiloSection(TnrwReport& report, int section, TFontStyle estilo);
void AplicarEstilo(TnrwReport& report, TNomes objetos, TFontStyle estilo);
void AplicarEstilo(std::span<TnpqText* const> textos, TFontStyle estilo);
/// The labels and memos of those names, for a report that changes them at every line: found once, they stay valid while no
/// object is added or removed.
std::vector<TnpqText*> TextosChamados(TnrwReport& report, TNomes objetos);
constexpr TFontStyle NegritoSe(bool negrito) { return negrito ? fsNegrito : fsNormal; }

void MostrarObjetos(TnrwReport& report, TNomes objetos, bool visivel);
/// Moves them sideways and, when a width is given, resizes them.
void PosicionarObjetos(TnrwReport& report, TNomes objetos, int left, std::optional<int> width = {});
void AlargarObjetos(TnrwReport& report, TNomes objetos, int width);
void RepObjCaption(TnrwReport& report, std::string_view objeto, std::string_view texto);

/// Letter paper, 8.5 by 11 inches, upright or lying.
TPageSetup PapelCarta(bool paisagem);

/// Gives the line bands the user's spacing (pTamanhoBanda) for the run, with a warning when it is tight.
class TEntrelinhas {
public:
    struct TOpcoes {
        std::vector<int> sections;
        /// False keeps the normal height: the host prints this output in fixed lines (ReportFor).
        bool aplicar = true;
        bool grafico = false;
        /// An empty spacing gives the normal height, but with the warning.
        bool avisarSeVazio = false;
        /// For a band that holds more than one line.
        int alturaNormal = AlturaLinha;
    };

    TEntrelinhas(TnrwReport& report, TOpcoes opcoes);
    TEntrelinhas(const TEntrelinhas&) = delete;
    TEntrelinhas& operator=(const TEntrelinhas&) = delete;
    ~TEntrelinhas();

private:
    TnrwReport& FReport;
    TOpcoes FOpcoes;
};

/// pTamanhoBanda
int LerTamanhoBanda(const TnpqPowerParam& params);
