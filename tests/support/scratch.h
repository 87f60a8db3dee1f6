// A temporary folder for the files of one test.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace support {

/// Removed with all it holds when it goes out of scope. Names are relative to it.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    const std::filesystem::path& Path() const { return path_; }
    /// Makes the folders on its way.
    void Write(const std::string& name, const std::string& contents) const;
    std::string Read(const std::string& name) const;
    /// What lies directly in it, hidden files too.
    std::set<std::string> Names() const;

private:
    std::filesystem::path path_;
};

}  // namespace support
