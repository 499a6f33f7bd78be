#include "cli/output_file.h"

#include "cli/command.h"

#include <QFileInfo>

namespace quorvel::cli {

OutputFile::OutputFile(const QString &path)
    : m_path(path)
    , m_file(path)
{
    if (QFileInfo(path).isDir())
        fail(QStringLiteral("it is a folder"));
    // Unbuffered: the device's blocks reach the file as they are, and a short write shows.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(m_file.errorString());
    m_device.open(QIODevice::WriteOnly);
}

void OutputFile::commit()
{
    const QString failure = m_device.finish();
    if (!failure.isEmpty()) {
        m_file.cancelWriting();
        m_file.commit();
        fail(failure);
    }
    if (!m_file.commit())
        fail(m_file.errorString());
}

void OutputFile::fail(const QString &reason) const
{
    throw CliError(QStringLiteral("cannot write %1: %2").arg(quoted(m_path), reason));
}

namespace {
constexpr qsizetype BlockSize = 1 << 16;
}

qint64 OutputFile::CheckedDevice::writeData(const char *data, qint64 length)
{
    if (m_failure.isEmpty()) {
        m_collected.append(data, length);
        if (m_collected.size() >= BlockSize)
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
