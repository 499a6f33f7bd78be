#pragma once

#include <QuorvelPlots/property_page.h>

#include <QList>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace quorvel {

class Plot2DS;
class PlotControl;

/*!
 * \brief The "Plot2DSProp" property page of Plot2DS: sigma range, resolution and whether
 *        sites are marked.
 *
 * Child widgets carry the object names txtSigmaRange, txtResolution and chkShowSites.
 */
class Plot2DSProp : public QWidget, public PropertyPage {
    Q_OBJECT

public:
    explicit Plot2DSProp(QWidget *parent = nullptr);

    /*! \brief "Plot2DSProp". */
    QString caption() const override;

    /*! \brief Shows SigmaRange, Resolution and ShowSites of the first Plot2DS among
     *         \a controls (others are ignored); the page is unchanged afterwards. */
    void selectionChanged(const QList<PlotControl *> &controls) override;

    /*! \brief Sets SigmaRange, then ShowSites, then Resolution of every selected Plot2DS.
     *         Raises TypeMismatchError, before anything is set, when a box holds no number
     *         (empty, or a lone "-"). */
    void applyChanges() override;

private:
    void filterNumber(QLineEdit &box, const QString &resetText);

    QList<QPointer<Plot2DS>> m_controls;
    QLineEdit *m_sigmaRange = nullptr;
    QLineEdit *m_resolution = nullptr;
    QCheckBox *m_showSites = nullptr;
};

} // namespace quorvel
