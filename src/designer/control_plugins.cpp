#include "designer/control_plugins.h"

#include "demo/plot_icons.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/plot_control.h>

#include <QCoreApplication>

#include <exception>
#include <memory>
#include <utility>

namespace quorvel::designer {

namespace {

constexpr const char *TextContext = "quorvel::designer::ControlCollection";

QList<ControlEntry> controlEntries()
{
    // The pictures are the launcher's: its tabs run line scan, histogram, 2D colored,
    // contour, 3D colored, 2D sigma, 3D sigma, 2D value, 3D bar.
    return {
        {QStringLiteral("Plot2D"), QStringLiteral("plot2d.h"), 2,
         QT_TRANSLATE_NOOP("quorvel::designer::ControlCollection",
                           "Wafer map colored by value intervals")},
        {QStringLiteral("Plot2DS"), QStringLiteral("plot2ds.h"), 5,
         QT_TRANSLATE_NOOP("quorvel::designer::ControlCollection",
                           "Wafer map colored by the sigma range around the mean")},
        {QStringLiteral("Plot2DC"), QStringLiteral("plot2dc.h"), 3,
         QT_TRANSLATE_NOOP("quorvel::designer::ControlCollection",
                           "Contour lines of the wafer's values")},
        {QStringLiteral("Plot2DN"), QStringLiteral("plot2dn.h"), 7,
         QT_TRANSLATE_NOOP("quorvel::designer::ControlCollection",
                           "The value of every site written at its place")},
        {QStringLiteral("Plot3D"), QStringLiteral("plot3d.h"), 4,
         QT_TRANSLATE_NOOP("quorvel::designer::ControlCollection",
                           "Relief of the wafer's values, colored by value intervals")},
        {QStringLiteral("Plot3DS"), QStringLiteral("plot3ds.h"), 6,
         QT_TRANSLATE_NOOP("quorvel::designer::ControlCollection",
                           "Relief of the wafer's values, colored by the sigma range")},
        {QStringLiteral("Plot3DB"), QStringLiteral("plot3db.h"), 8,
         QT_TRANSLATE_NOOP("quorvel::designer::ControlCollection",
                           "A bar for every site, as high as its value")},
        {QStringLiteral("Histo"), QStringLiteral("histo.h"), 1,
         QT_TRANSLATE_NOOP("quorvel::designer::ControlCollection",
                           "Histogram of the values with the fitted Gauss curve")},
        {QStringLiteral("LineScan"), QStringLiteral("line_scan.h"), 0,
         QT_TRANSLATE_NOOP("quorvel::designer::ControlCollection",
                           "The values along a section through the wafer")},
    };
}

} // namespace

ControlPlugin::ControlPlugin(ControlEntry entry, QObject *parent)
    : QObject(parent)
    , m_entry(std::move(entry))
{
}

QString ControlPlugin::name() const
{
    return QStringLiteral("quorvel::") + m_entry.className;
}

QString ControlPlugin::group() const
{
    return QStringLiteral("Quorvel Plots");
}

QString ControlPlugin::toolTip() const
{
    return QCoreApplication::translate(TextContext, m_entry.description);
}

QString ControlPlugin::whatsThis() const
{
    return toolTip();
}

QString ControlPlugin::includeFile() const
{
    return QStringLiteral("QuorvelPlots/") + m_entry.headerName;
}

QIcon ControlPlugin::icon() const
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(demo::plotIcon(m_entry.iconIndex, size));
    return icon;
}

QWidget *ControlPlugin::createWidget(QWidget *parent)
{
    // Designer and QUiLoader call this: nothing may escape into them.
    try {
        // A constructed control is newly placed already; the form's properties follow.
        if (std::unique_ptr<PlotControl> control = createControl(m_entry.className, parent))
            return control.release(); // owned by parent, or by the caller without one
    } catch (const std::exception &error) {
        qWarning("Quorvel Plots: %s could not be created: %s", qPrintable(m_entry.className),
                 error.what());
    }
    return nullptr;
}

QString ControlPlugin::domXml() const
{
    QString object = m_entry.className.toLower();
    return QStringLiteral("<ui language=\"c++\" displayname=\"%1\">\n"
                          " <widget class=\"%2\" name=\"%3\"/>\n"
                          "</ui>\n")
        .arg(m_entry.className, name(), object);
}

ControlCollection::ControlCollection(QObject *parent)
    : QObject(parent)
{
    for (ControlEntry &entry : controlEntries())
        m_plugins.append(new ControlPlugin(std::move(entry), this));
}

} // namespace quorvel::designer
