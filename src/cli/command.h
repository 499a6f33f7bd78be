#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorvel::cli {

/*! \brief Exit statuses of the tool. */
enum ExitStatus { ExitOk = 0, ExitBadInput = 2 };

/*! \brief Bad input: the tool prints the message on standard error and exits with status 2. */
class CliError : public std::runtime_error {
public:
    explicit CliError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

/*! \brief Names of the options several commands share, so that they are spelt alike. */
namespace option {
inline const QString output = QStringLiteral("output"); //!< -o FILE, the file written
inline const QString size = QStringLiteral("size");     //!< the picture's size in pixels
inline const QString set = QStringLiteral("set");       //!< Name=Value, a property set first
inline const QString limits = QStringLiteral("limits"); //!< LO,HI, fixed plot limits
inline const QString type = QStringLiteral("type");     //!< a control class
inline const QString figureStyle = QStringLiteral("figure-style"); //!< classic or modern
} // namespace option

/*!
 * \brief One command of the tool (`quorvel NAME ...`).
 *
 * A command declares its options and positional arguments on a parser and runs on the parsed
 * result. It writes its result to \a out only when it succeeds and raises CliError otherwise.
 */
class Command {
public:
    /*! \brief \a description is shown under the usage line of the command's help. */
    Command(QString name, QString summary, QString description)
        : m_name(std::move(name))
        , m_summary(std::move(summary))
        , m_description(std::move(description))
    {
    }
    virtual ~Command() = default;
    Command(const Command &) = delete;
    Command &operator=(const Command &) = delete;

    const QString &name() const { return m_name; }
    const QString &summary() const { return m_summary; }
    const QString &description() const { return m_description; }

    virtual void configure(QCommandLineParser &parser) const = 0;
    /*! \brief Options that take a value: their values may be negative numbers. */
    virtual QStringList valueOptions() const { return {}; }
    virtual void run(const QCommandLineParser &parser, QTextStream &out) const = 0;
    /*! \brief Runs the command and tells the exit status of a run that wrote its result but
     *         met failures on the way (a table with failed rows): ExitOk by default. */
    virtual ExitStatus runWithStatus(const QCommandLineParser &parser, QTextStream &out) const
    {
        run(parser, out);
        return ExitOk;
    }
    /*! \brief Runs the command and adds to \a notes what the user should know about the
     *         result (data it left out); the tool prints them on standard error, one line
     *         each, unless the run raises an error. runWithStatus by default. */
    virtual ExitStatus runWithNotes(const QCommandLineParser &parser, QTextStream &out,
                                    [[maybe_unused]] QStringList &notes) const
    {
        return runWithStatus(parser, out);
    }

private:
    QString m_name;
    QString m_summary;
    QString m_description;
};

/*! \brief Every command of the tool, in the order the help lists them. */
std::vector<std::unique_ptr<Command>> allCommands();

/*! \brief Runs the tool on \a arguments (program name first); returns the exit status. */
int runTool(const QStringList &arguments, QTextStream &out, QTextStream &err);

/*! \brief \a v as the tool prints numbers: nine significant digits. */
QString numberText(double v);

/*! \brief \a text as a number by the tool's one number grammar (an optional sign, digits, an
 *         optional fraction and exponent), finite; CliError naming \a what otherwise. */
double parseNumber(const QString &text, const QString &what);

/*! \brief \a text in quotes for an error line: control characters escaped, a long text cut. */
QString quoted(const QString &text);

} // namespace quorvel::cli
