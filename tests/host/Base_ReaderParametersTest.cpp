/*
 * Pins down the shared ownership behind Base_ReaderParameters: copies and assignments refer to one
 * implementation, a use count follows the handles, and the last handle to go destroys it. A
 * subclass of the implementation adds one to an int of the test when it is destroyed, so the
 * deletion can be checked after the object is gone.
 */
#include "host/Base_ReaderParameters.hpp"

#include <gtest/gtest.h>

namespace morvi {
namespace {

class CountedParametersImpl : public internal::Base_ReaderParametersImpl
{
public:
    explicit CountedParametersImpl (int& theDestroyed) : myDestroyed (theDestroyed) {}
    ~CountedParametersImpl() override { ++myDestroyed; }

private:
    // The destructor writes through this reference, so the counter has to be declared before the
    // handles and outlive them.
    int& myDestroyed;
};

TEST (Base_ReaderParametersTest, CopiesShareOneImplementation)
{
    Base_ReaderParameters aFirst;
    EXPECT_EQ (aFirst.UseCount(), 1);
    EXPECT_FALSE (aFirst.DelayedConversion());
    {
        const Base_ReaderParameters aCopy (aFirst);
        EXPECT_EQ (aCopy.Impl(), aFirst.Impl());
        EXPECT_EQ (aFirst.UseCount(), 2);
        // Set through one handle and read through the other: the flag belongs to the shared
        // implementation, and writing does not detach a copy.
        aFirst.SetDelayedConversion (true);
        EXPECT_TRUE (aCopy.DelayedConversion());
    }
    EXPECT_EQ (aFirst.UseCount(), 1);
}

TEST (Base_ReaderParametersTest, AssignmentReleasesTheFormerImplementation)
{
    int aDestroyed = 0;
    Base_ReaderParameters aTarget (new CountedParametersImpl (aDestroyed));
    const Base_ReaderParameters aSource;
    // The count is 1 here, so releasing the old implementation before taking the new one would
    // destroy the object being assigned.
    aTarget = aTarget;
    EXPECT_EQ (aDestroyed, 0);
    aTarget = aSource;
    EXPECT_EQ (aDestroyed, 1);
    EXPECT_EQ (aTarget.Impl(), aSource.Impl());
    EXPECT_EQ (aSource.UseCount(), 2);
}

TEST (Base_ReaderParametersTest, LastHandleDestroysTheImplementation)
{
    int aDestroyed = 0;
    {
        Base_ReaderParameters aHandle (new CountedParametersImpl (aDestroyed));
        const Base_ReaderParameters aCopy (aHandle);
        EXPECT_NE (dynamic_cast<const CountedParametersImpl*> (aCopy.Impl()), nullptr);
    }
    EXPECT_EQ (aDestroyed, 1);
}

TEST (Base_ReaderParametersTest, HandleOnNothingAnswersTheDefaults)
{
    Base_ReaderParameters aNone (nullptr);
    EXPECT_EQ (aNone.Impl(), nullptr);
    EXPECT_EQ (aNone.UseCount(), 0);
    // Without an implementation there is nowhere to keep the flag, so the call is dropped and the
    // getter still answers false.
    aNone.SetDelayedConversion (true);
    EXPECT_FALSE (aNone.DelayedConversion());
    const Base_ReaderParameters aCopy (aNone);
    EXPECT_EQ (aCopy.Impl(), nullptr);
}

} // namespace
} // namespace morvi
