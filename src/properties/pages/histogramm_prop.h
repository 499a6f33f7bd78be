#pragma once

#include <QuorvelPlots/property_page.h>

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>

class QLineEdit;
class QRadioButton;

namespace quorvel {

class Histo;
class PlotControl;

/*! \brief A small picture of a histogram whose bars grow from the edge \a plotType names
 *         (1 bottom, 2 top, 3 left, 4 right), \a size pixels large. */
QPixmap histogramOrientationPicture(qint16 plotType, QSize size);

/*!
 * \brief The "HistogrammProp" property page of Histo: the number of classes and the
 *        orientation of the bars, each orientation with a small picture of it.
 *
 * Child widgets carry the object names txtResolution and optPlot1 .. optPlot4 ("Bottom",
 * "Top", "Left", "Right"). The resolution box takes numbers without exponent; any other text
 * becomes "0.01".
 */
class HistogrammProp : public QWidget, public PropertyPage {
    Q_OBJECT

public:
    explicit HistogrammProp(QWidget *parent = nullptr);

    /*! \brief "HistogrammProp". */
    QString caption() const override;

    /*! \brief Shows the number of classes and the orientation of the first Histo among
     *         \a controls; selecting its orientation counts as a click on it. */
    void selectionChanged(const QList<PlotControl *> &controls) override;

    /*! \brief Sets Resolution of the first selected Histo to the box's number, then PlotType
     *         to the orientation clicked, if any. Raises TypeMismatchError for a box that holds
     *         no number before anything is set. */
    void applyChanges() override;

    /*! \brief The orientation last clicked, 1 .. 4, or 0 when none was. */
    qint16 chosenPlotType() const { return m_plotType; }

    QLineEdit &resolutionBox() const { return *m_txtResolution; }
    QRadioButton &plotTypeOption(int plotType) const;

private:
    void choosePlotType(qint16 plotType);
    void filterResolution();

    QPointer<Histo> m_control;
    qint16 m_plotType = 0;
    QLineEdit *m_txtResolution = nullptr;
    std::array<QRadioButton *, 4> m_optPlot{};
};

} // namespace quorvel
