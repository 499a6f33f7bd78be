/*
 * Returns the text of the QUORVEL_VERSION macro, fixed at compile time.
 */
#include "controls/version.h"

namespace quorvel {

const char *libraryVersion() noexcept
{
    return QUORVEL_VERSION;
}

} // namespace quorvel
