#pragma once

#include "pages/relief_prop_page.h"

#include <QList>
#include <QPointer>

class QLineEdit;

namespace quorvel {

class Plot3DS;
class PlotControl;

/*!
 * \brief The "Plot3DSProp" property page of Plot3DS: sigma range, resolutions, scale, wafer
 *        rotation, grid rotation and inclination.
 *
 * Child widgets carry the object names txtSigmaRange, txtXResolution, txtYResolution,
 * txtPlotScale, txtWaferRotation, txtGridRotation and txtGridInclination.
 */
class Plot3DSProp : public ReliefPropPage {
    Q_OBJECT

public:
    explicit Plot3DSProp(QWidget *parent = nullptr);

    /*! \brief "Plot3DSProp". */
    QString caption() const override;

    /*! \brief Shows the options of the first Plot3DS among \a controls (others are ignored)
     *         and draws the preview and the symbol; the page is unchanged afterwards. */
    void selectionChanged(const QList<PlotControl *> &controls) override;

    /*! \brief Sets SigmaRange, PlotScale, GridInclination, GridRotation, WaferRotation,
     *         YResolution and XResolution of every selected Plot3DS, in this order. Raises
     *         TypeMismatchError (a box holds no number) or OverflowError (a whole number
     *         beyond 16 bits) before anything is set. */
    void applyChanges() override;

private:
    QList<QPointer<Plot3DS>> m_controls;
    QLineEdit *m_sigmaRange = nullptr;
};

} // namespace quorvel
