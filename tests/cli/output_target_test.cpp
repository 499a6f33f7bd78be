// Where the tool's pictures and documents go: named pipes and devices written in place and
// never replaced, links kept, standard output with -o -, and what --format says.

#include "tool_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// A file that can't be opened gives the same empty result as an empty file. The checks for
// "nothing written" accept both, and the checks for a picture fail on both.
QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QTemporaryDir &dir)
{
    // QDir::System makes the listing include pipes, devices and broken links, and QDir::Hidden the
    // names with a leading dot, as a temporary file may have. Sorting gives a fixed order, so that
    // the tests can compare the joined names with one string.
    QStringList names =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    names.sort();
    return names;
}

// The type bits of what \a path names itself (a link is a link).
mode_t typeOf(const QString &path)
{
    // lstat does not follow a link, unlike stat, so a link and the pipe behind it can be told
    // apart. The mask drops the permission bits. A path that does not exist gives 0, which equals
    // none of the types the tests expect.
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

/*! \brief Whether \a bytes begin as a file of \a format does. */
bool hasSignature(const QByteArray &bytes, const QString &format)
{
    // PNG is recognized by its first eight bytes. The other formats are also checked at their end,
    // so output cut short is refused: %%EOF for PDF, the end marker FF D9 for JPEG and the closing
    // tag for SVG. Trailing white space is allowed after the two text endings. A format that is
    // none of the three named here is taken as SVG.
    if (format == QLatin1String("png"))
        return bytes.startsWith("\x89PNG\r\n\x1a\n");
    if (format == QLatin1String("pdf"))
        return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF");
    if (format == QLatin1String("jpeg"))
        return bytes.startsWith("\xff\xd8\xff") && bytes.endsWith("\xff\xd9");
    return (bytes.startsWith("<?xml") || bytes.startsWith("<svg")) &&
           bytes.trimmed().endsWith("</svg>");
}

// Both sides of one run through a pipe: what the tool reported and what arrived.
struct PipeRun {
    ToolRun run;
    QByteArray bytes; // what a reader on the other end got
};

/*! \brief Runs the tool with \a args while a reader takes everything from the named pipe
 *         \a fifo. */
PipeRun runIntoPipe(const QString &fifo, const QStringList &args)
{
    PipeRun result;
    const QByteArray name = QFile::encodeName(fifo);
    // The test holds both ends for the whole run, so that neither the tool's open nor the
    // reader waits for the other, and the reader ends when the tool and the test have closed
    // their ends, whether the tool opened the pipe, failed before or replaced it.
    const int readEnd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    // With a read end already open, this open returns at once; on its own it would wait for a
    // reader. It is skipped when the first open failed, for that reason.
    const int writeEnd = readEnd >= 0 ? ::open(name.constData(), O_WRONLY) : -1;
    // O_NONBLOCK was needed just to open the read end without a writer. It is cleared again
    // because a read on an empty pipe would otherwise return -1 at once, and the reader would stop
    // before the tool has written anything.
    if (readEnd < 0 || writeEnd < 0 ||
        ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) & ~O_NONBLOCK) != 0) {
        // The function returns a value, so gtest's ASSERT macros can't be used; the caller gets an
        // empty result and the test is marked as failed.
        ADD_FAILURE() << "cannot open the pipe " << fifo.toStdString();
        return result;
    }
    // The reader has to run beside the tool. A pipe holds a limited amount, so a tool writing a
    // larger picture would block until someone reads, and runTool would not return.
    std::thread reader([&] {
        char block[4096];
        ssize_t n = 0;
        // read returns 0 once the last write end is closed, which is the normal end of this loop.
        while ((n = ::read(readEnd, block, sizeof block)) > 0)
            result.bytes.append(block, n);
    });
    result.run = runTool(args);
    ::close(writeEnd);
    // The test's own write end must be closed before this join, or the reader would wait forever
    // for more data. The join also has to come before the result is returned, since until then the
    // thread may still append to the bytes.
    reader.join();
    ::close(readEnd);
    return result;
}

TEST(CliOutput, NamedPipesAreWrittenInPlaceAndStayPipes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString reference = dir.filePath("reference.png");
    ASSERT_EQ(runTool({"render", "Plot2D", "sample", "-o", reference}).exitCode, 0);
    // The same picture written to a regular file. What comes through the pipe is compared with it
    // byte by byte.
    const QByteArray referencePng = contents(reference);

    const struct {
        const char *name;
        const char *target; // the name -o gets: the pipe itself or a link to it
        QStringList args;   // -o follows
        const char *format; // what the reader gets; empty when the run fails
    } cases[] = {
        {"render, png by default", "pipe", {"render", "Plot2D", "sample"}, "png"},
        {"render through a link", "link", {"render", "Plot2D", "sample"}, "png"},
        {"render as svg", "pipe", {"render", "Plot2D", "sample", "--format", "svg"}, "svg"},
        {"diff as pdf", "link", {"diff", "sample", "sample", "--format", "pdf"}, "pdf"},
        {"lot", "pipe", {"lot", "sample", "sample", "--size", "300x200"}, "png"},
        {"report", "pipe", {"report", "sample", "--type", "Histo"}, "pdf"},
        {"failed run", "pipe", {"render", "Plot2D", "sample", "--set", "Colour=1"}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString pipe = dir.filePath("pipe");
        const QString link = dir.filePath("link");
        // Each case starts with a new pipe and a new link, whatever the case before made of them.
        // Both calls find nothing the first time. Removing a link leaves its target alone, and
        // mkfifo fails when the name is still taken.
        QFile::remove(pipe);
        QFile::remove(link);
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(pipe, link));

        // The reader opens the pipe by its own name, while the tool may get the link. Both lead to
        // the same pipe, so the bytes arrive either way.
        const PipeRun result =
            runIntoPipe(pipe, c.args + QStringList{"-o", dir.filePath(c.target)});
        const QString format = QString::fromLatin1(c.format);
        if (format.isEmpty()) {
            expectBadInput(result.run, "'Colour' is not a property");
            EXPECT_TRUE(result.bytes.isEmpty()) << "a failed run writes nothing";
        } else {
            EXPECT_EQ(result.run.exitCode, 0) << result.run;
            EXPECT_TRUE(result.run.out.isEmpty() && result.run.err.isEmpty()) << result.run;
            EXPECT_TRUE(hasSignature(result.bytes, format)) << result.bytes.left(40).toStdString();
        }
        // Exactly the two cases without further options match, one direct and one through the
        // link. The others draw something else or in another format, so their bytes can't be
        // compared with the reference.
        if (c.args == QStringList{"render", "Plot2D", "sample"}) {
            EXPECT_EQ(result.bytes, referencePng) << "the reader gets the whole picture";
        }
        // These checks also apply to the failed run: the pipe and the link must survive whether or
        // not anything was written.
        EXPECT_EQ(typeOf(pipe), S_IFIFO);
        EXPECT_EQ(typeOf(link), S_IFLNK);
        EXPECT_EQ(entries(dir).join(' '), "link pipe reference.png") << "no temporary file left";
    }
}

// A private node of the null device: written as root, the temporary file used to be renamed
// over it, leaving a PNG file where the device was.
TEST(CliOutput, DeviceNodesAreWrittenInPlaceAndStayDevices)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "creating a device node needs root";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString node = dir.filePath("null");
    // Major 1, minor 3 is the null device on Linux. The link beside it has a name ending in .png,
    // so the cases cover both a target whose name tells a format and one whose name tells none.
    ASSERT_EQ(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_TRUE(QFile::link(node, dir.filePath("null.png")));
    const struct {
        const char *target;
        QStringList args;
    } cases[] = {
        {"null", {"render", "Plot2D", "sample"}},
        {"null", {"render", "Plot3D", "sample", "--format", "pdf"}},
        {"null.png", {"render", "Histo", "sample"}},
        {"null", {"diff", "sample", "sample", "--format", "svg"}},
        {"null", {"lot", "sample", "--size", "300x200"}},
        {"null", {"report", "sample", "--type", "Plot2D"}},
    };
    for (const auto &c : cases) {
        const QStringList args = c.args + QStringList{"-o", dir.filePath(c.target)};
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.exitCode, 0) << run;
        EXPECT_TRUE(run.out.isEmpty() && run.err.isEmpty()) << run;
        // Nothing can be read back from the null device, so the case is judged by the exit code,
        // the silence of the tool and the node itself. The device number is compared as well as
        // the type, since another character device would pass the type check.
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(node).constData(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
        EXPECT_EQ(info.st_rdev, makedev(1, 3));
        EXPECT_EQ(typeOf(dir.filePath("null.png")), S_IFLNK);
        EXPECT_EQ(entries(dir).join(' '), "null null.png") << "no temporary file left";
    }
}

TEST(CliOutput, ALinkToAFileStaysALinkAndTheFileGetsThePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("pictures"));
    const QString file = dir.filePath("pictures/map.png");
    const QString link = dir.filePath("map.png");
    {
        // The inner scope closes the file, so the old text is on disk before the tool runs.
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier picture");
    }
    ASSERT_TRUE(QFile::link(QStringLiteral("pictures/map.png"), link)); // relative, as ln -s
    const ToolRun run = runTool({"render", "Plot2D", "sample", "-o", link});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(typeOf(link), S_IFLNK);
    // symLinkTarget gives an absolute path even for a link stored as a relative one, which is why
    // it can be compared with the full name of the file.
    EXPECT_EQ(QFile::symLinkTarget(link), file);
    // Shows that the picture replaced the old text: those bytes are no image and would load as a
    // null one of size 0 x 0.
    EXPECT_EQ(QImage(file).size(), QSize(499, 386));
    // Both folders are listed, since a temporary file could be left beside the link or beside the
    // file it points to.
    EXPECT_EQ(entries(dir).join(' '), "map.png pictures");
    EXPECT_EQ(QDir(dir.filePath("pictures")).entryList(QDir::Files | QDir::Hidden).join(' '),
              "map.png");
}

TEST(CliOutput, FormatOptionSaysWhatToWriteToStandardOutputAndOtherNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString reference = dir.filePath("reference.png");
    ASSERT_EQ(runTool({"render", "Plot2D", "sample", "-o", reference}).exitCode, 0);

    // The -o option is added in the loop. The cases without --format cover what is written by
    // default: PNG for render and lot, PDF for report, and the format of the name for map.jpeg.
    // The formats and suffixes in capitals show that case does not matter, and JPG counts as jpeg.
    const struct {
        QStringList args;
        const char *output; // "-" or a name in the test's folder
        const char *format;
    } cases[] = {
        {{"render", "Plot2D", "sample"}, "-", "png"},
        {{"render", "Plot2D", "sample", "--format", "PDF"}, "-", "pdf"},
        {{"render", "Plot2D", "sample", "--format", "svg"}, "-", "svg"},
        {{"diff", "sample", "sample", "--format", "svg"}, "-", "svg"},
        {{"lot", "sample", "sample", "--size", "300x200"}, "-", "png"},
        {{"lot", "sample", "--format", "pdf"}, "-", "pdf"},
        {{"report", "sample", "--type", "Histo"}, "-", "pdf"},
        {{"report", "sample", "--type", "Histo", "--format", "pdf"}, "-", "pdf"},
        {{"render", "Plot2D", "sample", "--format", "svg"}, "picture", "svg"},
        {{"render", "Plot2D", "sample", "--format", "png"}, "map.PNG", "png"},
        {{"render", "Plot2D", "sample", "--format", "JPG"}, "-", "jpeg"},
        {{"lot", "sample", "--format", "jpeg", "--size", "300x200"}, "-", "jpeg"},
        {{"diff", "sample", "sample", "--quality", "10"}, "map.jpeg", "jpeg"},
        {{"render", "Plot2D", "sample", "--format", "jpeg"}, "picture", "jpeg"},
        {{"report", "sample", "--type", "Histo", "--format", "pdf"}, "report.bin", "pdf"},
    };
    for (const auto &c : cases) {
        const bool toStdout = qstrcmp(c.output, "-") == 0;
        const QString target = toStdout ? QStringLiteral("-") : dir.filePath(c.output);
        const QStringList args = c.args + QStringList{"-o", target};
        SCOPED_TRACE(args.join(' ').toStdString());
        // Standard output goes to this file in every case, also when the picture has a name of its
        // own. That lets the check below see that nothing was printed beside the named file.
        const QString captured = dir.filePath("stdout");
        const ToolRun run = runTool(args, captured);
        EXPECT_EQ(run.exitCode, 0) << run;
        EXPECT_TRUE(run.err.isEmpty()) << run;
        const QByteArray bytes = contents(toStdout ? captured : target);
        EXPECT_TRUE(hasSignature(bytes, QString::fromLatin1(c.format)))
            << bytes.left(40).toStdString();
        if (!toStdout) {
            EXPECT_TRUE(contents(captured).isEmpty());
        }
        // Matches the first case alone; the other cases have further arguments, so the reference
        // is not their picture.
        if (c.args == QStringList{"render", "Plot2D", "sample"}) {
            EXPECT_EQ(bytes, contents(reference)) << "the same picture as in a file";
        }
    }
}

TEST(CliOutput, AFailedRunWritesNothingToStandardOutput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString captured = dir.filePath("stdout");
    // The cases fail at different points: some on a property or a value that is refused, some
    // while the plot or the report is made, and the last two while the finished output is written.
    // /dev/full is the Linux device on which every write fails with ENOSPC, whose message text
    // these two expect.
    const struct {
        QStringList args;
        const char *stdoutFile; // empty: a file in the test's folder
        const char *words;
    } cases[] = {
        {{"render", "Plot2D", "sample", "--set", "Colour=1"}, "", "'Colour' is not a property"},
        {{"render", "LineScan", "sample", "--set", "angle=400"}, "", "Angle value must be"},
        {{"render", "Histo", "sample", "--set", "FigureStyle=fancy"},
         "",
         "FigureStyle takes Classic or Modern, not 'fancy'"},
        {{"render", "Plot3D", "sample", "--set", "ColorMap=jet"},
         "",
         "ColorMap takes viridis, cividis, coolwarm or classic"},
        {{"render", "Plot2DC", "sample", "--format", "pdf", "--set", "Interval=1e-6"},
         "",
         "No Contour Plot possible"},
        {{"report", "sample", "--set", "RotationPointX=500"}, "", "the print failed"},
        {{"lot", "sample", "--set", "Resolution=0"}, "", "refused"},
        {{"render", "Plot2D", "sample", "--size", "800x600"},
         "/dev/full",
         "cannot write to standard output: No space left on device"},
        {{"lot", "sample", "--format", "svg"},
         "/dev/full",
         "cannot write to standard output: No space left on device"},
    };
    for (const auto &c : cases) {
        const QStringList args = c.args + QStringList{"-o", "-"};
        SCOPED_TRACE(args.join(' ').toStdString());
        const bool full = *c.stdoutFile != '\0';
        // Takes away what the case before may have left, so that the check below is about this
        // run. If the run then creates no file, contents() gives an empty result, which is what is
        // wanted.
        QFile::remove(captured);
        const ToolRun run = runTool(args, full ? QString::fromLatin1(c.stdoutFile) : captured);
        expectBadInput(run, QString::fromLatin1(c.words));
        // /dev/full must not be read back: it yields zero bytes without end.
        if (!full) {
            EXPECT_TRUE(contents(captured).isEmpty());
        }
    }
}

TEST(CliOutput, FormatsTheCommandCannotWriteOrThatContradictTheNameAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("map.png");
    const QString bare = dir.filePath("map");
    // The words are QStrings here because some messages quote the full path of the output, which
    // is known only when the test runs. The two render cases with the bare name have the same
    // arguments and check two parts of one message. A format given as jpg is expected back as
    // jpeg.
    const struct {
        QStringList args;
        QString words;
    } cases[] = {
        {{"render", "Plot2D", "sample", "-o", png, "--format", "bmp"},
         "--format is png, pdf, svg or jpeg, not 'bmp'"},
        {{"lot", "sample", "-o", "-", "--format", "bmp"}, "--format is png, pdf, svg or jpeg"},
        {{"render", "Plot2D", "sample", "-o", png, "--format", "jpg"},
         "--format jpeg contradicts '" + png +
             "', the name of a PNG picture; leave --format "
             "out or give a name ending in .jpg"},
        {{"lot", "sample", "-o", dir.filePath("m.jpg"), "--format", "svg"},
         "the name of a JPEG picture"},
        {{"render", "Plot2D", "sample", "-o", png, "--format", "svg"},
         "--format svg contradicts '" + png + "', the name of a PNG picture"},
        {{"diff", "sample", "sample", "-o", dir.filePath("d.PDF"), "--format", "png"},
         "--format png contradicts"},
        {{"render", "Plot2D", "sample", "-o", bare}, "say it with --format png|pdf|svg|jpeg"},
        {{"render", "Plot2D", "sample", "-o", bare},
         "-o OUT.png, OUT.pdf, OUT.svg, OUT.jpg or OUT.jpeg"},
        {{"report", "sample", "-o", bare}, "say it with --format pdf"},
        {{"report", "sample", "-o", "-", "--format", "png"}, "--format can only be pdf"},
        {{"report", "sample", "-o", png},
         "the name of a PNG picture; give the document to "
         "write with -o OUT.pdf"},
        {{"report", "sample", "-o", png, "--format", "pdf"}, "--format pdf contradicts"},
        {{"report", "sample", "-o", dir.filePath("r.JPEG")},
         "the name of a JPEG picture; give the document to write with -o OUT.pdf"},
        {{"report", "sample", "-o", "-", "--format", "jpeg"}, "--format can only be pdf"},
        {{"report", "sample", "-o", "-", "--quality", "50"}, "Unknown option 'quality'"},
        {{"render", "Plot2D", "sample", "-o", png, "--quality", "50"},
         "--quality is for a JPEG picture, not a PNG picture"},
        {{"lot", "sample", "-o", "-", "--format", "pdf", "--quality", "50"}, "not a PDF document"},
        {{"render", "Plot2D", "sample", "-o", dir.filePath("m.jpg"), "--quality", "101"},
         "--quality must be a whole number from 0 to 100, not '101'"},
        {{"diff", "sample", "sample", "-o", dir.filePath("m.jpg"), "--quality", "high"},
         "--quality must be a whole number from 0 to 100, not 'high'"},
        {{"report", "sample"}, "-o OUT.pdf, or -o - for standard output"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        expectBadInput(runTool(c.args), c.words);
        // The folder starts empty and no case may add to it, neither an output nor a temporary
        // file. Since all cases share it, a file left by one would fail the later ones too.
        EXPECT_TRUE(entries(dir).isEmpty());
    }
}

} // namespace
