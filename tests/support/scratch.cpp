/*
 * Makes a folder of its own under the system's temporary directory, reads and writes test files in
 * it byte for byte, and deletes it at the end.
 */
#include "tests/support/scratch.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

Scratch::Scratch() {
    std::string pattern = std::filesystem::temp_directory_path() / "relatorio-test-XXXXXX";
    // mkdtemp puts the chosen name into pattern itself, so path_ can only be set afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error{"Cannot make " + pattern + "."};
    path_ = pattern;
}

Scratch::~Scratch() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    remove_all(path_, ignored);
}

void Scratch::Write(const std::string& name, const std::string& contents) const {
    create_directories((path_ / name).parent_path());
    std::ofstream{path_ / name, std::ios::binary} << contents;
}

std::string Scratch::Read(const std::string& name) const {
    std::ostringstream contents;
    // A file that cannot be opened reads as empty text.
    contents << std::ifstream{path_ / name, std::ios::binary}.rdbuf();
    return contents.str();
}

std::set<std::string> Scratch::Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator{path_}) names.insert(entry.path().filename());
    return names;
}

}  // namespace support
