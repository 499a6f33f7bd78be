#include "cli/data_files.h"

#include "cli/data_source.h"
#include "model/parallel.h"

#include <exception>

namespace quorvel::cli {

std::vector<LoadedData> loadDataFiles(const QCommandLineParser &parser)
{
    const QStringList files = parser.positionalArguments();
    std::vector<LoadedData> loaded(static_cast<std::size_t>(files.size()));
    parallelFor(loaded.size(), [&](std::size_t k) {
        const auto index = static_cast<qsizetype>(k);
        LoadedData &entry = loaded[k];
        entry.file = files[index];
        try {
            entry.data = DataSource::fromParser(parser, index).load();
        } catch (const std::exception &e) {
            entry.error = QString::fromUtf8(e.what());
        }
    });
    return loaded;
}

} // namespace quorvel::cli
