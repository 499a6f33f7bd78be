/*
 * Reads a table of x, y and value per line into three arrays of equal length. Each line is
 * trimmed, blank lines and those starting with # are skipped, and the first remaining line may be
 * a header. The first data line fixes the separator for the rest. The first malformed line ends
 * the reading with an exception that names its number, so no partial table is returned.
 */
#include <QuorvelPlots/site_csv.h>

#include "model/number_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

constexpr std::string_view separators = ",;\t";

// Carriage returns count as blanks, so files with CRLF line ends read the same.
std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Empty fields are kept: "1,,3" gives three fields, and the empty one then fails as a number.
std::vector<std::string_view> split(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const auto at = line.find(separator, start);
        // At the last field "at" is npos, and the count npos - start still reaches to the end of
        // the line.
        fields.push_back(line.substr(start, at - start));
        if (at == std::string_view::npos)
            return fields;
        start = at + 1;
    }
}

// A header names its columns: it has letters and no field of it is a number.
bool isHeader(std::string_view line)
{
    // The letter test alone is not enough: "1,2,3e5" has a letter and is data.
    if (std::none_of(line.begin(), line.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return false;
    std::size_t start = 0;
    for (;;) {
        // Splits at any of the separators, since none has been chosen yet.
        const auto at = line.find_first_of(separators, start);
        if (parseDecimal(line.substr(start, at - start)))
            return false;
        if (at == std::string_view::npos)
            return true;
        start = at + 1;
    }
}

[[noreturn]] void failAt(std::size_t lineNumber, const std::string &what)
{
    throw InvalidArgumentError("line " + std::to_string(lineNumber) + ": " + what);
}

} // namespace

SiteArrays readSiteCsv(std::istream &in)
{
    std::vector<float> x, y, z;
    std::string text;
    std::size_t lineNumber = 0;
    char separator = 0;
    bool firstContent = true;
    while (std::getline(in, text)) {
        // Skipped lines count too, so the number matches what an editor shows.
        ++lineNumber;
        std::string_view line = text;
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3); // byte order mark
        line = trimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        // The flag is cleared by the first content line, header or not; a second header line is
        // parsed as data and fails.
        if (std::exchange(firstContent, false) && isHeader(line))
            continue;
        if (separator == 0) {
            const auto at = line.find_first_of(separators);
            if (at == std::string_view::npos)
                failAt(lineNumber, "expected x, y and value separated by comma, semicolon or tab");
            separator = line[at];
        }
        const auto fields = split(line, separator);
        if (fields.size() != 3)
            failAt(lineNumber,
                   "expected 3 fields (x, y, value), found " + std::to_string(fields.size()));
        double numbers[3];
        for (std::size_t f = 0; f < 3; ++f) {
            const auto number = parseDecimal(fields[f]);
            if (!number)
                failAt(lineNumber, quotedText(trimmed(fields[f])) + " is not a number");
            // Checked before the casts below, since converting a double beyond the range of float
            // is undefined. It catches 1e39 as well as the infinity parseDecimal gives for 1e400.
            if (!std::isfinite(*number) || std::fabs(*number) > std::numeric_limits<float>::max())
                failAt(lineNumber,
                       quotedText(trimmed(fields[f])) + " is not a finite single-precision number");
            numbers[f] = *number;
        }
        x.push_back(static_cast<float>(numbers[0]));
        y.push_back(static_cast<float>(numbers[1]));
        z.push_back(static_cast<float>(numbers[2]));
    }
    // getline ends the loop on a read error just as at the end of the input; only bad() tells them
    // apart.
    if (in.bad())
        throw FileError("cannot read the site table");
    if (z.empty())
        throw InvalidArgumentError("the site table holds no sites");
    return {BoundedArray<float>(1, std::move(x)), BoundedArray<float>(1, std::move(y)),
            BoundedArray<float>(1, std::move(z))};
}

SiteArrays readSiteCsvFile(const std::string &path)
{
    std::ifstream file(path);
    if (!file)
        throw FileError("cannot open " + quotedText(path));
    return readSiteCsv(file);
}

} // namespace quorvel
