// The tool under bad input, unwritable outputs and full disks: it ends with status 2 and one
// line, writes nothing to standard output, and leaves no new file and an existing file as it was.

#include "tool_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A missing file reads as empty, which differs from OldContent; a run that removed the earlier
// output is therefore noticed as well as one that changed it.
QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The assertions end only this helper, not the test that calls it; the failure is still recorded.
// A failed write returns -1 and a partial one a smaller count, so comparing with the size catches
// both. The file is closed, and its bytes flushed, when the function returns.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Nothing but the named entries in the folder: no output and no temporary file left behind.
void expectOnly(const QTemporaryDir &dir, const QStringList &names)
{
    // Both lists are sorted before they are joined, so neither the order of the folder nor that in
    // which the caller added names matters.
    QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    entries.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(entries.join(' ').toStdString(), expected.join(' ').toStdString());
}

const QByteArray OldContent = "an earlier picture, to be kept";

TEST(CliRobustness, FailuresEndWithOneLineAndLeaveTheFilesAlone)
{
    const QByteArray hugeNumber(10'000'000, '7');
    // The NUL row gives its length, 14, because a QByteArray built from a plain literal would end
    // at the NUL after 9 bytes. The rows on standard input values and files expect escapes such as
    // \\n in the message, as a raw line break would split it in two.
    const struct {
        const char *name;
        QStringList args; // "@NAME" is NAME in the test's folder; the output is @out.*
        QByteArray csv;   // written to @data.csv when not empty
        const char *words;
    } cases[] = {
        {"limit beyond single precision",
         {"render", "Plot2D", "sample", "--limits", "-1e39,0", "-o", "@out.png"},
         {},
         "does not fit single precision"},
        {"control message while setting",
         {"render", "LineScan", "sample", "--set", "angle=400", "-o", "@out.png"},
         {},
         "Input Error: Angle value must be between 0 and 359"},
        {"control message while plotting",
         {"render", "Plot2DC", "sample", "--set", "Interval=1e-6", "-o", "@out.pdf"},
         {},
         "No Contour Plot possible"},
        {"control message about the resolution",
         {"render", "Plot2D", "sample", "--set", "Resolution=10", "--set", "TestDiameter=30", "-o",
          "@out.svg"},
         {},
         "Maximal possible resolution is 7.5 mm"},
        {"report whose print fails",
         {"report", "sample", "--set", "RotationPointX=500", "-o", "@out.pdf"},
         {},
         "the print failed"},
        {"newline in a file name",
         {"render", "Plot2D", "@two\nlines.csv", "-o", "@out.png"},
         {},
         "two\\nlines.csv' does not exist"},
        {"newline in a value",
         {"render", "Plot2D", "sample", "--set", "Resolution=1\n2", "-o", "@out.png"},
         {},
         "not '1\\n2'"},
        {"two signs in a csv number",
         {"render", "Plot2D", "@data.csv", "-o", "@out.png"},
         "0,0,1\n1,+-1,2\n",
         "line 2: '+-1' is not a number"},
        {"NUL byte in a csv field",
         {"stats", "@data.csv"},
         QByteArray("0,0,1\n1,1\0x,2\n", 14),
         "line 2: '1\\x00x' is not a number"},
        {"ten megabytes in a csv field",
         {"stats", "@data.csv"},
         "0,0,1\n1,1," + hugeNumber + "x\n",
         "line 2: '7777777777"},
        {"size beyond the largest side",
         {"render", "Plot2D", "sample", "--size", "16385x100", "-o", "@out.png"},
         {},
         "each 1 to 16384"},
        {"output is a folder",
         {"render", "Plot2D", "sample", "-o", "@folder.pdf"},
         {},
         "is a folder"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
        // Collects what the folder must hold after the run: the folder.pdf made here, the data if
        // there is any, and the earlier output. Anything else was left behind by the tool.
        QStringList present = {"folder.pdf"};
        if (!c.csv.isEmpty()) {
            writeFile(dir.filePath("data.csv"), c.csv);
            present << "data.csv";
        }
        QStringList args = c.args;
        for (QString &arg : args) {
            // Turns "@out.png" into the path of out.png in this case's own folder; arguments
            // without the sign, such as "sample", pass unchanged.
            if (arg.startsWith('@'))
                arg = dir.filePath(arg.mid(1));
        }
        // An earlier output of the same name stays as it was.
        const auto output = std::find_if(args.begin(), args.end(),
                                         [](const QString &a) { return a.contains("/out."); });
        // The search must follow the expansion above, since the slash before "out." comes from the
        // folder's path. The stats rows and the one that writes to folder.pdf have no such
        // argument; for them no earlier file is made and none is compared.
        if (output != args.end()) {
            writeFile(*output, OldContent);
            present << QFileInfo(*output).fileName();
        }

        const ToolRun run = runTool(args);
        expectBadInput(run, QString::fromUtf8(c.words));
        // With ten million digits in one field the message would otherwise be as long as the
        // field.
        EXPECT_LT(run.err.size(), 400) << "the echoed value is cut";
        expectOnly(dir, present);
        if (output != args.end()) {
            EXPECT_EQ(contents(*output), OldContent);
        }
    }
}

// The file size limit stands for a full disk: every format fails cleanly, without the
// encoder's own messages, and the limit's signal does not end the tool.
TEST(CliRobustness, FullDiskFailsEveryFormatCleanly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *name : {"full.png", "full.pdf", "full.svg"}) {
        SCOPED_TRACE(name);
        const QString out = dir.filePath(QString::fromLatin1(name));
        // The limit is counted in blocks, 512 bytes each by POSIX, so 4 allows 2,048 bytes. exec
        // replaces the shell with the tool, which keeps the limit and hands its own exit status to
        // the test. The tool and the output path come in as $0 and $1, so they need no quoting
        // inside the command text.
        const QString command = QStringLiteral("ulimit -f 4; exec \"$0\" render Plot2D sample "
                                               "--size 800x600 -o \"$1\"");
        const ToolRun run =
            runProgram("/bin/sh", {"-c", command, QStringLiteral(QUORVEL_CLI_PATH), out});
        // "File too large" is the system's text for a write beyond the limit.
        expectBadInput(run, QStringLiteral("cannot write '%1': File too large").arg(out));
        expectOnly(dir, {});
    }
}

TEST(CliRobustness, FailedWriteToStandardOutputIsAnError)
{
    // /dev/full accepts being opened and fails each write as a full disk would. The three commands
    // cover a table, the help text and a single result.
    for (const QStringList &args : {QStringList{"stats", "sample"}, QStringList{"--help"},
                                    QStringList{"interpolate", "sample", "0", "0"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        expectBadInput(runTool(args, "/dev/full"), "cannot write to standard output");
    }
}

} // namespace
