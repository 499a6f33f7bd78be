#pragma once

#include "demo/demo_services.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace quorvel {
class PlotControl;
}

namespace quorvel::demo {

class ColorBox;
class NumericBox;

/*!
 * \brief The "General" tab of a demonstration window: caption, test diameter, wafer style,
 *        legend, back color, figure style and unit, the properties every control has.
 *
 * Picking a HideLegend or FigureStyle item and typing a Unit reach the control at once; the
 * others wait for handOver().
 */
class GeneralTab : public QWidget {
    Q_OBJECT
public:
    /*! \brief \a histogramWording words three labels as the histogram window does. */
    GeneralTab(PlotControl &control, const DemoServices &services, bool histogramWording,
               QWidget *parent = nullptr);

    /*! \brief Sets BackColor, PlotCaption, WaferStyle and TestDiameter, in this order. */
    void handOver(PlotControl &control) const;
    /*! \brief Shows the test diameter of a wafer the control took from its data, so that
     *         handOver keeps it; the box then accepts whole numbers up to \a waferDiameter. */
    void showWaferSize(float waferDiameter, float testDiameter);

signals:
    /*! \brief The style was switched: the control is laid out for it and wants a new plot. */
    void figureStyleSwitched();

private:
    QLineEdit *m_caption;
    NumericBox *m_testDiameter;
    QComboBox *m_waferStyle;
    QComboBox *m_hideLegend;
    ColorBox *m_backColor;
    QComboBox *m_figureStyle;
    QLineEdit *m_unit;
};

} // namespace quorvel::demo
