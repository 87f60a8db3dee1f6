#include "standin/core/module_registry.h"

#include <vector>

#include "standin/core/defect.h"
#include "standin/core/names.h"

namespace standin {
namespace {

struct Entry {
    const ModuleRegistration* owner;
    ModuleRegistration::Factory factory;
};

/// A name may be registered again, as by a run inside a run; the latest registration holds while it lives.
NameMap<std::vector<Entry>>& Registry() {
    static NameMap<std::vector<Entry>> registry;
    return registry;
}

}  // namespace

ModuleRegistration::ModuleRegistration(std::string name, Factory factory) : name_{std::move(name)} {
    Registry()[name_].push_back({this, std::move(factory)});
}

ModuleRegistration::~ModuleRegistration() {
    std::erase_if(Registry()[name_], [this](const Entry& entry) { return entry.owner == this; });
}

}  // namespace standin

std::unique_ptr<TnDM> Nutilform::CriarDMNovo(std::string_view classe) {
    const auto& entries = standin::Registry()[std::string{classe}];
    if (entries.empty()) throw standin::Defect{"O módulo " + std::string{classe} + " não existe."};
    const auto factory = entries.back().factory;  // a copy, since it may register further names
    return factory();
}
