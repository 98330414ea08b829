#include "tools/console/Interrupt.hpp"

#include <atomic>
#include <csignal>

namespace morviply {

namespace {

// A signal handler may only store to a lock-free atomic.
std::atomic<bool> theRequested {false};
static_assert (std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt (int theSignal)
{
    theRequested.store (true);
    // Back to the default action, so that the next Ctrl-C ends the program
    // even while a read does not react.
    std::signal (theSignal, SIG_DFL);
}

} // namespace

void Interrupt::Install()
{
    // A program started with Ctrl-C ignored (in the background of a script,
    // say) keeps ignoring it.
    if (std::signal (SIGINT, OnInterrupt) == SIG_IGN) {
        std::signal (SIGINT, SIG_IGN);
    }
}

bool Interrupt::Requested()
{
    return theRequested.load();
}

} // namespace morviply
