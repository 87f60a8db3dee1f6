// The options of the print command, from their texts to what they mean.
#pragma once

#include <string>
#include <vector>

#include "standin/cli/commands.h"

namespace standin {

/// How the values of --book and --entry-filter read, in the user's language.
std::string BookShape();
std::string EntryFilterShape();

/// As typed; empty when not given.
struct PrintArguments {
    std::string report;
    std::string database;
    std::string output;
    std::string exportFile;
    std::string rowsFile;
    std::string user;
    std::string entryFilter;
    std::vector<std::string> params;
    std::vector<std::string> books;
    std::vector<std::string> globals;
    std::vector<std::string> rights;
};

/// Raises UsageError for a value that is not of its option's shape, or is given twice.
PrintJob ParsePrintJob(const PrintArguments& arguments);

}  // namespace standin
