#pragma once

// The host's own header. Its path is one a library could also use for an internal header;
// the library's headers are all under <QuorvelPlots/...>, so the two never meet.

#include <QString>

namespace host {

// The window title for a data file.
inline QString windowTitleFor(const QString &path)
{
    return QStringLiteral("%1 - Quorvel example host").arg(path);
}

} // namespace host
