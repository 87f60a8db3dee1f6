// The definitions, plug-ins and database scripts under one root: an installation, or the build tree, which has the same shape.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "standin/engine/run.h"

namespace standin {

/// A definition is read when it is first asked for, so a broken one does not keep the others from printing.
class Installation : public Catalog {
public:
    explicit Installation(std::filesystem::path root) : root_{std::move(root)} {}

    std::vector<std::string> Names() override;
    const Definition& Find(const std::string& name) override;
    Plugin Load(const std::string& library) override;

    /// The `database/` folder.
    std::filesystem::path DatabaseScripts() const;

private:
    std::filesystem::path DefinitionsFolder() const;
    /// By report name, relative to the definitions folder.
    std::multimap<std::string, std::filesystem::path> DefinitionFiles() const;

    std::filesystem::path root_;
    std::map<std::string, Definition> definitions_;
};

}  // namespace standin
