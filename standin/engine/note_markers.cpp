// The markers of a note, and the report variables through which the notes reports learn of them.
#include "standin/engine/note_markers.h"

#include "standin/engine/report.h"
#include "standin/engine/variables.h"

namespace standin {
namespace {

using Marker = std::optional<std::string> NoteMarkers::*;

// Names are compared whole, so "ctbSocios" does not catch "ctbSociosAtivos".
constexpr std::pair<std::string_view, Marker> kMarkers[] = {{"ctbReplicacao", &NoteMarkers::table},
                                                            {"ctbSocios", &NoteMarkers::partners},
                                                            {"ctbSociosAtivos", &NoteMarkers::activePartners},
                                                            {"ctbLan", &NoteMarkers::entries}};

/// False when the text between two brackets is no marker, or one that the note has already.
bool Remember(std::string_view inside, NoteMarkers& markers) {
    const std::size_t colon = inside.find(':');
    for (const auto& [name, marker] : kMarkers) {
        // The first of two equal markers counts, and the second stays in the text.
        if (!SameText(inside.substr(0, colon), name) || markers.*marker) continue;
        // "[ctbLan: 12]" stores "12". Without a colon the value is empty but set, which is how
        // Presence tells it from a marker that is absent.
        markers.*marker = colon == inside.npos ? "" : Trim(inside.substr(colon + 1));
        return true;
    }
    return false;
}

// The markers belong to the element, not the object, so the memo's band is searched for the
// element that owns it.
std::optional<std::string> OfLastNote(Report& report, Marker marker) {
    if (const TnpqObject* memo = report.ObjectByName(kNoteMemo))
        for (const Element& element : report.layout()[memo->section].elements)
            if (element.object.get() == memo) return element.markers.*marker;
    return std::nullopt;
}

// An absent marker and one without an argument both give empty text.
template <Marker marker>
std::string Argument(Report& report, const TnStringArray&) {
    return OfLastNote(report, marker).value_or("");
}

template <Marker marker>
std::string Presence(Report& report, const TnStringArray&) {
    return OfLastNote(report, marker) ? "1" : "";
}

const VariableRegistration kVariables[] = {{"ctbReplicacao", Argument<&NoteMarkers::table>},
                                           {"ctbSocios", Presence<&NoteMarkers::partners>},
                                           {"ctbSociosAtivos", Presence<&NoteMarkers::activePartners>},
                                           {"ctbLan", Argument<&NoteMarkers::entries>}};

}  // namespace

// Takes the markers out of the text itself: "a[ctbLan:7]b" becomes "ab".
NoteMarkers TakeMarkers(std::string& text) {
    NoteMarkers markers;
    for (std::size_t open = text.find('['); open != text.npos; open = text.find('[', open)) {
        // Stopping at "[" or a line's end keeps a stray bracket from swallowing a later marker: in
        // "[x [ctbLan]" the search resumes at the second bracket. After an erasure `open` stays,
        // as the following text has moved there, and npos ends the loop.
        const std::size_t end = text.find_first_of("[]\n", open + 1);
        if (end != text.npos && text[end] == ']' && Remember(std::string_view{text}.substr(open + 1, end - open - 1), markers))
            text.erase(open, end + 1 - open);
        else
            open = end;
    }
    return markers;
}

}  // namespace standin
