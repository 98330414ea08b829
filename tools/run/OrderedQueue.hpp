// Items made in any order on any thread, handed out in the order of their
// numbers: item n once items 0 … n - 1 have been. The items that wait for
// an earlier one hold at most about a given number of bytes: past it, the
// work towards a later item waits (WaitForRoom), so that one slow item
// early on cannot make the items after it pile up. The work that is under
// way when the bound is reached still ends in items: those that would take
// the waiting items past the bound are put out of memory (a temporary file,
// say) by the queue's spill function, so that memory holds the bound
// however many pieces of work were under way.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace morviply {

template <class Item>
class OrderedQueue
{
public:
    // Puts an item out of memory; answers false when it could not, and the
    // item stays as it was.
    using Spill = std::function<bool (Item& theItem)>;

    // Without a spill function, items past the bound stay in memory.
    explicit OrderedQueue (std::size_t theWaitingBytes, Spill theSpill = nullptr)
        : myWaitingLimit (theWaitingBytes), mySpill (std::move (theSpill))
    {}

    // Item `theNumber`, which holds `theBytes` bytes. Each number comes once.
    // Answers false, keeping nothing, once the queue is sealed.
    bool Put (std::size_t theNumber, Item theItem, std::size_t theBytes)
    {
        bool isHeld = true;
        {
            const std::lock_guard<std::mutex> aLock (myMutex);
            if (myIsSealed) {
                return false;
            }
            isHeld = theNumber == myNext || myHeldBytes + theBytes <= myWaitingLimit || !mySpill;
            if (isHeld) {
                myHeldBytes += theBytes;
            }
        }
        // Written out without the lock, so that items go on being handed out.
        const bool isSpilled = !isHeld && mySpill (theItem);
        {
            const std::lock_guard<std::mutex> aLock (myMutex);
            if (!isHeld && !isSpilled) {
                myHeldBytes += theBytes;
            }
            if (myIsSealed) {
                return false;
            }
            try {
                myWaiting.emplace (theNumber, Entry {std::move (theItem), theBytes, !isSpilled});
                myWaitingBytes += theBytes;
            } catch (...) {
                // Out of memory: the taker meets the error in place of the
                // item, and ends there.
                if (!myLost) {
                    myLost.emplace (theNumber, std::current_exception());
                }
            }
        }
        myArrival.notify_one();
        return true;
    }

    // Waits until the work towards item `theNumber` may start: the items
    // waiting hold less than the limit, or `theNumber` is the next one to be
    // handed out (the item that the others wait for always goes ahead), or
    // the items are no longer taken (Abandon, Seal).
    void WaitForRoom (std::size_t theNumber)
    {
        std::unique_lock<std::mutex> aLock (myMutex);
        myRoom.wait (aLock, [&] { return HasRoomLocked (theNumber); });
    }

    // True when WaitForRoom (theNumber) would not wait.
    bool HasRoom (std::size_t theNumber) const
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        return HasRoomLocked (theNumber);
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

    // Ends the queue at once (Ctrl-C): no item is put or handed out from
    // now on. Answers the number of the next item that was to be handed out
    // and the items that were waiting, by number.
    std::pair<std::size_t, std::map<std::size_t, Item>> Seal()
    {
        std::map<std::size_t, Item> anItems;
        std::size_t aNext = 0;
        {
            const std::lock_guard<std::mutex> aLock (myMutex);
            myIsSealed = true;
            myIsAbandoned = true;
            aNext = myNext;
            for (auto& [aNumber, anEntry] : myWaiting) {
                anItems.emplace (aNumber, std::move (anEntry.Value));
            }
            myWaiting.clear();
        }
        myRoom.notify_all();
        return {aNext, std::move (anItems)};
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
    // items. Throws the error that kept the next item from being put.
    std::optional<Item> Next (std::chrono::milliseconds theTimeout)
    {
        std::unique_lock<std::mutex> aLock (myMutex);
        const auto isLost = [&] { return myLost && myLost->first == myNext; };
        if (!myArrival.wait_for (aLock, theTimeout, [&] { return IsNextHere() || isLost() || IsOverLocked(); })) {
            return std::nullopt;
        }
        if (isLost()) {
            std::rethrow_exception (myLost->second);
        }
        if (!IsNextHere()) {
            return std::nullopt;
        }
        const auto aFirst = myWaiting.begin();
        std::optional<Item> anItem (std::move (aFirst->second.Value));
        myWaitingBytes -= aFirst->second.Bytes;
        if (aFirst->second.IsHeld) {
            myHeldBytes -= aFirst->second.Bytes;
        }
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

    // The bytes of the items that wait in memory, and of those put out of
    // it.
    std::pair<std::size_t, std::size_t> WaitingBytes() const
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        return {myHeldBytes, myWaitingBytes - myHeldBytes};
    }

private:
    struct Entry
    {
        Item Value;
        std::size_t Bytes;
        bool IsHeld;    // in memory, not spilled
    };

    bool HasRoomLocked (std::size_t theNumber) const
    {
        return myWaitingBytes < myWaitingLimit || theNumber == myNext || myIsAbandoned;
    }
    bool IsNextHere() const { return !myWaiting.empty() && myWaiting.begin()->first == myNext; }
    bool IsOverLocked() const { return myCount && myNext >= *myCount; }

    const std::size_t myWaitingLimit;
    const Spill mySpill;
    mutable std::mutex myMutex;
    std::condition_variable myArrival;
    std::condition_variable myRoom;
    std::map<std::size_t, Entry> myWaiting;     // guarded by myMutex, as is all below
    std::size_t myWaitingBytes = 0;             // of all the waiting items
    std::size_t myHeldBytes = 0;                // of those in memory, and of those being put
    std::size_t myNext = 0;
    std::optional<std::size_t> myCount;
    bool myIsAbandoned = false;
    bool myIsSealed = false;
    std::optional<std::pair<std::size_t, std::exception_ptr>> myLost;   // the first item that could not be put
};

} // namespace morviply
