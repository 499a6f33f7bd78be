#pragma once

#include "demo/demo_services.h"
#include <QuorvelPlots/colors.h>

#include <QWidget>

namespace quorvel::demo {

/*!
 * \brief A box showing one color; a click opens the color dialog preset with it, and a chosen
 *        color becomes the box's color and is announced. A cancelled dialog changes nothing.
 */
class ColorBox : public QWidget {
    Q_OBJECT
public:
    ColorBox(Color color, DemoServices::ColorChooser chooser, QWidget *parent = nullptr);

    /*! \brief The color shown, as the controls take it (0x00BBGGRR, or a system color). */
    Color color() const { return m_color; }
    void setColor(Color color);

signals:
    /*! \brief The user chose \a color in the dialog. */
    void colorChosen(quorvel::Color color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Color m_color;
    DemoServices::ColorChooser m_chooser;
};

/*! \brief The pointer shown over the color boxes: a small brush. */
QCursor colorBoxPointer();

} // namespace quorvel::demo
