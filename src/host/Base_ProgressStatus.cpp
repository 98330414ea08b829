#include "host/Base_ProgressStatus.hpp"

#include "host/Base_Allocator.hpp"

#include <memory>
#include <mutex>
#include <new>
#include <utility>

namespace morvi {

namespace internal {

Base_ProgressObserver::~Base_ProgressObserver()
{
    if (Release) {
        Release (Context);
    }
}

} // namespace internal

namespace {

using internal::Base_ProgressObserver;
using internal::Base_ProgressStatusData;

typedef std::shared_ptr<const Base_ProgressObserver> ObserverShare;

// Puts theObserver in the status's place and answers the former observer,
// for the caller to let go of outside the lock: its release may set
// another observer.
ObserverShare Exchange (Base_ProgressStatusData& theData, ObserverShare theObserver)
{
    const std::lock_guard<std::mutex> aLock (theData.ObserverLock);
    theData.Observer.swap (theObserver);
    return theObserver;
}

Base_ProgressStatusData* NewData()
{
    Base_ProgressStatusData* aBlock = Base_Allocator<Base_ProgressStatusData>().allocate (1);
    return new (aBlock) Base_ProgressStatusData();
}

void Acquire (Base_ProgressStatusData* theData)
{
    theData->RefCount.fetch_add (1, std::memory_order_relaxed);
}

void Release (Base_ProgressStatusData* theData)
{
    // fetch_sub returns the count before the subtraction, so 1 means this was the last reference.
    // Acquire-release order makes the other owners' earlier writes visible before the destructor
    // runs.
    if (theData->RefCount.fetch_sub (1, std::memory_order_acq_rel) == 1) {
        theData->~Base_ProgressStatusData();
        Base_Allocator<Base_ProgressStatusData>().deallocate (theData, 1);
    }
}

} // namespace

Base_ProgressStatus::Base_ProgressStatus()
    : myData (NewData())
{}

Base_ProgressStatus::Base_ProgressStatus (const Base_ProgressStatus& theOther)
    : myData (theOther.myData)
{
    Acquire (myData);
}

Base_ProgressStatus& Base_ProgressStatus::operator= (const Base_ProgressStatus& theOther)
{
    // Taking the new reference first keeps self-assignment safe.
    Acquire (theOther.myData);
    Release (myData);
    myData = theOther.myData;
    return *this;
}

Base_ProgressStatus::~Base_ProgressStatus()
{
    Release (myData);
}

void Base_ProgressStatus::Cancel()
{
    myData->Canceled.store (true, std::memory_order_relaxed);
}

bool Base_ProgressStatus::WasCanceled() const
{
    return myData->Canceled.load (std::memory_order_relaxed);
}

double Base_ProgressStatus::Value() const
{
    return myData->Value.load (std::memory_order_relaxed);
}

internal::Base_ProgressStatusData* Base_ProgressStatus::Data() const
{
    return myData;
}

void Base_ProgressStatus::Reset()
{
    myData->Canceled.store (false, std::memory_order_relaxed);
    myData->Value.store (0.0, std::memory_order_relaxed);
    // A plain double, unlike the two atomics above, so Reset must not run while another thread is
    // reporting progress.
    myData->NextNotification = 0.0;
}

void Base_ProgressStatus::SetObserver (ObserverFunction theFunction, void* theContext)
{
    SetObserver (theFunction, theContext, nullptr);
}

void Base_ProgressStatus::SetObserver (ObserverFunction theFunction, void* theContext, ReleaseFunction theRelease)
{
    ObserverShare anObserver;
    if (theFunction) {
        try {
            std::shared_ptr<Base_ProgressObserver> aNew = Base_MakeShared<Base_ProgressObserver>();
            aNew->Call = theFunction;
            aNew->Context = theContext;
            aNew->Release = theRelease;
            anObserver = std::move (aNew);
        } catch (...) {
            if (theRelease) {
                theRelease (theContext);
            }
            throw;
        }
    } else if (theRelease) {
        theRelease (theContext);
    }
    const ObserverShare aFormer = Exchange (*myData, std::move (anObserver));
}

void Base_ProgressStatus::RemoveObserver (const void* theContext)
{
    ObserverShare aFormer;
    {
        const std::lock_guard<std::mutex> aLock (myData->ObserverLock);
        if (myData->Observer && myData->Observer->Context == theContext) {
            aFormer.swap (myData->Observer);
        }
    }
}

} // namespace morvi
