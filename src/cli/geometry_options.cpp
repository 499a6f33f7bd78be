/*
 * Reads the wafer options from the command line, completes them with sizes taken from the sites,
 * and applies the result to a data set or a control. An option that was not given stays unset
 * instead of getting a default at once, so later steps can tell a user's choice from a derived
 * value. Both geometryFor overloads end in completed, which merges the two and refuses sites that
 * no standard wafer holds. The last functions word the notes and advice for sites that do not fit
 * the chosen wafer.
 */
#include "cli/geometry_options.h"

#include "cli/command.h"
#include "model/number_text.h"
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>

namespace quorvel::cli {

namespace {

const QString waferDiameterOption = QStringLiteral("wafer-diameter");
const QString testDiameterOption = QStringLiteral("test-diameter");
const QString waferStyleOption = QStringLiteral("wafer-style");
const QString sitesOption = QStringLiteral("sites");

// The edge marker of a data set: 0.98 of the radius for a flat, none for a notch.
constexpr float FlatRatio = 0.98f;
constexpr float NotchRatio = 1.0f;

std::optional<float> diameterOption(const QCommandLineParser &parser, const QString &option)
{
    if (!parser.isSet(option))
        return std::nullopt;
    const double value = parseNumber(parser.value(option), QStringLiteral("--") + option);
    // Written as a negated range test, so a value that compares false with everything would be
    // refused too.
    if (!(value > 0.0 && value <= 1e6))
        throw CliError(QStringLiteral("--%1 must be a diameter in mm above 0 and at most 1e6, "
                                      "not %2")
                           .arg(option, quoted(parser.value(option))));
    return static_cast<float>(value);
}

// Has three outcomes: true for flat, false for notch, and empty when the option is absent, which
// leaves the choice to whatever the geometry is applied to. Case and surrounding blanks do not
// matter, but the error quotes the text as typed.
std::optional<bool> styleOption(const QCommandLineParser &parser)
{
    if (!parser.isSet(waferStyleOption))
        return std::nullopt;
    const QString style = parser.value(waferStyleOption).trimmed().toLower();
    if (style == QLatin1String("flat"))
        return true;
    if (style == QLatin1String("notch"))
        return false;
    throw CliError(QStringLiteral("--wafer-style is flat or notch, not %1")
                       .arg(quoted(parser.value(waferStyleOption))));
}

// Returns 0 when the option is absent; a given value is at least 1, so callers can test for 0.
int sitesOf(const QCommandLineParser &parser)
{
    if (!parser.isSet(sitesOption))
        return 0;
    const std::optional<std::int64_t> sites =
        parseWholeNumber(parser.value(sitesOption).toStdString());
    // The limit is spelt out in the message, so a change of wafer::MaxSites must be made there as
    // well.
    if (!sites || *sites < 1 || *sites > wafer::MaxSites)
        throw CliError(QStringLiteral("--sites must be a whole number from 1 to 32767, not %1")
                           .arg(quoted(parser.value(sitesOption))));
    return static_cast<int>(*sites);
}

} // namespace

void GeometryOptions::configure(QCommandLineParser &parser)
{
    parser.addOptions({
        {waferDiameterOption,
         QStringLiteral("Wafer diameter in mm (default: the smallest standard wafer that holds "
                        "the sites)."),
         QStringLiteral("D")},
        {testDiameterOption,
         QStringLiteral("Test diameter in mm (default: the wafer diameter less 3 mm on each "
                        "side, or the sites' span where that is larger)."),
         QStringLiteral("T")},
        {waferStyleOption,
         QStringLiteral("The wafer's edge marker: flat or notch (default: a control's own, "
                        "notch; the maps of lot: flat)."),
         QStringLiteral("STYLE")},
        {sitesOption, QStringLiteral("Number of sites in a binary data file (required for it)."),
         QStringLiteral("N")},
    });
}

QStringList GeometryOptions::valueOptions()
{
    // All the options declared in configure take a value, so a new one of that kind belongs in
    // both lists.
    return {waferDiameterOption, testDiameterOption, waferStyleOption, sitesOption};
}

GeometryOptions GeometryOptions::fromParser(const QCommandLineParser &parser)
{
    GeometryOptions options;
    options.m_waferDiameter = diameterOption(parser, waferDiameterOption);
    options.m_testDiameter = diameterOption(parser, testDiameterOption);
    options.m_flat = styleOption(parser);
    options.m_sites = sitesOf(parser);
    return options;
}

Geometry GeometryOptions::geometryFor(const SiteArrays &sites) const
{
    return completed(waferSizeOf(sites));
}

Geometry GeometryOptions::geometryFor(std::span<const WaferSize> sizes) const
{
    return completed(commonWaferSize(sizes));
}

// A given wafer diameter lifts the size check; a test diameter alone does not. The span is
// measured across the wafer, so the message halves it: a span of 200000 is reported as reaching
// 100000 mm from the centre.
Geometry GeometryOptions::completed(WaferSize fromData) const
{
    // Sites beyond the largest wafer are most likely in other units (micrometres); a wafer of
    // their own size would hide that.
    if (!fromData.standard && !m_waferDiameter)
        throw CliError(QStringLiteral("the sites reach %1 mm from the centre, beyond the largest "
                                      "standard wafer (%2 mm); are the coordinates in mm? "
                                      "--wafer-diameter loads them on a wafer of that size")
                           .arg(numberText(fromData.siteSpan / 2.0),
                                diameterText(standardWaferDiameters().back())));
    // The last member tells geometryAdvice that both diameters came from the sites. The wafer
    // style has no influence on it.
    return {withGivenDiameters(fromData, m_waferDiameter, m_testDiameter), m_flat,
            !m_waferDiameter && !m_testDiameter};
}

void GeometryOptions::apply(const Geometry &geometry, wafer &data)
{
    data.WafDiam = geometry.size.waferDiameter;
    data.WaferOrigRad = geometry.size.waferDiameter / 2.0f;
    data.test_diam = geometry.size.testDiameter;
    // An unset style counts as flat here, whereas the control overload leaves the control's own
    // style alone. On a 300 mm wafer the radius is 150 mm, which puts a flat at 147 mm.
    data.flat_ratio = geometry.flat.value_or(true) ? FlatRatio : NotchRatio;
}

void GeometryOptions::apply(const Geometry &geometry, PlotControl &control)
{
    // The wafer diameter empties the data set, so it comes first, as a host sets it.
    control.setWaferDiameter(geometry.size.waferDiameter);
    control.setTestDiameter(geometry.size.testDiameter);
    if (geometry.flat)
        control.setWaferStyle(*geometry.flat ? Flat : Notch);
}

WaferSize waferSizeOf(const SiteArrays &sites)
{
    return waferSizeFor(sites.x.values(), sites.y.values());
}

QString diameterText(float v)
{
    return QString::fromStdString(singleText(v));
}

QString outsideWaferNote(const wafer &data, const QString &name)
{
    // Sites are numbered from 1. The counter is wider than the 16-bit index GetGridValue takes,
    // because with 32767 sites a 16-bit counter could not step past the last one and end the loop.
    const std::int32_t n = toInt32(data.GetNop());
    const double radius = double{data.WafDiam} / 2.0;
    std::int32_t outside = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        data.GetGridValue(static_cast<std::int16_t>(i), x, y);
        // Squares are compared in double to avoid a square root and single-precision rounding. A
        // site exactly on the edge is inside: on a 300 mm wafer (150, 0) gives 22500, not above
        // 22500, while (120, 91) gives 22681 and is counted.
        if (double{x} * x + double{y} * y > radius * radius)
            ++outside;
    }
    if (outside == 0)
        return {};
    return QStringLiteral("%1: %2 of the %3 sites %4 outside the %5 mm wafer; they count in "
                          "the statistics but no plot draws them")
        .arg(name)
        .arg(outside)
        .arg(n)
        .arg(outside == 1 ? QStringLiteral("lies") : QStringLiteral("lie"),
             diameterText(data.WafDiam));
}

// The result is appended to an error message, hence the leading semicolon and the empty string
// when there is nothing to suggest. Diameters taken from the sites need no advice. If 200 mm was
// given and the sites need 300 mm, the text proposes 300.
QString geometryAdvice(const Geometry &geometry, const SiteArrays &sites)
{
    if (geometry.fromData)
        return {};
    const WaferSize own = waferSizeOf(sites);
    if (own.waferDiameter <= geometry.size.waferDiameter)
        return {}; // the wafer given holds the sites: something else failed
    return QStringLiteral("; give --wafer-diameter %1 --test-diameter %2, or leave both out to "
                          "take them from the sites")
        .arg(diameterText(own.waferDiameter), diameterText(own.testDiameter));
}

} // namespace quorvel::cli
