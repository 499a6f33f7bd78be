/*
 * Hands the library's plot types to Qt Designer as placeable controls. ControlCollection turns
 * each row of plotTypes() into one ControlPlugin, and the plugin answers Designer's queries from
 * that row, so the table decides what the widget box offers. createWidget() builds the real
 * control through the row's own factory.
 */
#include "designer/control_plugins.h"

#include "demo/plot_icons.h"
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/plot_type.h>

#include <exception>
#include <memory>

namespace quorvel::designer {

namespace {

QList<ControlEntry> controlEntries()
{
    QList<ControlEntry> entries;
    // Taken by reference because the entry keeps the row's address; the address of a copy would
    // dangle after each pass.
    for (const PlotType &type : plotTypes())
        entries.append({&type});
    return entries;
}

} // namespace

ControlPlugin::ControlPlugin(ControlEntry entry, QObject *parent)
    : QObject(parent)
    , m_entry(entry)
{
}

QString ControlPlugin::className() const
{
    return QString::fromLatin1(m_entry.type->className);
}

QString ControlPlugin::name() const
{
    return QStringLiteral("quorvel::") + className();
}

QString ControlPlugin::group() const
{
    return QStringLiteral("Quorvel Plots");
}

QString ControlPlugin::toolTip() const
{
    return plotTypeDescription(*m_entry.type);
}

QString ControlPlugin::whatsThis() const
{
    return toolTip();
}

QString ControlPlugin::includeFile() const
{
    return QStringLiteral("QuorvelPlots/") + QString::fromLatin1(m_entry.type->headerName);
}

QIcon ControlPlugin::icon() const
{
    QIcon icon;
    // Several sizes, so that QIcon can pick a close one instead of scaling a single picture.
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(demo::plotIcon(m_entry.type->iconIndex, size));
    return icon;
}

// Returns null when the factory yields no control and also when it throws, then with a warning.
QWidget *ControlPlugin::createWidget(QWidget *parent)
{
    // Designer and QUiLoader call this: nothing may escape into them.
    try {
        // A constructed control is newly placed already; the form's properties follow.
        if (std::unique_ptr<PlotControl> control = m_entry.type->create(parent))
            return control.release(); // owned by parent, or by the caller without one
    } catch (const std::exception &error) {
        qWarning("Quorvel Plots: %s could not be created: %s", qPrintable(className()),
                 error.what());
    }
    return nullptr;
}

QString ControlPlugin::domXml() const
{
    // Plot2D gives the object name plot2d and the class quorvel::Plot2D; the class must equal
    // name(), by which Designer finds the plugin.
    QString object = className().toLower();
    return QStringLiteral("<ui language=\"c++\" displayname=\"%1\">\n"
                          " <widget class=\"%2\" name=\"%3\"/>\n"
                          "</ui>\n")
        .arg(className(), name(), object);
}

ControlCollection::ControlCollection(QObject *parent)
    : QObject(parent)
{
    for (const ControlEntry &entry : controlEntries())
        m_plugins.append(new ControlPlugin(entry, this));
}

} // namespace quorvel::designer
