#include "standin/cli/output.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <random>

#include "host/errors.h"
#include "standin/core/words.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBufferSize = 64 * 1024;

/// The reason is the system's own, or one of ours.
[[noreturn]] void CannotWrite(const std::string& name, const std::string& reason) {
    throw EErro{Say("Cannot write {1}: {2}.", {name, reason})};
}

/// The C library gives its reasons in English; a full disk, which any user may meet and can mend, is said in the user's language.
[[noreturn]] void CannotWrite(const std::string& name, int error) {
    CannotWrite(name, error == ENOSPC ? Say("the disk is full") : std::strerror(error));
}

/// A link stays a link: the file that it leads to is the one replaced.
fs::path ReplaceableTarget(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (status.type() == fs::file_type::not_found) return target;
    if (error) CannotWrite(target, error.message());
    if (!is_regular_file(status)) CannotWrite(target, Say("it is not a regular file"));
    if (access(target.c_str(), W_OK) != 0) CannotWrite(target, errno);
    return canonical(target);
}

constexpr std::string_view kDraftPrefix = ".relatorio-";
constexpr std::string_view kDraftSuffix = ".tmp";

fs::path TemporaryBeside(const fs::path& target) {
    return target.parent_path() / (std::string{kDraftPrefix} + std::to_string(std::random_device{}()) + std::string{kDraftSuffix});
}

constexpr std::string_view kFreshSuffix = ".new";
/// A fresh draft that was never locked can only be one whose run was ended in the instant between creating and locking it.
constexpr auto kFreshDraftAge = std::chrono::minutes{1};

bool Locks(int descriptor) {
    struct stat file {};
    return fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode) && flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

/// A draft is locked while its run lives, and the lock goes with the process however it ends, also by SIGKILL. So a draft that
/// can be locked was left by a run that is gone. A run creates its draft under a fresh name and gives it the draft's name only once
/// it holds the lock, so that no other run can take it for a left one in between.
void RemoveLeftDrafts(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator{folder.empty() ? "." : folder, error}) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kDraftPrefix)) continue;
        const bool draft = name.ends_with(kDraftSuffix), fresh = name.ends_with(kFreshSuffix);
        if (!draft && !fresh) continue;
        if (fresh) {
            const auto written = entry.last_write_time(error);
            if (error || fs::file_time_type::clock::now() - written < kFreshDraftAge) continue;
        }
        const int descriptor = open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (descriptor < 0) continue;
        if (Locks(descriptor)) unlink(entry.path().c_str());
        close(descriptor);
    }
}

bool StillNames(const fs::path& path, int descriptor) {
    struct stat named {
    }, opened{};
    return stat(path.c_str(), &named) == 0 && fstat(descriptor, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

/// A report that only its owner could read stays so when it is printed again.
int CreateInPlaceOf(const fs::path& target, const fs::path& temporary, const std::string& name) {
    struct stat earlier {};
    const bool replaces = stat(target.c_str(), &earlier) == 0;
    const mode_t mode = replaces ? earlier.st_mode & ACCESSPERMS : DEFFILEMODE;
    fs::path fresh = temporary;
    fresh.replace_extension(kFreshSuffix);
    const RemovedOnSignal removal{fresh};
    const int descriptor = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) CannotWrite(name, errno);
    if (flock(descriptor, LOCK_EX) != 0 || rename(fresh.c_str(), temporary.c_str()) != 0) {
        const int error = errno;
        unlink(fresh.c_str());
        close(descriptor);
        CannotWrite(name, error);
    }
    if (!StillNames(temporary, descriptor)) {
        close(descriptor);
        CannotWrite(name, Say("another run took its draft away"));
    }
    if (replaces) fchmod(descriptor, mode);
    return descriptor;
}

fs::path TemporaryBesideAfterCleaning(const fs::path& target) {
    RemoveLeftDrafts(target.parent_path());
    return TemporaryBeside(target);
}

}  // namespace

void PrepareProcessForWriting() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // open takes the lowest free descriptor; being read-only, this one still fails every write.
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(descriptor, F_GETFD) < 0) open("/dev/null", O_RDONLY);
}

Output::Output(int descriptor, std::string name)
    : descriptor_{descriptor}, name_{std::move(name)}, terminal_{isatty(descriptor) == 1}, buffer_(kBufferSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

void Output::Flush() {
    sync();
    Check();
}

void Output::Check() {
    if (terminal_ && error_ == 0) sync();
    if (error_ == EPIPE) throw ReaderLeft{};
    if (error_ != 0) CannotWrite(name_, error_);
}

int Output::overflow(int character) {
    sync();
    return character == traits_type::eof() ? 0 : sputc(traits_type::to_char_type(character));
}

// The stream itself never fails: the writers would raise without knowing the file or the reason, which Flush tells.
int Output::sync() {
    for (const char* next = pbase(); next < pptr() && error_ == 0;) {
        const ssize_t written = write(descriptor_, next, pptr() - next);
        if (written >= 0)
            next += written;
        else if (errno != EINTR)
            error_ = errno;
    }
    setp(pbase(), epptr());
    return 0;
}

Output StandardOutput() { return {STDOUT_FILENO, Say("to standard output")}; }

void WriteStandardOutput(std::string_view text) {
    Output output = StandardOutput();
    output.Stream() << text;
    output.Flush();
}

void Tell(std::string_view sentence) { std::cerr << "relatorio: " << sentence << '\n'; }

OutputFile::OutputFile(const fs::path& target)
    : name_{target},
      target_{ReplaceableTarget(target)},
      temporary_{TemporaryBesideAfterCleaning(target_)},
      removal_{temporary_},
      descriptor_{CreateInPlaceOf(target_, temporary_, name_)},
      contents_{descriptor_, name_} {}

OutputFile::~OutputFile() {
    close(descriptor_);
    if (!temporary_.empty()) unlink(temporary_.c_str());
}

void OutputFile::Complete() {
    contents_.Flush();
    if (fsync(descriptor_) != 0) CannotWrite(name_, errno);
}

void OutputFile::Publish() {
    if (rename(temporary_.c_str(), target_.c_str()) != 0) CannotWrite(name_, errno);
    temporary_.clear();
}

}  // namespace standin
