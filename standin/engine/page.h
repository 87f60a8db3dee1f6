// A finished page: what was drawn and where, in layout units from the paper's top left corner.
#pragma once

#include <string>
#include <vector>

#include "host/layout.h"

namespace standin {

/// Left and right, the margin bounds a band's background; top and bottom, the bands themselves.
constexpr int kPageMargin = 30;
/// The text output gives each character a column this wide.
constexpr int kTextColumn = 6;

/// Where the pages go, which decides how wide a line of prose is: on paper its letters are as wide as the font makes them, in the
/// text output each takes one of its columns, which is wider than most.
enum class Medium { Paper, Text };

struct PageBand {
    int number = 0;
    int top = 0;
    int height = 0;
    TColor background = clBranco;
};

/// One line of text, never empty.
struct PageText {
    std::string text;  ///< whole, also when the paper shows less
    int band = 0;      ///< index into Page::bands
    TRect box;         ///< the object's width, and this line's top and height
    TAlignment alignment = TAlignment::Esquerda;
    TFont font;
    // On paper the text after its first `indent` bytes, the blanks that set a left-aligned one in, starts at `left` and is `width`
    // wide. One that is too wide for its box is narrowed by `squeeze`; a left-aligned one that still does not fit shows its first
    // `shown` bytes and an ellipsis.
    float left = 0;
    float width = 0;
    float squeeze = 1;
    std::size_t indent = 0;
    std::size_t shown = std::string::npos;
    /// Where the end starts that a cut keeps whole, after the ellipsis: a blank and a branch's short name.
    std::size_t fixedEnd = std::string::npos;
    /// The text holds only blanks, letters, figures and signs of ASCII, as the engine found when it measured it; false where it
    /// was not measured.
    bool plain = false;
    /// One of the lines into which the engine wrapped a text at the measure of the pages' medium: prose, which no output may cut.
    bool wrapped = false;
    /// It tells lines apart, as a branch's short name does: the text output cuts it only where cutting every description of the
    /// page leaves a row past the paper's edge.
    bool identifies = false;
};

struct PageLine {
    TRect box;  ///< a rule when its width or height is 0, else a frame
    TColor color = clPreto;
};

struct PageImage {
    TRect box;
    std::string picture;
};

struct PageChart {
    TRect box;
    TnpqGrafico::TTipo kind = TnpqGrafico::TTipo::Linhas;
    std::string title;
    std::vector<TSerie> series;  ///< the active ones
};

struct Page {
    int number = 0;
    int width = 0;
    int height = 0;
    std::vector<PageBand> bands;
    std::vector<PageText> texts;
    std::vector<PageLine> lines;
    std::vector<PageImage> images;
    std::vector<PageChart> charts;
};

/// Takes each page as soon as it is finished; the engine keeps none.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void Write(const Page& page) = 0;
    /// The same, from one who is done with the page: a sink that keeps pages for later may take it and leave in its place one that
    /// it is done with, whose contents mean nothing but whose memory the next page can fill without allocating.
    virtual void Take(Page& page) { Write(page); }
};

}  // namespace standin
