// For tests only: MORVIPLY_TEST_THREADS=N in the environment lets no more
// than N threads of a job pool start, the next one failing as on a system
// out of threads (EAGAIN), so that a test can run the fallback to the
// threads that started without starving the process of memory (which
// `ulimit -v` does). Not in the help.
#pragma once

#include "tools/run/JobPool.hpp"

namespace morviply {

class ThreadCap
{
public:
    // The pool's way to start threads: null (the plain one) unless the
    // environment sets a cap.
    static JobPool::Launch Launch();
};

} // namespace morviply
