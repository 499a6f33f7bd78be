/*
 * Steps a number through a closed range with two auto-repeating buttons and signals each step,
 * while setValue changes it silently.
 */
#include "plots/up_down.h"

#include <QToolButton>

#include <algorithm>

namespace quorvel {

// A maximum below the minimum is raised to it, since std::clamp requires ordered bounds.
UpDown::UpDown(int minimum, int maximum, int step, QWidget *parent)
    : QWidget(parent)
    , m_minimum(minimum)
    , m_maximum(std::max(minimum, maximum))
    , m_step(step)
    , m_value(minimum)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { stepOnce(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepOnce(false); });
}

void UpDown::setValue(int value)
{
    m_value = std::clamp(value, m_minimum, m_maximum);
}

int UpDown::stepped(int value, bool up) const
{
    // The range counts both ends: 0 to 359 spans 360, so 350 + 10 gives 0 and 0 - 10 gives 350.
    const int span = m_maximum - m_minimum + 1;
    int next = up ? value + m_step : value - m_step;
    if (next > m_maximum)
        next -= span;
    else if (next < m_minimum)
        next += span;
    // One wrap may not suffice for a large step: on 0 to 9, 0 + 25 wraps to 15 and is clamped to
    // 9.
    return std::clamp(next, m_minimum, m_maximum);
}

void UpDown::stepOnce(bool up)
{
    m_value = stepped(m_value, up);
    emit valueStepped(m_value);
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 21 splits into 10 and 11.
    m_down->setGeometry(0, half, width(), height() - half);
}

} // namespace quorvel
