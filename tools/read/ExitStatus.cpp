/*
 * Gives the exit statuses as one fixed text for printing, ordered by value; numbers and wording
 * are written out here, so a change to a status has to be made in this text as well.
 */
#include "tools/read/ExitStatus.hpp"

namespace morviply {

std::string ExitStatus::Description()
{
    return "Exit status:\n"
           "  0    every file was read whole\n"
           "  1    a file did not open, or its read was cancelled (--cancel-at)\n"
           "  2    a usage error, or the plug-in does not load\n"
           "  3    a read or the conversion of a model raised an error\n"
           "  4    a file is not one the plug-in reads (its name does not end in \".ply\")\n"
           "  130  interrupted by Ctrl-C: the reads in progress were cancelled and no\n"
           "       further file was started (a second Ctrl-C ends the program at once)\n"
           "With several files, the highest status met.\n";
}

} // namespace morviply
