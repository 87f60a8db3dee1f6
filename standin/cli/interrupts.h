// Ctrl-C and the other signals that end a run, and the unfinished files that must not outlive it.
#pragma once

#include <atomic>
#include <csignal>
#include <string>

namespace standin {

/// Installs the handlers of Ctrl-C, a hang-up, a request to terminate and a quit, before the command does anything else. Each
/// ends the process, and a signal that comes while they are being installed waits for them.
void CatchInterrupts();
/// From now on the first Ctrl-C only asks to cancel, for the run asks whether it was. A second one ends the process.
void AcceptCancel();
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

/// While it lives, signals wait, in this thread; the threads that draw pages never take them.
class Uninterrupted {
public:
    Uninterrupted();
    Uninterrupted(const Uninterrupted&) = delete;
    Uninterrupted& operator=(const Uninterrupted&) = delete;
    ~Uninterrupted();

    /// One of the signals that end a run is waiting, or a cancel was asked for.
    bool Interrupted() const;

private:
    sigset_t previous_;
};

}  // namespace standin
