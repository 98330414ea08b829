/*
 * Exercises nested progress scopes and the status they report to. A scope takes a weight in units
 * of its parent's range, its children divide that share, and its end brings the status to the end
 * of the share even when they left some unused. A root scope of weight -1.0 starts the status at
 * zero and finishes it at 100. Copies of a status share one state: value, cancel flag and
 * observer. The observer is called with the value and a context pointer, and a release function
 * given with that context runs once, when the observer goes.
 */
#include "host/Base_ProgressScope.hpp"
#include "host/Base_ProgressStatus.hpp"
#include "host/Morvi_Memory.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

namespace morvi {
namespace {

std::vector<double>* Recorded (void* theContext)
{
    return static_cast<std::vector<double>*> (theContext);
}

// An observer that appends each value to the vector passed as context to SetObserver, so a test
// can check the order and number of notifications.
void Record (double theValue, void* theContext)
{
    Recorded (theContext)->push_back (theValue);
}

// The shape of a PLY read: header 5, driver table 2, and a body of 93 whose
// range is the record count, each record a child of one unit.
TEST (Base_ProgressScopeTest, PhasesAndRecordsAddUpToTheWhole)
{
    const int aRecords = 1000;
    Base_ProgressStatus aStatus;
    {
        Base_ProgressScope aRoot (aStatus, -1.0);
        { Base_ProgressScope aHeader (aRoot, 5.0); }
        EXPECT_DOUBLE_EQ (aStatus.Value(), 5.0);
        { Base_ProgressScope aDrivers (aRoot, 2.0); }
        EXPECT_DOUBLE_EQ (aStatus.Value(), 7.0);
        {
            Base_ProgressScope aBody (aRoot, 93.0);
            // Spreads the body's 93 units over 1000 records, 0.093 each. After 250 records the
            // status stands at 7 + 23.25 = 30.25, which the check inside the loop expects.
            aBody.SetRange (0.0, static_cast<float> (aRecords));
            EXPECT_EQ (aBody.Min(), 0.0);
            EXPECT_EQ (aBody.Max(), 1000.0);
            for (int i = 0; i < aRecords; ++i) {
                Base_ProgressScope aRecord (aBody, 1.0);
                if (i == aRecords / 4) {
                    // The record's own scope starts where the body stands.
                    EXPECT_NEAR (aRecord.GlobalPosition(), 7.0 + 93.0 * 0.25, 1e-9);
                }
            }
            EXPECT_NEAR (aStatus.Value(), 100.0, 1e-9);
        }
        // The records have already filled the body, so its end must add nothing on top.
        EXPECT_NEAR (aStatus.Value(), 100.0, 1e-9);
    }
    // Compared exactly, unlike the sums before it: the root's end must give 100 itself, not an
    // accumulation with rounding errors.
    EXPECT_EQ (aStatus.Value(), 100.0);
}

TEST (Base_ProgressScopeTest, NestedRangesMultiply)
{
    Base_ProgressStatus aStatus;
    Base_ProgressScope aRoot (aStatus, -1.0);
    {
        Base_ProgressScope aHalf (aRoot, 50.0);
        aHalf.SetRange (0.0, 4.0);
        {
            Base_ProgressScope aQuarter (aHalf, 1.0);
            // Only the length of a range counts, not where it starts: 10 to 20 gives ten units.
            // The quarter is worth 50 / 4 = 12.5, so a step is worth 1.25 and five steps give
            // 6.25.
            aQuarter.SetRange (10.0, 20.0);
            for (int i = 0; i < 5; ++i) {
                Base_ProgressScope aStep (aQuarter, 1.0);
            }
            EXPECT_NEAR (aStatus.Value(), 50.0 / 4.0 * 5.0 / 10.0, 1e-12);
        }
        // Half of the quarter's range was never used; its end supplies the missing 6.25.
        EXPECT_NEAR (aStatus.Value(), 12.5, 1e-12);
    }
    EXPECT_NEAR (aStatus.Value(), 50.0, 1e-12);
}

// A range without a positive length, such as a record count of zero, must not lead to a division
// by zero or to negative progress. The children add nothing, and the body's full 93 arrive when it
// closes.
TEST (Base_ProgressScopeTest, EmptyOrReversedRangeMakesChildrenWorthNothing)
{
    for (const double aMax : {0.0, -5.0}) {
        Base_ProgressStatus aStatus;
        Base_ProgressScope aRoot (aStatus, -1.0);
        {
            Base_ProgressScope aBody (aRoot, 93.0);
            aBody.SetRange (0.0, aMax);
            for (int i = 0; i < 10; ++i) {
                Base_ProgressScope aRecord (aBody, 1.0);
            }
            EXPECT_EQ (aStatus.Value(), 0.0) << "range 0 … " << aMax;
        }
        EXPECT_NEAR (aStatus.Value(), 93.0, 1e-12) << "range 0 … " << aMax;
    }
}

TEST (Base_ProgressScopeTest, SetRangeSpreadsWhatIsLeftOverTheNewRange)
{
    Base_ProgressStatus aStatus;
    Base_ProgressScope aRoot (aStatus, -1.0);
    for (int i = 0; i < 40; ++i) {
        Base_ProgressScope aStep (aRoot, 1.0);
    }
    // Forty steps of one unit have used 40 of the initial 100. The remaining 60 are spread over
    // six new units, 10 each, so three steps lead to 70.
    aRoot.SetRange (0.0, 6.0);
    for (int i = 0; i < 3; ++i) {
        Base_ProgressScope aStep (aRoot, 1.0);
    }
    EXPECT_NEAR (aStatus.Value(), 70.0, 1e-12);
}

TEST (Base_ProgressScopeTest, ChildrenNeverPassTheirParentsEnd)
{
    Base_ProgressStatus aStatus;
    Base_ProgressScope aRoot (aStatus, -1.0);
    {
        Base_ProgressScope aPart (aRoot, 30.0);
        // Three children of 60 units ask for 180 in all. Once the part's range is used up, later
        // ones get only what is left, or nothing, and the status stops at the part's 30.
        for (int i = 0; i < 3; ++i) {
            Base_ProgressScope aGreedy (aPart, 60.0);
            aGreedy.SetRange (0.0, 2.0);
            { Base_ProgressScope aStep (aGreedy, 2.0); }
            EXPECT_LE (aStatus.Value(), 30.0 + 1e-12);
        }
        EXPECT_NEAR (aStatus.Value(), 30.0, 1e-12);
    }
    EXPECT_NEAR (aStatus.Value(), 30.0, 1e-12);
}

// A float accumulator stops moving at 2^24 steps of one unit.
TEST (Base_ProgressScopeTest, KeepsAdvancingPastTwoToTheTwentyFourSteps)
{
    const long aSteps = (1L << 24) + (1L << 20);
    Base_ProgressStatus aStatus;
    Base_ProgressScope aRoot (aStatus, -1.0);
    aRoot.SetRange (0.0, static_cast<double> (aSteps));
    double aValueAtTwoToTheTwentyFour = 0.0;
    for (long i = 0; i < aSteps; ++i) {
        // Read before the next step opens, so exactly 2^24 steps are finished: 16/17 of the total,
        // about 94.12.
        if (i == (1L << 24)) {
            aValueAtTwoToTheTwentyFour = aStatus.Value();
        }
        Base_ProgressScope aStep (aRoot, 1.0);
    }
    EXPECT_NEAR (aValueAtTwoToTheTwentyFour, 100.0 * (1L << 24) / aSteps, 1e-6);
    EXPECT_NEAR (aStatus.Value(), 100.0, 1e-6);
    // The root is still open here, so its end cannot hide a stall. The last 2^20 steps are worth
    // about 5.88, hence the margin of 5.
    EXPECT_GT (aStatus.Value(), aValueAtTwoToTheTwentyFour + 5.0);
}

TEST (Base_ProgressScopeTest, ObserverHearsOfVisibleStepsAndOfTheEnd)
{
    std::vector<double> aValues;
    Base_ProgressStatus aStatus;
    aStatus.SetObserver (&Record, &aValues);
    {
        Base_ProgressScope aRoot (aStatus, -1.0);
        // Steps of 0.01: notifications land off the 0.05 grid, so the last
        // one before the end comes just short of 100.
        aRoot.SetRange (0.0, 10000.0);
        for (int i = 0; i < 10000; ++i) {
            Base_ProgressScope aStep (aRoot, 1.0);
        }
    }
    ASSERT_FALSE (aValues.empty());
    // Notifications at least 0.05 apart give at most 2000 over the whole range, plus one for the
    // end. The lower bound allows an average gap of up to 0.1.
    EXPECT_LE (aValues.size(), 2001u);
    EXPECT_GE (aValues.size(), 1000u);
    EXPECT_EQ (aValues.back(), 100.0);
    // Leaves out the last pair, since the notification of the end is sent however close the one
    // before it was.
    for (std::size_t i = 1; i + 1 < aValues.size(); ++i) {
        EXPECT_GE (aValues[i] - aValues[i - 1], 0.05 - 1e-9) << "notification " << i;
    }
}

TEST (Base_ProgressScopeTest, NewRootStartsFromZeroAgain)
{
    std::vector<double> aValues;
    Base_ProgressStatus aStatus;
    aStatus.SetObserver (&Record, &aValues);
    { Base_ProgressScope aFirst (aStatus, -1.0); }
    EXPECT_EQ (aStatus.Value(), 100.0);
    aValues.clear();
    {
        Base_ProgressScope aSecond (aStatus, -1.0);
        EXPECT_EQ (aStatus.Value(), 0.0);
        { Base_ProgressScope aHalf (aSecond, 50.0); }
    }
    // The fall back to zero when the second root opens is not reported; only the rises to 50 and
    // 100 are.
    EXPECT_EQ (aValues, (std::vector<double> {50.0, 100.0}));
}

TEST (Base_ProgressScopeTest, RootWithAWeightTakesThatShareFromWhereTheStatusStands)
{
    Base_ProgressStatus aStatus;
    Base_ProgressScope anOperation (aStatus, -1.0);
    { Base_ProgressScope aFirst (anOperation, 40.0); }
    {
        // A positive weight on a status does not reset it. The scope starts at 40 and owns 20, so
        // one of its two units leads to 50 and its end to 60.
        Base_ProgressScope aNested (aStatus, 20.0);
        aNested.SetRange (0.0, 2.0);
        { Base_ProgressScope aStep (aNested, 1.0); }
        EXPECT_NEAR (aStatus.Value(), 50.0, 1e-12);
    }
    EXPECT_NEAR (aStatus.Value(), 60.0, 1e-12);
}

TEST (Base_ProgressStatusTest, CopyIsTheSameStatus)
{
    auto anOriginal = std::make_unique<Base_ProgressStatus>();
    Base_ProgressStatus aCopy (*anOriginal);
    EXPECT_FALSE (aCopy.WasCanceled());
    anOriginal->Cancel();
    EXPECT_TRUE (aCopy.WasCanceled());

    // Reset through one copy clears the cancel flag for the other as well.
    anOriginal->Reset();
    EXPECT_FALSE (aCopy.WasCanceled());
    {
        Base_ProgressScope aRoot (aCopy, -1.0);
        { Base_ProgressScope aChild (aRoot, 25.0); }
        EXPECT_DOUBLE_EQ (anOriginal->Value(), 25.0);
    }
    EXPECT_EQ (anOriginal->Value(), 100.0);
    aCopy.Cancel();
    EXPECT_TRUE (anOriginal->WasCanceled());

    // The shared state outlives the status it was made for.
    anOriginal.reset();
    EXPECT_TRUE (aCopy.WasCanceled());
    aCopy.Reset();
    EXPECT_EQ (aCopy.Value(), 0.0);
}

TEST (Base_ProgressStatusTest, AssignmentSharesAndLeavesTheFormerStatus)
{
    Base_ProgressStatus aFirst;
    Base_ProgressStatus aSecond;
    // Keeps the state that aSecond is about to leave, to show that the later cancel does not reach
    // it.
    Base_ProgressStatus aFormer (aSecond);
    aSecond = aFirst;
    // Self-assignment must not drop the shared state before taking it again.
    aSecond = aSecond;
    EXPECT_EQ (aSecond.Data(), aFirst.Data());
    aFirst.Cancel();
    EXPECT_TRUE (aSecond.WasCanceled());
    EXPECT_FALSE (aFormer.WasCanceled());
}

TEST (Base_ProgressStatusTest, ObserverCanBeRemoved)
{
    std::vector<double> aValues;
    Base_ProgressStatus aStatus;
    aStatus.SetObserver (&Record, &aValues);
    // A null function removes the observer even when a context is passed with it.
    aStatus.SetObserver (nullptr, &aValues);
    { Base_ProgressScope aRoot (aStatus, -1.0); }
    EXPECT_TRUE (aValues.empty());
}

// A context handed over to a status: it counts its calls and releases, and
// the calls that came after a release.
struct CountedObserver
{
    int Calls = 0;
    int Releases = 0;
    int CallsAfterRelease = 0;
    bool InCall = false;
    bool ReleasedDuringACall = false;
    // Set by the first call on its status, if at all.
    Base_ProgressStatus* Status = nullptr;
    // Context for the observer that replaces this one; used only when Status is set.
    CountedObserver* Successor = nullptr;

    static void Observe (double, void* theContext)
    {
        CountedObserver& anObserver = *static_cast<CountedObserver*> (theContext);
        anObserver.InCall = true;
        // Adds nothing while the context is unreleased; after one release, each further call adds
        // one.
        anObserver.CallsAfterRelease += anObserver.Releases;
        ++anObserver.Calls;
        if (anObserver.Status) {
            // Replaces itself: its context must outlive this call.
            Base_ProgressStatus& aStatus = *anObserver.Status;
            // Cleared before the replacement, so that at most one call replaces the observer.
            anObserver.Status = nullptr;
            aStatus.SetObserver (&Observe, anObserver.Successor, &Release);
        }
        anObserver.InCall = false;
    }

    static void Release (void* theContext)
    {
        CountedObserver& anObserver = *static_cast<CountedObserver*> (theContext);
        // Stays set once a release has happened inside a call, whatever later releases find.
        anObserver.ReleasedDuringACall |= anObserver.InCall;
        ++anObserver.Releases;
    }

    void Set (Base_ProgressStatus& theStatus) { theStatus.SetObserver (&Observe, this, &Release); }
};

// Produces two notifications, 50 and 100, so an observer that stays for one whole report counts
// two calls.
void ReportHalfAndEnd (Base_ProgressStatus& theStatus)
{
    Base_ProgressScope aRoot (theStatus, -1.0);
    { Base_ProgressScope aHalf (aRoot, 50.0); }
}

TEST (Base_ProgressStatusTest, AHandedOverContextIsReleasedOnceWhenItsObserverGoes)
{
    auto aStatus = std::make_unique<Base_ProgressStatus>();
    CountedObserver aReplaced, aRemoved, aRemovedByContext, aLast;

    aReplaced.Set (*aStatus);
    ReportHalfAndEnd (*aStatus);
    aRemoved.Set (*aStatus);
    EXPECT_EQ (aReplaced.Releases, 1);
    ReportHalfAndEnd (*aStatus);
    aStatus->SetObserver (nullptr, nullptr);
    EXPECT_EQ (aRemoved.Releases, 1);

    aRemovedByContext.Set (*aStatus);
    aStatus->RemoveObserver (&aRemoved);   // no longer the status's: nothing happens
    ReportHalfAndEnd (*aStatus);
    EXPECT_EQ (aRemovedByContext.Releases, 0);
    aStatus->RemoveObserver (&aRemovedByContext);
    EXPECT_EQ (aRemovedByContext.Releases, 1);
    // Nobody listens any more: a call to a removed observer would raise its count above two.
    ReportHalfAndEnd (*aStatus);

    {
        Base_ProgressStatus aCopy (*aStatus);
        // Set through a copy, the observer belongs to the shared state, so the end of that copy
        // neither removes nor releases it.
        aLast.Set (aCopy);
    }
    ReportHalfAndEnd (*aStatus);
    EXPECT_EQ (aLast.Releases, 0) << "released while a copy of the status lives";
    // Drops the last owner of the shared state, which releases the context still set.
    aStatus.reset();

    for (const CountedObserver* anObserver : {&aReplaced, &aRemoved, &aRemovedByContext, &aLast}) {
        EXPECT_EQ (anObserver->Calls, 2);
        EXPECT_EQ (anObserver->Releases, 1);
        EXPECT_EQ (anObserver->CallsAfterRelease, 0);
    }
}

TEST (Base_ProgressStatusTest, AnObserverThatReplacesItselfIsReleasedAfterItsCall)
{
    Base_ProgressStatus aStatus;
    CountedObserver aFirst, aSuccessor;
    aFirst.Status = &aStatus;
    aFirst.Successor = &aSuccessor;
    aFirst.Set (aStatus);
    // The first observer hears 50 and replaces itself; the successor hears 100. Each therefore
    // counts one call.
    ReportHalfAndEnd (aStatus);
    EXPECT_EQ (aFirst.Calls, 1);
    EXPECT_EQ (aFirst.Releases, 1);
    EXPECT_FALSE (aFirst.ReleasedDuringACall);
    EXPECT_EQ (aSuccessor.Calls, 1);
    // The observers are destroyed before aStatus, which was declared first, so the successor is
    // removed while its object still exists.
    aStatus.SetObserver (nullptr, nullptr);
    EXPECT_EQ (aSuccessor.Releases, 1);
}

TEST (Base_ProgressStatusTest, AContextThatCannotBeHandedOverIsReleasedAndTheOldObserverStays)
{
    Base_ProgressStatus aStatus;
    CountedObserver anOld, aRefused;
    anOld.Set (aStatus);
    // Makes an allocation inside SetObserver fail; the call with -1 ends this before the report
    // below.
    morvi_fail_allocations (0, 1);
    EXPECT_THROW (aRefused.Set (aStatus), std::bad_alloc);
    morvi_fail_allocations (-1, 0);
    // Ownership passes with the call even when it throws: the status has released the context, and
    // a caller that released it too would do so twice.
    EXPECT_EQ (aRefused.Releases, 1);
    ReportHalfAndEnd (aStatus);
    EXPECT_EQ (anOld.Calls, 2);
    EXPECT_EQ (anOld.Releases, 0);
}

} // namespace
} // namespace morvi
