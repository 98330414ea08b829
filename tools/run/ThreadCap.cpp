/*
 * Turns the environment's cap into a launcher that counts its own calls and throws instead of
 * starting a thread once the cap is used up.
 */
#include "tools/run/ThreadCap.hpp"

#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace morviply {

JobPool::Launch ThreadCap::Launch()
{
    const char* aSetting = std::getenv ("MORVIPLY_TEST_THREADS");
    if (!aSetting) {
        return nullptr;
    }
    const std::size_t aCap = std::stoul (aSetting);
    // One pool starts its threads on one thread.
    auto aStarted = std::make_shared<std::size_t> (0);
    // Copies of the launcher share one count through the pointer; with a cap of 2, calls see 0, 1,
    // then 2, which throws.
    return [aCap, aStarted] (std::function<void()> theWork) {
        if ((*aStarted)++ >= aCap) {
            throw std::system_error (std::make_error_code (std::errc::resource_unavailable_try_again));
        }
        return std::thread (std::move (theWork));
    };
}

} // namespace morviply
