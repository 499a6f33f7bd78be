#pragma once

#include <QuorvelPlots/quorvel_export.h>

/*!
 * \file version.h
 * \brief The version of the library a host runs with; quorvel_version.h has the version it was
 *        built against.
 */

namespace quorvel {

/*! \brief The library's version, "major.minor.patch". */
QUORVEL_EXPORT const char *libraryVersion() noexcept;

} // namespace quorvel
