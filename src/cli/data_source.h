#pragma once

#include "cli/command.h"
#include "cli/geometry_options.h"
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
 *        the wafer they are loaded onto (GeometryOptions).
 */
class DataSource {
public:
    /*! \brief Declares DATA and the geometry options on \a parser. */
    static void configure(QCommandLineParser &parser);

    /*! \brief Declares the geometry options without DATA, for a command that names its data
     *         arguments itself. */
    static void configureOptions(QCommandLineParser &parser);

    /*! \brief The options that take a value. */
    static QStringList valueOptions();

    /*! \brief Help text describing DATA and its formats. */
    static QString formatsHelp();

    /*! \brief Reads DATA (positional argument \a dataIndex) and the options from \a parser;
     *         raises CliError on bad values. */
    static DataSource fromParser(const QCommandLineParser &parser, qsizetype dataIndex = 0);
    /*! \brief DATA \a data (given by an option rather than as an argument) with the options
     *         of \a parser; raises CliError on bad values. */
    static DataSource fromParser(const QCommandLineParser &parser, const QString &data);

    /*! \brief The DATA argument as given. */
    const QString &name() const { return m_data; }

    /*! \brief The sites of DATA; raises CliError when they cannot be read. */
    SiteArrays read() const;

    /*! \brief The wafer to load \a sites onto: the options' geometry, the rest from the
     *         sites. */
    Geometry geometryFor(const SiteArrays &sites) const { return m_options.geometryFor(sites); }

    /*! \brief One wafer for several sets of sites of the same options (a lot). */
    Geometry geometryFor(std::span<const WaferSize> sizes) const
    {
        return m_options.geometryFor(sizes);
    }

    /*! \brief Loads \a sites into a data set set up with \a geometry, through the controls'
     *         loading sequence. Raises CliError on bad input. */
    wafer load(const SiteArrays &sites, const Geometry &geometry) const;

    /*! \brief Reads DATA and loads it onto the wafer geometryFor() gives it. */
    wafer load() const;

    /*! \brief Loads \a sites (read from DATA) into \a control, set up with \a geometry, through
     *         its data methods, as a host does; raises CliError with the reason when the
     *         control's data set rejects them. */
    void loadInto(PlotControl &control, const SiteArrays &sites, const Geometry &geometry) const;

private:
    bool isBinary() const;
    /*! \brief The sites of the binary data file; raises CliError unless DATA is a readable
     *         binary file of --sites finite singles. */
    SiteArrays readBinary() const;

    QString m_data;
    GeometryOptions m_options;
};

/*! \brief A command that works on DATA: it takes DATA and the options that go with it. */
class DataCommand : public Command {
public:
    using Command::Command;

    void configure(QCommandLineParser &parser) const override { DataSource::configure(parser); }
    QStringList valueOptions() const override { return DataSource::valueOptions(); }
};

} // namespace quorvel::cli
