// The fixture of the command's tests: the real executable, run by a shell in a folder of its own.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/scratch.h"

namespace cli {

namespace fs = std::filesystem;

/// The shell adds the signal's number to it.
constexpr int kEndedBySignal = 128;

struct Result {
    int status = 0;
    std::string out;
    std::string err;
};

/// Has an installation of its own, so that a test can add definitions, and the sample companies in books.db.
class Command : public testing::Test {
protected:
    void SetUp() override {
        const fs::path built = fs::path{RELATORIO}.parent_path().parent_path();
        const fs::path& root = installation_.Path();
        create_directories(root / "bin");
        create_directories(root / "share");
        fs::copy(RELATORIO, root / "bin");
        fs::copy(built / "share", root / "share", fs::copy_options::recursive);
        create_directory_symlink(built / "lib", root / "lib");
        ASSERT_EQ(Shell("relatorio init books.db --sample").status, 0);
    }

    Result Shell(const std::string& script) const {
        const std::string root = installation_.Path();
        // The command's own words are read in English, the catalogue's keys, unless a test says otherwise.
        installation_.Write("script", "PATH='" + root + "/bin':$PATH; unset LC_ALL LC_MESSAGES LANG; export LANGUAGE=en; cd '" +
                                          folder_.Path().string() + "'\n" + script);
        const int status = std::system(("cd '" + root + "' && sh script >out 2>err").c_str());
        return {WEXITSTATUS(status), installation_.Read("out"), installation_.Read("err")};
    }

    void Define(const std::string& name, const std::string& text) const {
        installation_.Write("share/relatorio/definitions/extra/" + name + ".toml", text);
    }

    /// rlTakesRows: the trial balance, as if it took a caller's dataset.
    void DefineReportWithRows() const {
        Define("rlTakesRows", R"(
            include = ["trial_balances/rlTrialBalances"]
            library = "rlTrialBalances"
            rows = { param = "pDados", columns = ["VALOR:decimal"], sample = "some.csv" })");
    }

    support::Scratch installation_;
    support::Scratch folder_;
};

}  // namespace cli
