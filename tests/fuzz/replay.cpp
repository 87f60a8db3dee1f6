// Stands in for libFuzzer in the ordinary builds: gives the target each file of a folder once.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/fuzz/target.h"

int main(int count, char** arguments) {
    fuzz::Require(count == 2 && !std::filesystem::is_empty(arguments[1]), "the one argument is a folder of inputs");
    for (const auto& file : std::filesystem::directory_iterator{arguments[1]}) {
        std::cerr << file.path().string() << '\n';
        std::ostringstream text;
        text << std::ifstream{file.path(), std::ios::binary}.rdbuf();
        fuzz::Try(text.str());
    }
}
