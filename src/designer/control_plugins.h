#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QList>

namespace quorvel {
struct PlotType;
}

namespace quorvel::designer {

/*! \brief What Qt Designer shows of one control: its class, header, picture and description,
 *         all from the library's row of the plot type. */
struct ControlEntry {
    const PlotType *type = nullptr; // a row of plotTypes(), never null
};

/*!
 * \brief One control in Qt Designer's widget box: created as a newly placed control, with
 *        the initial property values every constructed control has (InitProperties').
 */
class ControlPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    ControlPlugin(ControlEntry entry, QObject *parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override { return m_initialized; }
    void initialize(QDesignerFormEditorInterface *) override { m_initialized = true; }
    QString domXml() const override;

private:
    QString className() const; // "Plot2D"

    ControlEntry m_entry;
    bool m_initialized = false;
};

/*! \brief The nine controls, in the "Quorvel Plots" group of Qt Designer's widget box. */
class ControlCollection : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit ControlCollection(QObject *parent = nullptr);

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override { return m_plugins; }

private:
    QList<QDesignerCustomWidgetInterface *> m_plugins; // children of the collection
};

} // namespace quorvel::designer
