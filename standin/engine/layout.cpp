/*
 * Turns a definition's bands and objects into the live ones that a run prints and a report may
 * change. The constructor makes each band through operator[], which calls Grow for a number not
 * there yet, and passes each object to Add. The elements own the objects, while each band's object
 * list, its memo positions and the index by name only refer to them. Add and Remove must therefore
 * keep all of these in step.
 */
#include "standin/engine/layout.h"

#include "standin/core/defect.h"
#include "standin/core/words.h"

namespace standin {
namespace {

using Kind = ObjectDefinition::Kind;

// Grow fills in every number below the one asked for, so this limits how many bands a single stray
// number can create.
constexpr int kLastBand = 9999;

bool IsBandNumber(int number) { return number >= 0 && number <= kLastBand; }

template <class Text>
std::unique_ptr<TnpqObject> MakeText(const ObjectDefinition& definition) {
    auto text = std::make_unique<Text>();
    text->caption = definition.text;
    text->font = definition.font;
    text->alignment = definition.alignment;
    return text;
}

std::unique_ptr<TnpqObject> MakeShape(const ObjectDefinition& definition) {
    auto shape = std::make_unique<TnpqShape>();
    shape->color = definition.font.color;
    return shape;
}

std::unique_ptr<TnpqObject> MakeChart(const ObjectDefinition& definition, TnpqGrafico::TTipo kind) {
    auto chart = std::make_unique<TnpqGrafico>();
    chart->tipo = kind;
    chart->titulo = definition.text;
    return chart;
}

std::unique_ptr<TnpqObject> MakeObject(const ObjectDefinition& definition) {
    switch (definition.kind) {
        case Kind::Memo: return MakeText<TnpqMemo>(definition);
        case Kind::RichMemo: return MakeText<TnpqRichMemo>(definition);
        case Kind::Line: return MakeShape(definition);
        case Kind::Image: return std::make_unique<TnpqImage>();
        case Kind::LineChart: return MakeChart(definition, TnpqGrafico::TTipo::Linhas);
        case Kind::BarChart: return MakeChart(definition, TnpqGrafico::TTipo::Barras);
        case Kind::Label: break;
    }
    return MakeText<TnpqLabel>(definition);
}

}  // namespace

// Conditions keep pointers to their parameters, so `params` must outlive the layout.
Layout::Layout(const Definition& definition, TnpqPowerParam& params) : params_{params} {
    for (const auto& [number, band] : definition.bands) {
        (*this)[number].height = band.height;
        for (const ObjectDefinition& object : band.objects) {
            for (const std::string& name : Caption::ParamsOf(object.text)) params.Param(name);
            Add(number, object);
        }
    }
}

Band& Layout::Grow(int number) {
    // A number out of range gets a shared spare band, emptied at each such call, so nothing
    // written to it lasts.
    if (!IsBandNumber(number)) return noBand_ = Band{};
    // With bands 0 to 2, asking for 5 adds 3, 4 and 5, since a band's index must equal its number.
    for (int next = static_cast<int>(bands_.size()); next <= number; ++next)
        bands_.emplace_back(std::make_unique<Band>())->number = next;
    return *bands_[number];
}

std::span<TnpqObject* const> Layout::Named(std::string_view name) const {
    const auto found = byName_.find(name);
    if (found == byName_.end()) return {};
    return found->second;
}

// Raises for a band out of range, where Grow would hand out the spare band and the object would be
// lost with its next emptying.
TnpqObject& Layout::Add(int number, const ObjectDefinition& definition) {
    if (!IsBandNumber(number)) throw Defect{Say("A layout cannot have a band {1}.", {std::to_string(number)})};
    Band& band = (*this)[number];
    const bool isMemo = definition.kind == Kind::Memo || definition.kind == Kind::RichMemo;
    band.elements.push_back({.kind = definition.kind,
                             .object = MakeObject(definition),
                             .hang = definition.hang,
                             .identifies = definition.identifies,
                             .holdsProse = isMemo && definition.text.empty()});
    // Good only until the next object joins the band, which may move the elements. The object
    // itself has its own allocation and stays put, so the lists can keep its address.
    Element& element = band.elements.back();
    if (isMemo) band.memos.push_back(band.elements.size() - 1);
    for (const auto& condition : definition.when) element.when.push_back({&params_.Param(condition.param), condition});
    if (const auto& condition = definition.boldWhen) element.boldWhen = {&params_.Param(condition->param), *condition};
    TnpqObject& object = *element.object;
    // Copies the box alone into the object's rectangle part.
    static_cast<TRect&>(object) = definition.box;
    object.name = definition.name;
    object.section = number;
    object.visible = definition.visible;
    band.objects.push_back(&object);
    if (!object.name.empty()) byName_[object.name].push_back(&object);
    return object;
}

// `object` is destroyed along with its element, so only its address is compared, and the lists
// that do not own it drop it first.
void Layout::Remove(const TnpqObject& object) {
    const TnpqObject* const address = &object;
    for (auto& [name, objects] : byName_) std::erase(objects, address);
    for (const auto& band : bands_) {
        std::erase(band->objects, address);
        std::erase_if(band->elements, [&](const Element& element) { return element.object.get() == address; });
        // Memo positions shift when an earlier element goes: removing element 0 turns 1 and 3 into
        // 0 and 2. So they are counted afresh.
        band->memos.clear();
        for (std::size_t index = 0; index < band->elements.size(); ++index)
            if (const auto kind = band->elements[index].kind; kind == Kind::Memo || kind == Kind::RichMemo)
                band->memos.push_back(index);
    }
}

}  // namespace standin
