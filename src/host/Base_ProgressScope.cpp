#include "host/Base_ProgressScope.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>

namespace morvi {

Base_ProgressScope::Base_ProgressScope (Base_ProgressStatus& theStatus, double theWeight)
    : myStatus (theStatus.Data()),
      myParent (nullptr),
      myWeight (theWeight),
      myStart (0.0),
      mySpan (100.0),
      myMin (0.0),
      myMax (100.0),
      myPosition (0.0),
      myUnit (1.0)
{
    internal::Base_ProgressStatusData& aData = *myStatus;
    if (theWeight >= 0.0) {
        // A share of an operation already under way on this status.
        myStart = aData.Value.load (std::memory_order_relaxed);
        mySpan = std::min (theWeight, 100.0 - myStart);
    } else {
        // A new operation: it starts from 0 even when an earlier one on the
        // same status got to 100. Cancellation is kept, so that a request
        // made before the operation began still stops it.
        aData.Value.store (0.0, std::memory_order_relaxed);
        aData.NextNotification = 0.0;
    }
    myUnit = mySpan / 100.0;
}

Base_ProgressScope::Base_ProgressScope (const Base_ProgressScope& theParent, double theWeight)
    : myStatus (theParent.myStatus),
      myParent (&theParent),
      myWeight (theWeight),
      myStart (theParent.GlobalPosition()),
      // A child never reaches past its parent's end, however the weights
      // of the parent's children add up.
      mySpan (std::min (theWeight * theParent.myUnit, theParent.myStart + theParent.mySpan - myStart)),
      myMin (0.0),
      myMax (100.0),
      myPosition (0.0),
      myUnit (mySpan / 100.0)
{}

Base_ProgressScope::~Base_ProgressScope()
{
    if (myParent) {
        myParent->Advance (myWeight);
    } else {
        Report (myStart + mySpan);
    }
}

void Base_ProgressScope::SetRange (double theMin, double theMax)
{
    // What the scope has done so far stays done; the rest of its share is
    // spread over the new range.
    const double aNow = GlobalPosition();
    mySpan = std::max (0.0, mySpan - (aNow - myStart));
    myStart = aNow;
    myMin = theMin;
    myMax = theMax;
    myPosition = 0.0;
    myUnit = theMax > theMin ? mySpan / (theMax - theMin) : 0.0;
}

double Base_ProgressScope::Min() const
{
    return myMin;
}

double Base_ProgressScope::Max() const
{
    return myMax;
}

double Base_ProgressScope::GlobalPosition() const
{
    return myStart + myPosition * myUnit;
}

void Base_ProgressScope::Advance (double theUnits) const
{
    myPosition += theUnits;
    const double aLength = myMax - myMin;
    if (myPosition > aLength) {
        myPosition = aLength;
    }
    Report (GlobalPosition());
}

void Base_ProgressScope::Report (double theValue) const
{
    internal::Base_ProgressStatusData& aData = *myStatus;
    if (theValue > aData.Value.load (std::memory_order_relaxed)) {
        aData.Value.store (theValue, std::memory_order_relaxed);
        if (theValue >= aData.NextNotification) {
            Notify();
        }
    }
}

void Base_ProgressScope::Notify() const
{
    internal::Base_ProgressStatusData& aData = *myStatus;
    // The cap at 100 makes sure the observer hears of the end, however
    // close to it the previous notification was.
    const double aValue = aData.Value.load (std::memory_order_relaxed);
    aData.NextNotification = aValue >= 100.0 ? std::numeric_limits<double>::infinity()
                                             : std::min (aValue + 0.05, 100.0);
    // The call holds a share of the observer, so that its context lives
    // until the call returns, and holds no lock: replacing the observer on
    // another thread does not wait for the call.
    std::shared_ptr<const internal::Base_ProgressObserver> anObserver;
    {
        const std::lock_guard<std::mutex> aLock (aData.ObserverLock);
        anObserver = aData.Observer;
    }
    if (anObserver) {
        anObserver->Call (aValue, anObserver->Context);
    }
}

} // namespace morvi
