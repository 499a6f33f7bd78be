/*
 * Hands out the version string this library was compiled with.
 */
#include <QuorvelPlots/version.h>

#include <QuorvelPlots/quorvel_version.h>

namespace quorvel {

const char *libraryVersion() noexcept
{
    return QUORVEL_VERSION_STRING;
}

} // namespace quorvel
