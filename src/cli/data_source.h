#pragma once

#include "cli/command.h"
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace quorvel {
class PlotControl;
}

namespace quorvel::cli {

/*!
 * \brief The DATA argument and the options that go with it: where the sites come from and
 *        the geometry set before the load.
 */
class DataSource {
public:
    /*! \brief Declares DATA, --sites and, with \a geometry, --wafer-diameter and
     *         --test-diameter on \a parser. */
    static void configure(QCommandLineParser &parser, bool geometry = true);

    /*! \brief Declares the options of configure() without DATA, for a command that names its
     *         data arguments itself. */
    static void configureOptions(QCommandLineParser &parser, bool geometry = true);

    /*! \brief The options that take a value. */
    static QStringList valueOptions();

    /*! \brief Help text describing DATA and its formats. */
    static QString formatsHelp();

    /*! \brief Reads DATA (positional argument \a dataIndex) and the options from \a parser;
     *         raises CliError on bad values. */
    static DataSource fromParser(const QCommandLineParser &parser, qsizetype dataIndex = 0,
                                 bool geometry = true);

    /*! \brief Loads the sites into a data set set up as a newly placed control has it, through
     *         the control's loading sequence. Raises CliError on bad input. */
    wafer load() const;

    /*! \brief Loads the sites into \a control through its data methods, as a host does;
     *         raises CliError with the reason when the control's data set rejects them. */
    void loadInto(PlotControl &control) const;

private:
    bool isBinary() const;
    SiteArrays arrays() const;
    /*! \brief Raises CliError unless DATA is a readable binary file of --sites finite
     *         singles. */
    void checkBinary() const;
    void loadBinary(wafer &data) const;

    QString m_data;
    int m_sites = 0; // 0: not given
    float m_waferDiameter = 200.0f;
    float m_testDiameter = 194.0f;
};

/*! \brief A command that works on DATA: it takes DATA and the options that go with it. */
class DataCommand : public Command {
public:
    using Command::Command;

    void configure(QCommandLineParser &parser) const override { DataSource::configure(parser); }
    QStringList valueOptions() const override { return DataSource::valueOptions(); }
};

} // namespace quorvel::cli
