// Ctrl-C and the other signals that end a run, and the unfinished files that must not outlive it.
#pragma once

#include <atomic>
#include <csignal>
#include <string>

namespace standin {

/// From now on the first Ctrl-C only asks to cancel. A second one ends the process, as a hang-up or a request to terminate does.
void CatchInterrupts();
bool CancelRequested();

/// While it lives, a signal that ends the process removes the file first.
class RemovedOnSignal {
public:
    explicit RemovedOnSignal(std::string path);
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;
    ~RemovedOnSignal();

private:
    std::string path_;
    std::atomic<const char*>& slot_;
};

/// While it lives, signals wait.
class Uninterrupted {
public:
    Uninterrupted();
    Uninterrupted(const Uninterrupted&) = delete;
    Uninterrupted& operator=(const Uninterrupted&) = delete;
    ~Uninterrupted();

private:
    sigset_t previous_;
};

}  // namespace standin
