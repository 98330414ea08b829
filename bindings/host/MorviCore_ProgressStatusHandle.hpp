// What a managed Base_ProgressStatus handle holds: the status, one with the
// status it was copied from (a reader's, say), and the observer set through
// this handle, whose managed callback the handle keeps alive.
#pragma once

#include "MorviPLY_BindingObjects.hpp"

#include "host/Base_ProgressStatus.hpp"

#include <atomic>
#include <new>

namespace morvi {
namespace internal {

class MorviCore_ProgressStatusHandle
{
public:
    // Gives a language's observer context back (a Java reference, a block).
    typedef Base_ProgressStatus::ReleaseFunction ReleaseFunction;

    explicit MorviCore_ProgressStatusHandle (const Base_ProgressStatus& theStatus) : myStatus (theStatus) {}

    MorviCore_ProgressStatusHandle (const MorviCore_ProgressStatusHandle&) = delete;
    MorviCore_ProgressStatusHandle& operator= (const MorviCore_ProgressStatusHandle&) = delete;

    // The observer ends with the handle that set it, since its callback may
    // not outlive the managed object behind it; one set through another
    // handle since then is left alone.
    ~MorviCore_ProgressStatusHandle() { RemoveObserver(); }

    Base_ProgressStatus& Status() { return myStatus; }

    // Replaces the status's observer, whoever set it; a null function
    // removes it. theContext is released once the observer is removed and
    // its last call has returned, also when this throws.
    void SetObserver (Base_ProgressStatus::ObserverFunction theFunction, void* theContext,
                      ReleaseFunction theRelease)
    {
        RemoveObserver();
        if (!theFunction) {
            myStatus.SetObserver (nullptr, nullptr);
            return;
        }
        Share* aShare = NewBindingObject<Share> (theFunction, theContext, theRelease);
        if (!aShare) {
            theRelease (theContext);
            throw std::bad_alloc();
        }
        try {
            myStatus.SetObserver (&Share::Call, aShare, &Share::Drop);
        } catch (...) {
            // The status has let go of its share.
            Share::Drop (aShare);
            throw;
        }
        myShare = aShare;
    }

private:
    // The observer as the status and this handle both hold it: the handle
    // knows its observer by the share's address, which no other observer
    // can take while the handle holds it, and the context is released when
    // the last of the two lets go.
    struct Share
    {
        Share (Base_ProgressStatus::ObserverFunction theFunction, void* theContext, ReleaseFunction theRelease)
            : Function (theFunction), Context (theContext), Release (theRelease)
        {}

        static void Call (double theValue, void* theShare)
        {
            const Share& aShare = *static_cast<const Share*> (theShare);
            aShare.Function (theValue, aShare.Context);
        }

        static void Drop (void* theShare)
        {
            Share* aShare = static_cast<Share*> (theShare);
            if (aShare->Owners.fetch_sub (1, std::memory_order_acq_rel) == 1) {
                aShare->Release (aShare->Context);
                DeleteBindingObject (aShare);
            }
        }

        Base_ProgressStatus::ObserverFunction Function;
        void* Context;
        ReleaseFunction Release;
        std::atomic<int> Owners {2};
    };

    // Removes the observer set through this handle, if it is still the
    // status's, without waiting for a call of it that a read is making.
    void RemoveObserver()
    {
        if (!myShare) {
            return;
        }
        myStatus.RemoveObserver (myShare);
        Share::Drop (myShare);
        myShare = nullptr;
    }

    Base_ProgressStatus myStatus;
    Share* myShare = nullptr;
};

} // namespace internal
} // namespace morvi
