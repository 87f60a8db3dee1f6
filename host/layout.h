// The bands of a report's layout and the objects in them. Everything here may be changed during a run.
//
// An inch has 96 units and a line is 16 high. `left` counts from the paper's edge, `top` from the top of the object's band.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

/// 0xBBGGRR
using TColor = std::uint32_t;
constexpr TColor clPreto = 0x000000;
constexpr TColor clBranco = 0xFFFFFF;
constexpr TColor clCinzaZebra = 0xDDDDDD;

constexpr int AlturaLinha = 16;

/// Bands are numbered per layout, but for the two that the engine prints by itself.
constexpr int SectionCabecalhoPagina = 1;
constexpr int SectionRodapePagina = 50;
constexpr int SemSection = -1;

enum class TAlignment { Esquerda, Direita, Centro };

struct TFontStyle {
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;

    bool operator==(const TFontStyle&) const = default;
};
constexpr TFontStyle fsNormal{};
constexpr TFontStyle fsNegrito{.negrito = true};

struct TFont {
    int size = 8;  ///< points
    TFontStyle style;
    TColor color = clPreto;

    bool operator==(const TFont&) const = default;
};

struct TRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TnpqObject : TRect {
    virtual ~TnpqObject() = default;

    std::string name;
    int section = 0;
    bool visible = true;
};

/// In a caption, "[name]" shows that parameter and "[Step_1.column]" the main dataset's current row.
struct TnpqText : TnpqObject {
    std::string caption;
    TFont font;
    TAlignment alignment = TAlignment::Esquerda;
};

/// One line that keeps its leading blanks; it wraps only when 20 or more high.
struct TnpqLabel : TnpqText {};

/// Wraps, and flows over pages. One that the layout leaves empty shows its caption as it stands, brackets and all.
struct TnpqMemo : TnpqText {};

/// A memo for rich text.
struct TnpqRichMemo : TnpqText {};

/// A horizontal rule (height 0 or 1), a vertical one (width 0 or 1), or else a box.
struct TnpqShape : TnpqObject {
    TColor color = clPreto;
};

struct TnpqImage : TnpqObject {
    /// The bytes of a picture file. Empty or unreadable bytes clear it.
    void SetImage(std::string bytes) { picture = std::move(bytes); }

    std::string picture;
};

struct TSerie {
    struct TPonto {
        double valor = 0;
        std::string rotulo;
    };

    std::string titulo;
    TColor cor = 0;  ///< 0 leaves the choice to the chart
    bool ativa = true;
    std::vector<TPonto> pontos;
};

/// Its band draws the title and the active series as they are at that moment.
struct TnpqGrafico : TnpqObject {
    enum class TTipo { Linhas, Barras };

    TTipo tipo = TTipo::Linhas;
    std::string titulo;
    std::deque<TSerie> series{1};
};

struct TnpqSection {
    int height = 0;
    TColor color = clBranco;  ///< background
};
