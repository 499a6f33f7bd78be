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
 *        legend and back color, the properties every control has.
 *
 * Picking a HideLegend item reaches the control at once; the others wait for handOver().
 */
class GeneralTab : public QWidget {
    Q_OBJECT
public:
    /*! \brief \a histogramWording words three labels as the histogram window does. */
    GeneralTab(PlotControl &control, const DemoServices &services, bool histogramWording,
               QWidget *parent = nullptr);

    /*! \brief Sets BackColor, PlotCaption, WaferStyle and TestDiameter, in this order. */
    void handOver(PlotControl &control) const;

private:
    QLineEdit *m_caption;
    NumericBox *m_testDiameter;
    QComboBox *m_waferStyle;
    QComboBox *m_hideLegend;
    ColorBox *m_backColor;
};

} // namespace quorvel::demo
