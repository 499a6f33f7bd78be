#pragma once

#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer_size.h>

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace quorvel {
class PlotControl;
class wafer;
} // namespace quorvel

namespace quorvel::cli {

/*! \brief The wafer a command loads its sites onto: its size and edge marker. */
struct Geometry {
    WaferSize size;
    std::optional<bool> flat; //!< the edge marker; unset leaves the target's own
    bool fromData = true;     //!< whether the size came from the sites
};

/*!
 * \brief The options every command that reads DATA shares: --wafer-diameter,
 *        --test-diameter, --wafer-style and --sites, the geometry a data file does not say.
 *
 * A diameter left out is taken from the sites (waferSizeFor): the smallest standard wafer
 * that holds them, and its test diameter.
 */
class GeometryOptions {
public:
    /*! \brief Declares the four options on \a parser. */
    static void configure(QCommandLineParser &parser);
    /*! \brief The options configure() declares (all take a value). */
    static QStringList valueOptions();
    /*! \brief Reads and checks the options; raises CliError on a bad value. */
    static GeometryOptions fromParser(const QCommandLineParser &parser);

    /*! \brief The site count --sites gives a binary data file; 0 when not given. */
    int siteCount() const { return m_sites; }

    /*! \brief The geometry for \a sites: what the options give, the rest from the sites. */
    Geometry geometryFor(const SiteArrays &sites) const;
    /*! \brief One geometry for several sets of sites, each sized by waferSizeFor: the
     *         largest wafer any of them needs, unless the options give it. */
    Geometry geometryFor(std::span<const WaferSize> sizes) const;

    /*! \brief Sets \a data up with \a geometry, as a newly placed control has it otherwise
     *         (a flat unless --wafer-style says). */
    static void apply(const Geometry &geometry, wafer &data);
    /*! \brief Sets \a geometry on \a control through its properties, wafer diameter first. */
    static void apply(const Geometry &geometry, PlotControl &control);

private:
    Geometry completed(WaferSize fromData) const;

    std::optional<float> m_waferDiameter;
    std::optional<float> m_testDiameter;
    std::optional<bool> m_flat;
    int m_sites = 0;
};

/*! \brief The wafer size of \a sites by their own extent (waferSizeFor). */
WaferSize waferSizeOf(const SiteArrays &sites);

/*! \brief \a v as the tool prints a diameter: the fewest digits that give the single back. */
QString diameterText(float v);

/*! \brief A note for sites of \a data that lie outside its wafer (they count in the
 *         statistics but no plot draws them); empty when there are none. \a name names the
 *         data. */
QString outsideWaferNote(const wafer &data, const QString &name);

/*! \brief What mends a load that the wafer made fail: the options that give \a sites' own
 *         size; empty when \a geometry came from the sites. */
QString geometryAdvice(const Geometry &geometry, const SiteArrays &sites);

} // namespace quorvel::cli
