#pragma once

#include "cli/geometry_options.h"
#include "cli/output_format.h"
#include <QuorvelPlots/figure_style.h>

#include <QCommandLineParser>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace quorvel {
class PlotControl;
}

namespace quorvel::cli {

class CliHost;

/*! \brief The plot limits of --limits: two singles, the lower below the upper. */
struct PlotLimits {
    float lower = 0.0f;
    float upper = 0.0f;
};

/*! \brief --size WIDTHxHEIGHT in pixels, each 1 to 16384; raises CliError otherwise. */
QSize parseSize(const QString &text);

/*! \brief --limits LO,HI as two singles, LO below HI; raises CliError otherwise. */
PlotLimits parseLimits(const QString &text);

/*! \brief Raises CliError when both --limits and a --set of ColorLimits are among \a parser's
 *         options: either gives the colors' limits, and one would silently lose. */
void checkOneLimitsOption(const QCommandLineParser &parser);

/*! \brief Whether --limits \a text is two numbers, which need no data to resolve. */
bool limitsAreFixed(const QString &text);

/*!
 * \brief --limits \a text for sites of \a values with their \a mean and sample \a sigma: two
 *        numbers as parseLimits reads them, or either side a percentile ("p1", "p99"), "mean",
 *        "mean-3s" or "mean+2.5s"; raises CliError saying what is accepted, or when the limits
 *        resolve to a lower one not below the upper one or beyond single precision.
 */
PlotLimits resolveLimits(const QString &text, std::span<const float> values, double mean,
                         double sigma);

/*! \brief A control of class \a type (case does not matter); raises CliError naming the
 *         classes when there is none. */
std::unique_ptr<PlotControl> controlOfType(const QString &type);

/*!
 * \brief The options of a command that saves one plot control as a picture (-o OUT, --format,
 *        --size, --set, --limits, --area) and the sequence that applies them: set up, load,
 *        plot, save.
 */
class RenderOptions {
public:
    /*! \brief Loads the data into a control set up by save(); \a host holds what the control
     *         showed. Raises CliError when the data cannot be loaded. */
    using Loader = std::function<void(PlotControl &control, CliHost &host)>;

    /*! \brief Declares -o, --format, --size, --set, --limits, --area and --figure-style on
     *         \a parser. */
    static void configure(QCommandLineParser &parser);

    /*! \brief The options configure() declares that take a value. */
    static QStringList valueOptions();

    /*! \brief Reads and checks -o, --format, --quality, --area (figure, control or plot;
     *         figure by default) and --size; --limits is checked when applied. */
    static RenderOptions fromParser(const QCommandLineParser &parser);

    /*!
     * \brief Opens the output, sets \a control up (a host that never opens a window, --size,
     *        \a geometry, each --set in order, so that a --set of a diameter wins), loads the data
     * with \a load, applies --limits, plots and writes the picture. A message the control shows on
     * the way ends the run: raises CliError, and the output is left as it was.
     */
    void save(PlotControl &control, const Geometry &geometry, const Loader &load) const;

    /*! \brief The color map a modern figure takes unless a --set names one (diff: the
     *         diverging map, centred on 0). */
    void setModernColorMap(const QString &name) { m_modernColorMap = name; }

private:
    OutputTarget m_output;
    OutputOptions m_writing;
    std::optional<QSize> m_size;
    QStringList m_settings;
    std::optional<QString> m_limits;
    std::optional<FigureStyle> m_figureStyle;
    QString m_modernColorMap;
};

/*! \brief --figure-style classic or modern (case does not matter); raises CliError otherwise. */
FigureStyle parseFigureStyle(const QString &text);

/*! \brief The --figure-style option, for the commands that draw figures. */
QCommandLineOption figureStyleOption();

} // namespace quorvel::cli
