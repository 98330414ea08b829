// Ctrl-C: the first one asks the reads to stop, the second one ends the
// program at once.
#pragma once

namespace morviply {

class Interrupt
{
public:
    // Installs the handler of SIGINT, unless SIGINT is ignored.
    static void Install();

    // True once Ctrl-C has been pressed.
    static bool Requested();
};

} // namespace morviply
