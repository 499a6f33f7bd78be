/*
 * Loads a list of data files in two parallel passes with a serial step between them. The first
 * pass turns each file into sites, the serial step works out the shared geometry if one is asked
 * for, and the second pass fills the data sets. An exception in either pass becomes the error text
 * of that file's entry, so the others carry on. Each worker writes to the entries at its own index
 * and to no others, so the passes need no lock.
 */
#include "cli/data_files.h"

#include "cli/data_source.h"
#include "model/parallel.h"

#include <exception>

namespace quorvel::cli {

namespace {

/*! \brief A file's sites on their way to a data set. */
struct ReadData {
    // Set before sites, so a failed read leaves sites empty and the later steps skip the entry.
    std::optional<DataSource> source;
    std::optional<SiteArrays> sites;
};

QString reasonOf(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

} // namespace

std::vector<LoadedData> loadDataFiles(const QCommandLineParser &parser, WaferChoice choice)
{
    return loadDataFiles(parser, choice, parser.positionalArguments());
}

std::vector<LoadedData> loadDataFiles(const QCommandLineParser &parser, WaferChoice choice,
                                      const QStringList &files)
{
    // A bad option fails the command as a whole, before any file is read.
    const GeometryOptions options = GeometryOptions::fromParser(parser);
    const std::size_t count = static_cast<std::size_t>(files.size());
    std::vector<LoadedData> loaded(count);
    std::vector<ReadData> read(count);
    parallelFor(count, [&](std::size_t k) {
        const auto index = static_cast<qsizetype>(k);
        loaded[k].file = files[index];
        try {
            read[k].source = DataSource::fromParser(parser, files[index]);
            read[k].sites = read[k].source->read();
        } catch (const std::exception &e) {
            loaded[k].error = reasonOf(e);
        }
    });

    std::optional<Geometry> common;
    if (choice == WaferChoice::OneForAll) {
        std::vector<WaferSize> sizes;
        // A file no standard wafer holds fails on its own, below, and sizes no other.
        for (const ReadData &entry : read) {
            if (!entry.sites)
                continue;
            const WaferSize size = waferSizeOf(*entry.sites);
            if (size.standard)
                sizes.push_back(size);
        }
        // With no usable size, common stays unset and each file falls back to its own geometry
        // below.
        if (!sizes.empty())
            common = options.geometryFor(sizes);
    }

    parallelFor(count, [&](std::size_t k) {
        const ReadData &entry = read[k];
        if (!entry.sites)
            return;
        try {
            // An oversized file stays off the common wafer; its own geometryFor raises an error
            // unless --wafer-diameter is given.
            const WaferSize own = waferSizeOf(*entry.sites);
            const Geometry geometry =
                common && own.standard ? *common : entry.source->geometryFor(*entry.sites);
            loaded[k].data = entry.source->load(*entry.sites, geometry);
        } catch (const std::exception &e) {
            loaded[k].error = reasonOf(e);
        }
    });
    return loaded;
}

} // namespace quorvel::cli
