// The databases that the benchmark reads. Each is generated into `folder`, and kept until one of its scripts changes.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

/// One company with 1,000,000 entries over 2,000 accounts.
std::filesystem::path MillionEntries(const std::filesystem::path& folder);

/// Of each company.
struct Size {
    int accounts = 0;
    int entries = 0;
    /// The one whose entries grow; 0 for every company.
    int company = 0;
};

/// The sample companies with more of everything, so that every definition prints from them with its defaults.
std::filesystem::path GrownSample(const std::filesystem::path& folder, Size size);

/// A copy of the books in a new database of the PostgreSQL server at `server`, which it names, with its statistics gathered.
/// Returns the copy's URI.
std::string CopyToServer(const std::filesystem::path& books, const std::string& server);

}  // namespace bench
