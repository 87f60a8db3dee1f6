// What the four commands do. Each raises for a failure that ends it.
#pragma once

#include <filesystem>
#include <string>

#include "standin/adapters/databases.h"
#include "standin/adapters/installation.h"
#include "standin/core/session.h"

namespace standin {

enum class ExitStatus { Success = 0, Failed = 1, WrongUsage = 2, PrintedWithErrors = 3 };

enum class OutputFormat { Text, Pdf };

/// A path is empty when its option was not given.
struct PrintJob {
    Request request;
    Settings settings;
    std::string database;
    OutputFormat format = OutputFormat::Text;
    std::filesystem::path output;
    std::filesystem::path exportFile;
    std::filesystem::path rowsFile;
    /// That draw the pages of a PDF; 1 draws each as it is made.
    int threads = 1;
};

/// Tells of each broken definition and fails, but still lists the others.
ExitStatus ListReports(Catalog& catalog);
ExitStatus ListParams(Installation& installation, const std::string& report);
ExitStatus InitDatabase(const Installation& installation, const std::string& location, Contents contents);
ExitStatus Print(Catalog& catalog, const PrintJob& job);

}  // namespace standin
