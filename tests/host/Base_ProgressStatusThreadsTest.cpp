// The observer of a status that a reporting thread calls while another
// thread replaces or removes it: neither waits for the other, and a context
// handed to the status is released only after the observer's last call.
// The ThreadSanitizer build runs these to find data races.

#include "host/Base_ProgressScope.hpp"
#include "host/Base_ProgressStatus.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <thread>

namespace morvi {
namespace {

// Only to fail instead of hanging should a wait never end.
const auto theGuard = std::chrono::seconds (30);

// An observer that, at its first call, tells the test and then waits for it,
// as one that hands its value to a user interface thread and waits for that
// thread does; and whose context, handed to the status, remembers whether it
// was released, and whether that happened while the call still ran.
struct WaitingObserver
{
    std::promise<void> Called;
    std::shared_future<void> Proceed;
    std::atomic<bool> InCall {false};
    std::atomic<bool> WaitedInVain {false};
    std::atomic<int> Releases {0};
    std::atomic<bool> ReleasedDuringACall {false};
    bool First = true;    // the reporting thread's alone

    explicit WaitingObserver (std::shared_future<void> theProceed) : Proceed (std::move (theProceed)) {}

    static void Observe (double, void* theContext)
    {
        WaitingObserver& anObserver = *static_cast<WaitingObserver*> (theContext);
        if (!anObserver.First) {
            return;
        }
        anObserver.First = false;
        anObserver.InCall = true;
        anObserver.Called.set_value();
        if (anObserver.Proceed.wait_for (theGuard) != std::future_status::ready) {
            anObserver.WaitedInVain = true;
        }
        anObserver.InCall = false;
    }

    static void Release (void* theContext)
    {
        WaitingObserver& anObserver = *static_cast<WaitingObserver*> (theContext);
        if (anObserver.InCall) {
            anObserver.ReleasedDuringACall = true;
        }
        ++anObserver.Releases;
    }
};

// Reports to a copy of the status on a thread of its own, with the observer
// set in the given form; once the observer waits, theDetach runs on this
// thread, which then lets the observer go on. theDetach must return while
// the observer waits, and a context handed over must be released once,
// after the call.
typedef std::function<void (std::optional<Base_ProgressStatus>&, WaitingObserver&)> Detach;

void DetachWhileTheObserverWaits (bool theHandedOver, const Detach& theDetach)
{
    std::promise<void> aProceed;
    WaitingObserver anObserver (aProceed.get_future().share());
    std::optional<Base_ProgressStatus> aStatus (std::in_place);
    if (theHandedOver) {
        aStatus->SetObserver (&WaitingObserver::Observe, &anObserver, &WaitingObserver::Release);
    } else {
        aStatus->SetObserver (&WaitingObserver::Observe, &anObserver);
    }
    std::thread aReporter ([aCopy = *aStatus]() mutable {
        Base_ProgressScope aRoot (aCopy, -1.0);
        { Base_ProgressScope aHalf (aRoot, 50.0); }
    });
    const bool aCalled = anObserver.Called.get_future().wait_for (theGuard) == std::future_status::ready;
    EXPECT_TRUE (aCalled) << "the observer was not called";
    if (aCalled) {
        theDetach (aStatus, anObserver);
        EXPECT_TRUE (anObserver.InCall) << "the detaching thread waited for the observer";
        EXPECT_EQ (anObserver.Releases, 0) << "released while its call ran";
    }
    aProceed.set_value();
    aReporter.join();
    EXPECT_FALSE (anObserver.WaitedInVain) << "the detaching thread never returned";
    EXPECT_FALSE (anObserver.ReleasedDuringACall);
    EXPECT_EQ (anObserver.Releases, theHandedOver ? 1 : 0);
}

TEST (Base_ProgressStatusThreads, RemovingTheObserverDoesNotWaitForItsCall)
{
    for (const bool aHandedOver : {false, true}) {
        SCOPED_TRACE (aHandedOver ? "context handed over" : "context kept by its owner");
        DetachWhileTheObserverWaits (aHandedOver, [] (std::optional<Base_ProgressStatus>& theStatus, WaitingObserver&) {
            theStatus->SetObserver (nullptr, nullptr);
        });
    }
}

TEST (Base_ProgressStatusThreads, ReplacingOrRemovingTheObserverByItsContextDoesNotWaitForItsCall)
{
    DetachWhileTheObserverWaits (true, [] (std::optional<Base_ProgressStatus>& theStatus, WaitingObserver&) {
        theStatus->SetObserver ([] (double, void*) {}, nullptr);
    });
    DetachWhileTheObserverWaits (true, [] (std::optional<Base_ProgressStatus>& theStatus, WaitingObserver& theObserver) {
        theStatus->RemoveObserver (&theObserver);
    });
}

// The last copy but the reporting thread's goes: the observer stays with
// that copy until the report ends.
TEST (Base_ProgressStatusThreads, ReleasingAStatusDoesNotWaitForItsObserversCall)
{
    DetachWhileTheObserverWaits (true, [] (std::optional<Base_ProgressStatus>& theStatus, WaitingObserver&) {
        theStatus.reset();
    });
}

} // namespace
} // namespace morvi
