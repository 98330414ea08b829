// Progress of a long operation, from 0 to 100, and its cancellation.
#pragma once

#include "host/Base_NoCopy.hpp"
#include "host/MorviCore_Export.hpp"

#include <atomic>
#include <memory>
#include <mutex>

namespace morvi {

namespace internal {

// An observer as its status holds it. A call of it holds a share too, so
// that the context is released only after the last call has returned.
struct Base_ProgressObserver : public Base_NoCopy
{
    typedef void (*Function) (double theValue, void* theContext);
    typedef void (*ReleaseFunction) (void* theContext);

    ~Base_ProgressObserver();

    Function Call = nullptr;
    void* Context = nullptr;
    ReleaseFunction Release = nullptr;  // null for a context that its owner keeps
};

// The state that all copies of one status share.
struct Base_ProgressStatusData
{
    typedef Base_ProgressObserver::Function ObserverFunction;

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
    // runs. A report takes its share under the lock and calls it outside:
    // an observer may wait for a thread that replaces it.
    std::mutex ObserverLock;
    std::shared_ptr<const Base_ProgressObserver> Observer;
};

} // namespace internal

class MORVICORE_EXPORT Base_ProgressStatus
{
public:
    typedef internal::Base_ProgressObserver::Function ObserverFunction;
    typedef internal::Base_ProgressObserver::ReleaseFunction ReleaseFunction;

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
    // thread, the observer's own included, and never waits for a call of
    // the old observer: once it has returned no call of the old one begins,
    // but one that a read on another thread has begun may still be running.
    // The caller keeps theContext alive until no such call can be running
    // (it removes the observer on the reading thread, or once the reads of
    // the status have returned), or hands it over with the form below.
    void SetObserver (ObserverFunction theFunction, void* theContext);

    // The same, the status taking theContext over: theRelease (theContext)
    // is called once, when the observer has been replaced or removed, or the
    // last copy of the status is gone, and its last call has returned; on
    // the thread that lets go of it last, a reporting one maybe. It must not
    // throw. Should SetObserver throw (std::bad_alloc), theContext has been
    // released and the old observer stays.
    void SetObserver (ObserverFunction theFunction, void* theContext, ReleaseFunction theRelease);

    // Removes the observer if it is the one set with theContext, and leaves
    // one that was set since alone. Waits for no call, as SetObserver.
    void RemoveObserver (const void* theContext);

    internal::Base_ProgressStatusData* Data() const;

private:
    internal::Base_ProgressStatusData* myData;
};

} // namespace morvi
