#pragma once

#include <QuorvelPlots/property_page.h>

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace quorvel {

class CaptionGroupBox;
class HostServices;
class PictureArea;
class PlotControl;
class wafer;

/*!
 * \brief The "Wafer Size" property page every plot control shares: wafer and test diameter,
 *        the wafer style with a preview of its symbol, and whether the legend is hidden.
 *
 * Child widgets carry the object names txtWaferDiameter, txtTestDiameter, nfbox (style),
 * FNLabel (the preview's frame), FNPic (the preview), showLeg and chkHideLegend.
 */
class WaferInfoProp : public QWidget, public PropertyPage {
    Q_OBJECT

public:
    /*! \brief A page with "Notch" selected; \a host shows its input error message. */
    explicit WaferInfoProp(HostServices &host, QWidget *parent = nullptr);
    ~WaferInfoProp() override;

    /*! \brief "Wafer Size". */
    QString caption() const override;

    /*! \brief Shows the diameters, style and legend flag of the first of \a controls; the page
     *         is unchanged afterwards. */
    void selectionChanged(const QList<PlotControl *> &controls) override;

    /*!
     * \brief Writes diameters, style and legend flag into every selected control.
     *
     * A test diameter above the wafer diameter is refused with a message, and the controls get
     * 200 and 195 mm instead (the boxes keep the refused texts). Raises TypeMismatchError,
     * before anything is set, when a diameter box holds no number (empty, or a lone "-").
     */
    void applyChanges() override;

private:
    void filterDiameter(QLineEdit &box, const QString &resetText);
    void onStylePicked();
    void showStyleSymbol();
    bool flatSelected() const;

    HostServices &m_host;
    QList<QPointer<PlotControl>> m_controls;
    std::unique_ptr<wafer> m_preview; // the data set the symbol is drawn from, made on first use

    // Children, owned by this page.
    QLineEdit *m_waferDiameter = nullptr;
    QLineEdit *m_testDiameter = nullptr;
    QComboBox *m_style = nullptr;
    CaptionGroupBox *m_fnLabel = nullptr;
    PictureArea *m_fnPic = nullptr;
    QCheckBox *m_showLeg = nullptr;
    QCheckBox *m_hideLegend = nullptr;
};

} // namespace quorvel
