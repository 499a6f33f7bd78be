#pragma once

#include <QIODevice>
#include <QSaveFile>
#include <QString>

namespace quorvel::cli {

/*!
 * \brief A file the tool writes all at once or not at all.
 *
 * The content goes to a temporary file in the target's folder, which commit() checks and
 * renames over the target. Until then the target is untouched; a failed or abandoned write
 * leaves no new file and an existing file as it was.
 *
 * Encoders write through device(), which never reports a failure to them (so no encoder
 * prints its own error or stops half-way); the first failure is kept and commit() raises it.
 * The device collects small writes into blocks and checks that each block is written whole
 * (a full disk or the file size limit may take only part of it).
 */
class OutputFile {
public:
    /*! \brief Opens the temporary file for \a path; raises CliError when it cannot. */
    explicit OutputFile(const QString &path);
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    /*! \brief The device the content is written to. */
    QIODevice &device() { return m_device; }

    /*! \brief Flushes, checks and renames the file over the target; raises CliError naming
     *         the target when any write, the flush or the rename failed. */
    void commit();

private:
    /*! \brief Passes writes on to the save file in blocks and remembers the first failure. */
    class CheckedDevice : public QIODevice {
    public:
        explicit CheckedDevice(QSaveFile &file)
            : m_file(file)
        {
        }
        bool isSequential() const override { return true; }
        /*! \brief Writes what is collected; the first failure, empty when none. */
        QString finish();

    protected:
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *data, qint64 length) override;

    private:
        void writeCollected();

        QSaveFile &m_file;
        QByteArray m_collected;
        QString m_failure;
    };

    [[noreturn]] void fail(const QString &reason) const;

    QString m_path;
    QSaveFile m_file;
    CheckedDevice m_device{m_file};
};

} // namespace quorvel::cli
