#include "tools/read/ReadMonitor.hpp"

#include "tools/console/Interrupt.hpp"
#include "tools/read/ReadHold.hpp"

namespace morviply {

ReadMonitor::ReadMonitor (morvi::Base_ProgressStatus& theStatus, const Settings& theSettings,
                          const std::string& theLabel, std::uintmax_t theBytes)
    : myStatus (theStatus), myCancelAt (theSettings.CancelAt), myBytes (theBytes), myBytesRead (theSettings.BytesRead),
      myProgress (theSettings.Progress),
      myLabel (theLabel)
{
    if (theSettings.ShowProgress) {
        myBar.emplace (theLabel, theBytes);
    }
    myStatus.SetObserver (&ReadMonitor::Observe, this);
    Check (myStatus.Value());
}

ReadMonitor::~ReadMonitor()
{
    if (myIsObserving) {
        myStatus.SetObserver (nullptr, nullptr);
    }
    if (myBar) {
        myBar->Clear();
    }
}

void ReadMonitor::ShowConversion()
{
    if (myIsObserving) {
        myStatus.SetObserver (nullptr, nullptr);
        myIsObserving = false;
    }
    if (myProgress) {
        myProgress->Converting();
    }
    if (myBar) {
        myBar->ShowPhase ("converting the model");
    }
}

void ReadMonitor::Observe (double theValue, void* theContext)
{
    static_cast<ReadMonitor*> (theContext)->Check (theValue);
}

void ReadMonitor::Check (double theValue)
{
    // Once cancelled, the read goes to its end at once: its progress would
    // jump to 100 %, which is not what it read.
    if (myStatus.WasCanceled()) {
        return;
    }
    myLastPercent = theValue;
    if (myProgress) {
        myProgress->Reached (theValue);
    }
    if (!myIsHeld && ReadHold::IsAt (theValue, myLabel)) {
        myIsHeld = true;
        ReadHold::Wait();
    }
    // The read polls its status before every record, so a request made here
    // stops it before the next one.
    if (Interrupt::Requested() || (myCancelAt && theValue >= *myCancelAt)) {
        myStatus.Cancel();
    }
    if (myBar) {
        myBar->Show (theValue, myStatus.WasCanceled());
    }
    if (myBytesRead) {
        // A count to draw, which orders nothing else.
        myBytesRead->store (static_cast<std::uintmax_t> (theValue / 100.0 * static_cast<double> (myBytes)),
                            std::memory_order_relaxed);
    }
}

} // namespace morviply
