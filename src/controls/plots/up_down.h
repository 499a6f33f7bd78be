#pragma once

#include <QWidget>

class QToolButton;

namespace quorvel {

/*!
 * \brief A pair of arrow buttons that step a whole number through a range, tied to a text
 *        box beside it by its owner: "up" adds the step, "down" subtracts it, and a value
 *        stepped past either end wraps around to the other (350 + 10 is 0 on 0 .. 359).
 */
class UpDown : public QWidget {
    Q_OBJECT

public:
    UpDown(int minimum, int maximum, int step, QWidget *parent = nullptr);

    int value() const { return m_value; }
    /*! \brief Sets the value, clamped to the range, without emitting stepped(). */
    void setValue(int value);
    int step() const { return m_step; }

    /*! \brief \a value stepped once up (\a up) or down, wrapping at the ends. */
    int stepped(int value, bool up) const;

    QToolButton &upButton() const { return *m_up; }
    QToolButton &downButton() const { return *m_down; }

signals:
    /*! \brief An arrow button stepped the value to \a value. */
    void valueStepped(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void stepOnce(bool up);

    int m_minimum;
    int m_maximum;
    int m_step;
    int m_value;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
};

} // namespace quorvel
