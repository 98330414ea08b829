#include "host/Base_ProgressStatus.hpp"

#include "host/Base_Allocator.hpp"

#include <new>

namespace morvi {

namespace {

using internal::Base_ProgressStatusData;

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
    myData->NextNotification = 0.0;
}

void Base_ProgressStatus::SetObserver (ObserverFunction theFunction, void* theContext)
{
    const std::lock_guard<std::recursive_mutex> aLock (myData->ObserverLock);
    myData->Observer = theFunction;
    myData->ObserverContext = theFunction ? theContext : nullptr;
}

} // namespace morvi
