// The end of the program once its output is written. What the reads leave
// behind (models, readers with their records, threads still reading after
// Ctrl-C) need not be freed piece by piece or waited for: the system takes
// it back at once. Builds under the sanitizers free everything as before,
// so that their leak checks still see every block.
#pragma once

namespace morviply {

class ProcessEnd
{
public:
    // Flushes standard output and standard error and ends the program with
    // `theStatus`, running no destructor and waiting for no thread.
    [[noreturn]] static void Now (int theStatus);

    // After the last report: ends the program with `theStatus` as Now does;
    // in a sanitizer build, returns, and the program ends as usual.
    static void AfterLastReport (int theStatus);
};

} // namespace morviply
