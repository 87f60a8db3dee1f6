// The classes that CriarDMNovo can make.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/modules.h"

namespace standin {

/// While it lives, the name makes a module. A provider's file holds one as a constant.
class ModuleRegistration {
public:
    using Factory = std::function<std::unique_ptr<TnDM>()>;

    ModuleRegistration(std::string name, Factory factory);
    ModuleRegistration(const ModuleRegistration&) = delete;
    ModuleRegistration& operator=(const ModuleRegistration&) = delete;
    ~ModuleRegistration();

private:
    std::string name_;
};

}  // namespace standin
