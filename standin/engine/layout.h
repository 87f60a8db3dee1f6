// The bands and objects of one run: built from the definition, then changed freely by the report.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standin/core/names.h"
#include "standin/engine/caption.h"
#include "standin/engine/definition.h"
#include "standin/engine/note_markers.h"

namespace standin {

/// A condition of the definition, with the parameter that it looks at.
struct BoundCondition {
    const TnpqParamItem* param = nullptr;
    ObjectDefinition::Condition condition;

    bool Holds() const { return (param->GetAsString() == condition.value) == condition.equal; }
};

/// A layout object, with what only the engine knows of it.
struct Element {
    ObjectDefinition::Kind kind = ObjectDefinition::Kind::Label;
    std::unique_ptr<TnpqObject> object;
    Caption caption;
    bool hang = false;
    bool identifies = false;
    /// A memo that the definition leaves empty is there for what somebody wrote: a note or a term.
    bool holdsProse = false;
    std::vector<BoundCondition> when;
    std::optional<BoundCondition> boldWhen;
    /// Those of the note that this memo printed last.
    NoteMarkers markers;

    bool IsDrawn() const { return object->visible && std::ranges::all_of(when, &BoundCondition::Holds); }
};

struct Band : TnpqSection {
    int number = SemSection;
    std::vector<Element> elements;
    /// The elements' objects, as reports walk them.
    std::vector<TnpqObject*> objects;
    /// Where its memos are among its elements: they may wrap into further lines.
    std::vector<std::size_t> memos;

    bool Exists() const { return height != 0 || !elements.empty(); }
};

class Layout {
public:
    /// Creates the parameters that the definition's captions and conditions name.
    Layout(const Definition& definition, TnpqPowerParam& params);

    /// A band that the definition lacks is empty. Bands never move.
    Band& operator[](int number) { return number >= 0 && number < std::ssize(bands_) ? *bands_[number] : Grow(number); }
    /// The fit question asks this of several bands before most bands print, so a band the layout has is a plain look-up.
    int Height(int number) const { return number >= 0 && number < std::ssize(bands_) ? bands_[number]->height : 0; }

    /// The objects of that name, the first one added first: several bands may use one template.
    std::span<TnpqObject* const> Named(std::string_view name) const;
    TnpqObject& Add(int number, const ObjectDefinition& definition);
    void Remove(const TnpqObject& object);

private:
    /// Adds the bands up to that one, the ones between empty.
    Band& Grow(int number);

    TnpqPowerParam& params_;
    /// Indexed by number; each band stays where it is as others are added.
    std::vector<std::unique_ptr<Band>> bands_;
    Band noBand_;
    NameMap<std::vector<TnpqObject*>> byName_;
};

}  // namespace standin
