// Fuzzes the CSV site reader: any text either gives a site table or raises a library error.

#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/site_csv.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// What the reader promises for a table it returns: three arrays 1 .. N, N >= 1, finite numbers.
bool isWellFormed(const quorvel::SiteArrays &sites)
{
    const auto &x = sites.x;
    const auto &y = sites.y;
    const auto &z = sites.z;
    if (x.size() == 0 || y.size() != x.size() || z.size() != x.size())
        return false;
    if (x.lowerBound() != 1 || y.lowerBound() != 1 || z.lowerBound() != 1)
        return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!std::isfinite(x.values()[i]) || !std::isfinite(y.values()[i]) ||
            !std::isfinite(z.values()[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
    try {
        if (!isWellFormed(quorvel::readSiteCsv(in)))
            std::abort();
    } catch (const quorvel::QuorvelError &) {
        // A table the reader refuses is an expected result.
    }
    return 0;
}
