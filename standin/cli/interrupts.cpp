// The signal handler, and the little state that it may safely touch.
#include "standin/cli/interrupts.h"

#include <unistd.h>

#include <array>
#include <stdexcept>

namespace standin {
namespace {

/// The pages and the export.
constexpr std::size_t kMostFiles = 2;

std::array<std::atomic<const char*>, kMostFiles> unfinishedFiles;
std::atomic<bool> cancelRequested;

void OnSignal(int signal) {
    if (signal == SIGINT && !cancelRequested.exchange(true)) return;
    for (const auto& file : unfinishedFiles)
        if (const char* path = file) unlink(path);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::atomic<const char*>& FreeSlot() {
    for (auto& slot : unfinishedFiles)
        if (!slot) return slot;
    throw std::logic_error{"Too many output files are open."};
}

}  // namespace

void CatchInterrupts() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        // Whoever started us with a signal ignored, as nohup does, wants it to stay so.
        if (std::signal(signal, OnSignal) == SIG_IGN && signal != SIGINT) std::signal(signal, SIG_IGN);
    }
}

bool CancelRequested() { return cancelRequested; }

RemovedOnSignal::RemovedOnSignal(std::string path) : path_{std::move(path)}, slot_{FreeSlot()} { slot_ = path_.c_str(); }

RemovedOnSignal::~RemovedOnSignal() { slot_ = nullptr; }

Uninterrupted::Uninterrupted() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &previous_);
}

Uninterrupted::~Uninterrupted() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace standin
