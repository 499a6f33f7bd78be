#pragma once

#include <QuorvelPlots/quorvel_export.h>
#include <QuorvelPlots/sample_data.h>

#include <istream>
#include <string>

/*!
 * \file site_csv.h
 * \brief Reading site tables from CSV text: x and y in mm and the value on each line.
 */

namespace quorvel {

/*!
 * \brief Reads a site table in CSV form: one site per line, x and y in mm and the value, in
 *        that order.
 *
 * The separator (comma, semicolon or tab) is the first of them on the first data line. An
 * optional header line is a first line with letters and no field that is a number. Blank lines and
 * lines starting with '#' are skipped. The arrays are indexed 1 .. N.
 *
 * Raises InvalidArgumentError naming the line for a line that is not three numbers or holds a
 * value that is not finite, and for a table without sites.
 */
QUORVEL_EXPORT SiteArrays readSiteCsv(std::istream &in);

/*! \brief readSiteCsv on the file \a path; raises FileError when it cannot be read. */
QUORVEL_EXPORT SiteArrays readSiteCsvFile(const std::string &path);

} // namespace quorvel
