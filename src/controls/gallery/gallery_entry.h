#pragma once

#include <QuorvelPlots/wafer.h>

#include <QString>

#include <optional>

namespace quorvel {

/*! \brief One wafer of a gallery: its caption and either its data set or why it has none. */
struct GalleryEntry {
    QString caption;
    std::optional<wafer> data; //!< a loaded data set with sites; none for a failed wafer
    QString reason;            //!< why there is no data set
};

} // namespace quorvel
