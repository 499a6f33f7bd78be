/*
 * Feeds short texts to readSiteCsv() through a string stream and compares the sites, or the text
 * of the error, with what each should give. Only the last test goes through the file function,
 * with a path that must not exist.
 */
#include <QuorvelPlots/site_csv.h>

#include <gtest/gtest.h>

#include <sstream>

using namespace quorvel;

namespace {

SiteArrays read(const std::string &text)
{
    std::istringstream in(text);
    return readSiteCsv(in);
}

TEST(SiteCsv, AcceptsEachSeparatorHeaderCommentsAndBlankLines)
{
    // The texts hold the same two sites, (1, 2, 3) and (-4.5, 50, 6), so one set of checks serves
    // them all. The last one also ends without a line break.
    const struct {
        const char *name;
        const char *text;
    } cases[] = {
        {"comma", "1,2,3\n-4.5,5e1,+6\n"},
        {"semicolon with header", "x;y;value\n1;2;3\n-4.5;50;6\n"},
        {"tab, CRLF, comments, blanks", "# exported\r\n\r\n1\t2\t3\r\n#\r\n-4.5\t50\t6\r\n"},
        {"spaces around fields, byte order mark", "\xEF\xBB\xBFX , Y , Z\n 1 , 2 , 3 \n-4.5,50,6"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SiteArrays s = read(c.text);
        ASSERT_EQ(s.z.size(), 2u);
        EXPECT_EQ(s.x.lowerBound(), 1);
        EXPECT_EQ(s.x[1], 1.0f);
        EXPECT_EQ(s.z[1], 3.0f);
        EXPECT_EQ(s.x[2], -4.5f);
        EXPECT_EQ(s.y[2], 50.0f);
        EXPECT_EQ(s.z[2], 6.0f);
    }
}

TEST(SiteCsv, BadLinesAreReportedWithTheirNumber)
{
    const struct {
        const char *name;
        const char *text;
        const char *message;
    } cases[] = {
        {"two fields", "x,y,z\n1,2,3\n\n4,5\n", "line 4: expected 3 fields"},
        {"word in a field", "1,2,3\n1,two,3\n", "line 2: 'two' is not a number"},
        {"not a number by the grammar", "1,2,nan\n", "line 1: 'nan' is not a number"},
        {"two signs", "1,+-1,3\n", "line 1: '+-1' is not a number"},
        {"control characters shown as escapes", "1,2,\x01x\n", "line 1: '\\x01x' is not a number"},
        {"beyond single precision", "1,2,1e39\n", "line 1: '1e39' is not a finite"},
        {"no separator", "1 2 3\n", "line 1: expected x, y and value"},
        {"separator changes", "1;2;3\n1,2,3\n", "line 2: expected 3 fields"},
        {"header only", "x,y,value\n", "holds no sites"},
        {"empty", "", "holds no sites"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            read(c.text);
            // Reached only when reading succeeds. An exception of another type passes the handler
            // below and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const InvalidArgumentError &e) {
            // Looks for the expected text anywhere in the message, so words around it may change
            // freely.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SiteCsv, MissingFileIsAFileError)
{
    EXPECT_THROW(readSiteCsvFile("/nonexistent/sites.csv"), FileError);
}

} // namespace
