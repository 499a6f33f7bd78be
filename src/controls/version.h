#pragma once

namespace quorvel {

/*! \brief The library's version, "major.minor.patch". */
const char *libraryVersion() noexcept;

} // namespace quorvel
