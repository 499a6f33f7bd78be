#include "cli/output_file.h"

#include "cli/command.h"
#include "cli/output_format.h"

#include <QFileInfo>

#include <cstdio>

namespace quorvel::cli {

bool isWrittenInPlace(const QString &path)
{
    // QFileInfo follows links: a link to a device is written in place, a link to a file not.
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

OutputFile::OutputFile(const QString &path)
    : m_path(path)
    , m_route(routeOf(path))
    , m_saveFile(m_route == Route::Replace ? path : QString())
    , m_file(m_route == Route::InPlace ? path : QString())
    , m_device(sink(), m_route != Route::Replace)
{
    // Unbuffered: the device's blocks reach the file as they are, and a short write shows.
    bool opened = false;
    switch (m_route) {
    case Route::Replace:
        if (QFileInfo(path).isDir())
            fail(QStringLiteral("it is a folder"));
        // A link to a file keeps the link: the save file replaces the file it names.
        opened = m_saveFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        break;
    case Route::InPlace:
        // Opening a named pipe waits for its reader. The target is opened now, so that a
        // target the tool cannot write ends the run before the work.
        opened = m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        break;
    case Route::StandardOutput:
        opened = m_file.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered,
                             QFileDevice::DontCloseHandle);
        break;
    }
    if (!opened)
        fail(sink().errorString());
    m_device.open(QIODevice::WriteOnly);
}

OutputFile::Route OutputFile::routeOf(const QString &path)
{
    if (path == standardOutput)
        return Route::StandardOutput;
    return isWrittenInPlace(path) ? Route::InPlace : Route::Replace;
}

QFileDevice &OutputFile::sink()
{
    if (m_route == Route::Replace)
        return m_saveFile;
    return m_file;
}

void OutputFile::commit()
{
    const QString failure = m_device.finish();
    if (m_route != Route::Replace) {
        if (!failure.isEmpty())
            fail(failure);
        m_file.close();
        if (m_file.error() != QFileDevice::NoError)
            fail(m_file.errorString());
        return;
    }
    if (!failure.isEmpty()) {
        m_saveFile.cancelWriting();
        m_saveFile.commit();
        fail(failure);
    }
    if (!m_saveFile.commit())
        fail(m_saveFile.errorString());
}

void OutputFile::fail(const QString &reason) const
{
    if (m_route == Route::StandardOutput)
        throw CliError(QStringLiteral("cannot write to standard output: %1").arg(reason));
    throw CliError(QStringLiteral("cannot write %1: %2").arg(quoted(m_path), reason));
}

namespace {
constexpr qsizetype BlockSize = 1 << 16;
}

qint64 OutputFile::CheckedDevice::writeData(const char *data, qint64 length)
{
    if (m_failure.isEmpty()) {
        m_collected.append(data, length);
        if (!m_wholeFirst && m_collected.size() >= BlockSize)
            writeCollected();
    }
    return length;
}

void OutputFile::CheckedDevice::writeCollected()
{
    qsizetype done = 0;
    while (done < m_collected.size()) {
        const qint64 written =
            m_file.write(m_collected.constData() + done, m_collected.size() - done);
        if (written <= 0) {
            m_failure = m_file.errorString();
            break;
        }
        done += written;
    }
    m_collected.clear();
}

QString OutputFile::CheckedDevice::finish()
{
    if (m_failure.isEmpty())
        writeCollected();
    close();
    return m_failure;
}

} // namespace quorvel::cli
