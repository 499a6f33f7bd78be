#pragma once

#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

namespace quorvel::cli {

/*! \brief Whether \a path names an existing target that is neither a regular file nor a
 *         folder (a device, a named pipe, or a link to one): one written in place. */
bool isWrittenInPlace(const QString &path);

/*!
 * \brief A file the tool writes all at once or not at all.
 *
 * A regular file (or a new one) gets the content in a temporary file in its folder, which
 * commit() checks and renames over it; a link to a file keeps the link and the file it names
 * is replaced. Until then the target is untouched; a failed or abandoned write leaves no new
 * file and an existing file as it was.
 *
 * A target that is not a regular file (a device, a named pipe) is never renamed over, and
 * "-" stands for standard output: the whole content is collected in memory and commit()
 * writes it there, so a run that fails before the end writes nothing to it.
 *
 * Encoders write through device(), which never reports a failure to them (so no encoder
 * prints its own error or stops half-way); the first failure is kept and commit() raises it.
 * The device collects small writes into blocks and checks that each block is written whole
 * (a full disk, the file size limit or a closed pipe may take only part of it).
 */
class OutputFile {
public:
    /*! \brief Opens the temporary file for \a path, or the target itself where it is written
     *         in place; raises CliError when it cannot. */
    explicit OutputFile(const QString &path);
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    /*! \brief The device the content is written to. */
    QIODevice &device() { return m_device; }

    /*! \brief Writes what is left, checks it and renames the temporary file over the target;
     *         raises CliError naming the target when any write, the flush or the rename
     *         failed. */
    void commit();

private:
    /*! \brief How the content reaches the target. */
    enum class Route {
        Replace,       //!< a temporary file renamed over the target
        InPlace,       //!< the target itself, opened and written once the content is complete
        StandardOutput //!< file descriptor 1, once the content is complete
    };

    /*! \brief Passes writes on to a file in blocks and remembers the first failure. */
    class CheckedDevice : public QIODevice {
    public:
        /*! \brief With \a wholeFirst, nothing reaches \a file before finish(). */
        CheckedDevice(QFileDevice &file, bool wholeFirst)
            : m_file(file)
            , m_wholeFirst(wholeFirst)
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

        QFileDevice &m_file;
        bool m_wholeFirst;
        QByteArray m_collected;
        QString m_failure;
    };

    static Route routeOf(const QString &path);
    QFileDevice &sink();
    [[noreturn]] void fail(const QString &reason) const;

    QString m_path;
    Route m_route;
    QSaveFile m_saveFile; // Route::Replace
    QFile m_file;         // Route::InPlace and Route::StandardOutput
    CheckedDevice m_device;
};

} // namespace quorvel::cli
