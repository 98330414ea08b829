#include "tools/ReadOutcome.hpp"

namespace morviply {

int ReadOutcome::ExitStatus() const
{
    if (!Recognized) {
        return 4;
    }
    if (Error) {
        return 3;
    }
    return Read.value_or (false) ? 0 : 1;
}

} // namespace morviply
