// Items made in any order on any thread, handed out in the order of their
// numbers: item n once items 0 … n - 1 have been. The items that wait for
// an earlier one hold at most about a given number of bytes: past it, the
// work towards a later item waits (WaitForRoom), so that one slow item
// early on cannot make the items after it pile up.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace morviply {

template <class Item>
class OrderedQueue
{
public:
    explicit OrderedQueue (std::size_t theWaitingBytes) : myWaitingLimit (theWaitingBytes) {}

    // Item `theNumber`, which holds `theBytes` bytes. Each number comes once.
    void Put (std::size_t theNumber, Item theItem, std::size_t theBytes)
    {
        {
            const std::lock_guard<std::mutex> aLock (myMutex);
            myWaiting.emplace (theNumber, Entry {std::move (theItem), theBytes});
            myWaitingBytes += theBytes;
        }
        myArrival.notify_one();
    }

    // Waits until the work towards item `theNumber` may start: the items
    // waiting hold less than the limit, or `theNumber` is the next one to be
    // handed out (the item that the others wait for always goes ahead), or
    // the items are no longer taken (Abandon).
    void WaitForRoom (std::size_t theNumber)
    {
        std::unique_lock<std::mutex> aLock (myMutex);
        myRoom.wait (aLock, [&] { return HasRoomForLocked (theNumber); });
    }

    // Whether WaitForRoom (theNumber) would return at once.
    bool HasRoomFor (std::size_t theNumber) const
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        return HasRoomForLocked (theNumber);
    }

    // No further item will be taken: the work waiting for room goes on, so
    // that the threads doing it can end.
    void Abandon()
    {
        {
            const std::lock_guard<std::mutex> aLock (myMutex);
            myIsAbandoned = true;
        }
        myRoom.notify_all();
    }

    // No item numbered `theCount` or above will come.
    void Close (std::size_t theCount)
    {
        {
            const std::lock_guard<std::mutex> aLock (myMutex);
            myCount = theCount;
        }
        myArrival.notify_one();
    }

    // The next item in order, once it is there; nothing when it has not come
    // within `theTimeout`, or will never come (IsOver). One thread takes the
    // items.
    std::optional<Item> Next (std::chrono::milliseconds theTimeout)
    {
        std::unique_lock<std::mutex> aLock (myMutex);
        if (!myArrival.wait_for (aLock, theTimeout, [&] { return IsNextHere() || IsOverLocked(); })
            || !IsNextHere()) {
            return std::nullopt;
        }
        const auto aFirst = myWaiting.begin();
        std::optional<Item> anItem (std::move (aFirst->second.Value));
        myWaitingBytes -= aFirst->second.Bytes;
        myWaiting.erase (aFirst);
        ++myNext;
        aLock.unlock();
        myRoom.notify_all();
        return anItem;
    }

    // True once every item that will come has been handed out.
    bool IsOver() const
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        return IsOverLocked();
    }

private:
    struct Entry
    {
        Item Value;
        std::size_t Bytes;
    };

    bool HasRoomForLocked (std::size_t theNumber) const
    {
        return myWaitingBytes < myWaitingLimit || theNumber == myNext || myIsAbandoned;
    }
    bool IsNextHere() const { return !myWaiting.empty() && myWaiting.begin()->first == myNext; }
    bool IsOverLocked() const { return myCount && myNext >= *myCount; }

    const std::size_t myWaitingLimit;
    mutable std::mutex myMutex;
    std::condition_variable myArrival;
    std::condition_variable myRoom;
    std::map<std::size_t, Entry> myWaiting;     // guarded by myMutex, as is all below
    std::size_t myWaitingBytes = 0;
    std::size_t myNext = 0;
    std::optional<std::size_t> myCount;
    bool myIsAbandoned = false;
};

} // namespace morviply
