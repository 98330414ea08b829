// What a managed Base_ProgressStatus handle holds: the status, one with the
// status it was copied from (a reader's, say), and the observer set through
// this handle, whose managed callback the handle keeps alive.
#pragma once

#include "host/Base_ProgressStatus.hpp"

#include <mutex>

namespace morvi {
namespace internal {

class MorviCore_ProgressStatusHandle
{
public:
    // Gives a language's observer context back (a Java reference, a block).
    typedef void (*ReleaseFunction) (void* theContext);

    explicit MorviCore_ProgressStatusHandle (const Base_ProgressStatus& theStatus) : myStatus (theStatus) {}

    MorviCore_ProgressStatusHandle (const MorviCore_ProgressStatusHandle&) = delete;
    MorviCore_ProgressStatusHandle& operator= (const MorviCore_ProgressStatusHandle&) = delete;

    // The observer ends with the handle that set it, since its callback may
    // not outlive the managed object behind it; one set through another
    // handle since then is left alone.
    ~MorviCore_ProgressStatusHandle() { ReleaseObserver(); }

    Base_ProgressStatus& Status() { return myStatus; }

    // Replaces the status's observer, whoever set it; a null function
    // removes it. The handle owns theContext afterwards.
    void SetObserver (Base_ProgressStatus::ObserverFunction theFunction, void* theContext,
                      ReleaseFunction theRelease)
    {
        ReleaseObserver();
        myStatus.SetObserver (theFunction, theContext);
        if (theFunction) {
            myContext = theContext;
            myRelease = theRelease;
        }
    }

private:
    void ReleaseObserver()
    {
        if (!myContext) {
            return;
        }
        {
            // Looked at and removed in one step, once a call of it that a
            // read on another thread is making has returned.
            internal::Base_ProgressStatusData& aData = *myStatus.Data();
            const std::lock_guard<std::recursive_mutex> aLock (aData.ObserverLock);
            if (aData.ObserverContext == myContext) {
                myStatus.SetObserver (nullptr, nullptr);
            }
        }
        myRelease (myContext);
        myContext = nullptr;
    }

    Base_ProgressStatus myStatus;
    void* myContext = nullptr;
    ReleaseFunction myRelease = nullptr;
};

} // namespace internal
} // namespace morvi
