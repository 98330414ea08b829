// Progress of a long operation, from 0 to 100, and its cancellation.
#pragma once

#include "host/MorviCore_Export.hpp"

#include <atomic>
#include <mutex>

namespace morvi {

namespace internal {

// The state that all copies of one status share.
struct Base_ProgressStatusData
{
    typedef void (*ObserverFunction) (double theValue, void* theContext);

    std::atomic<int> RefCount {1};
    // A host thread may poll the value and cancel while the operation runs
    // on another. Neither publishes other data, so relaxed order suffices:
    // on common processors a relaxed load or store of a double is the plain
    // move it was before, and a step of progress costs what it did.
    std::atomic<bool> Canceled {false};
    std::atomic<double> Value {0.0};    // 0 … 100
    // Only the reporting thread uses this.
    double NextNotification = 0.0;      // value from which the observer is told again
    // The observer may be replaced on another thread while an operation
    // runs. The lock is held while it is called, so that once SetObserver
    // has returned the old observer is not running and will not be called
    // again: its context may then be freed. It is recursive because an
    // observer may replace itself.
    std::recursive_mutex ObserverLock;
    ObserverFunction Observer = nullptr;
    void* ObserverContext = nullptr;
};

} // namespace internal

class MORVICORE_EXPORT Base_ProgressStatus
{
public:
    typedef internal::Base_ProgressStatusData::ObserverFunction ObserverFunction;

    // A status of its own, at 0 and not cancelled.
    Base_ProgressStatus();

    // A copy reports into, and is cancelled with, the status it was copied
    // from: both are one status.
    Base_ProgressStatus (const Base_ProgressStatus& theOther);
    Base_ProgressStatus& operator= (const Base_ProgressStatus& theOther);
    ~Base_ProgressStatus();

    // Asks the operation to stop; it sees the request at its next poll.
    // May be called from any thread, and from an observer.
    void Cancel();

    bool WasCanceled() const;

    // Back to 0 and not cancelled, for the next operation.
    void Reset();

    // The value reached, from 0 to 100. May be called from any thread.
    double Value() const;

    // The observer is called on the reporting thread whenever the value has
    // moved on by at least 0.05 since it was last called, and when it reaches
    // 100. A null function removes the observer. May be called from any
    // thread: a call of the old observer in progress on another thread is
    // waited for.
    void SetObserver (ObserverFunction theFunction, void* theContext);

    internal::Base_ProgressStatusData* Data() const;

private:
    internal::Base_ProgressStatusData* myData;
};

} // namespace morvi
