// The signal handler, and the little state that it may safely touch.
#include "standin/cli/interrupts.h"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace standin {
namespace {

/// The pages and the export, each of which has two names for a moment while it is created.
constexpr std::size_t kMostFiles = 4;

constexpr std::array kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

std::array<std::atomic<const char*>, kMostFiles> unfinishedFiles;
std::atomic<bool> cancellable;
std::atomic<bool> cancelRequested;

void OnSignal(int signal) {
    if (signal == SIGINT && cancellable && !cancelRequested.exchange(true)) return;
    for (const auto& file : unfinishedFiles)
        if (const char* path = file) unlink(path);
    std::signal(signal, SIG_DFL);
    // It waits, blocked, until the handler returns, and then ends the process with the signal's own status.
    std::raise(signal);
}

sigset_t EndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : kEndingSignals) sigaddset(&signals, signal);
    return signals;
}

std::atomic<const char*>& FreeSlot() {
    for (auto& slot : unfinishedFiles)
        if (!slot) return slot;
    throw std::logic_error{"Too many output files are open."};
}

}  // namespace

void CatchInterrupts() {
    const sigset_t ending = EndingSignals();
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &ending, &previous);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    // A second signal waits for the first one's handler, so that neither sees the files half removed.
    action.sa_mask = ending;
    // A Ctrl-C that only cancels must not fail a read or a write that it happens to interrupt.
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals) {
        struct sigaction earlier {};
        sigaction(signal, nullptr, &earlier);
        // Whoever started us with a signal ignored, as nohup does, wants it to stay so.
        if (earlier.sa_handler == SIG_IGN && signal != SIGINT) continue;
        sigaction(signal, &action, nullptr);
    }
    // Also those that the caller left blocked: a run that could not be ended would finish and replace its files.
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
}

void AcceptCancel() { cancellable = true; }

bool CancelRequested() { return cancelRequested; }

RemovedOnSignal::RemovedOnSignal(std::string path) : path_{std::move(path)}, slot_{FreeSlot()} { slot_ = path_.c_str(); }

RemovedOnSignal::~RemovedOnSignal() { slot_ = nullptr; }

Uninterrupted::Uninterrupted() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous_);
}

Uninterrupted::~Uninterrupted() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

bool Uninterrupted::Interrupted() const {
    sigset_t waiting;
    sigpending(&waiting);
    for (const int signal : kEndingSignals)
        if (sigismember(&waiting, signal) == 1) return true;
    return CancelRequested();
}

}  // namespace standin
