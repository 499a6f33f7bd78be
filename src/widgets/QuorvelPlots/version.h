#pragma once

#include <QuorvelPlots/quorvel_export.h>

namespace quorvel {

/*! \brief The library's version, "major.minor.patch". */
QUORVEL_EXPORT const char *libraryVersion() noexcept;

} // namespace quorvel
