// Writing that never fails unnoticed: to standard output, and to files that appear whole or not at all.
#pragma once

#include <atomic>
#include <exception>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "standin/cli/interrupts.h"

namespace standin {

/// Turns a broken pipe and a file size limit into write errors, and keeps files from taking the place of a closed standard stream.
void PrepareProcessForWriting();

/// Whoever read the pipe has left, as `head` does once it has its lines. It is no EErro, which a report might post and carry on.
class ReaderLeft : public std::exception {};

/// A stream on a file descriptor that remembers why a write failed.
class Output : private std::streambuf {
public:
    /// Errors call it `name`.
    Output(int descriptor, std::string name);

    std::ostream& Stream() { return stream_; }
    /// Writes what is buffered, and raises when anything so far could not be written.
    void Flush();
    /// Raises when anything so far could not be written. Only a terminal is shown what is buffered: elsewhere a write waits for a
    /// full buffer, since one for each page would cost a book of a hundred thousand pages a good part of a second.
    void Check();

private:
    int overflow(int character) override;
    int sync() override;

    int descriptor_;
    std::string name_;
    /// A PDF's pages are written by the thread that draws them, while the run asks here after each page.
    std::atomic<int> error_ = 0;
    bool terminal_;
    std::vector<char> buffer_;
    std::ostream stream_{this};
};

Output StandardOutput();
void WriteStandardOutput(std::string_view text);

/// One line on standard error.
void Tell(std::string_view sentence);

/// It is written under a temporary name beside its target, and is removed unless it gets published.
class OutputFile {
public:
    explicit OutputFile(const std::filesystem::path& target);
    ~OutputFile();

    Output& Contents() { return contents_; }
    /// Gets everything onto the disk. After it, little can keep Publish from succeeding.
    void Complete();
    /// Takes the target's place.
    void Publish();

private:
    std::string name_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    RemovedOnSignal removal_;
    int descriptor_;
    Output contents_;
};

}  // namespace standin
