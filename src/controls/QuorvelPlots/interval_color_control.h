#pragma once

#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/quorvel_export.h>

/*!
 * \file interval_color_control.h
 * \brief IntervalColorControl, the base of the controls colored by ten value intervals.
 */

namespace quorvel {

/*!
 * \brief A plot control colored by the ten value intervals of the data set: the properties
 *        IntervalColor0 .. IntervalColor9 read and write col1 .. col10 and persist under the
 *        keys prefix + "InterCol0" .. "InterCol9".
 */
class QUORVEL_EXPORT IntervalColorControl : public MapPlotControl {
    Q_OBJECT
    /*! \brief Color of interval 1, the highest (col1). */
    Q_PROPERTY(quint32 IntervalColor0 READ IntervalColor0 WRITE setIntervalColor0 NOTIFY
                   IntervalColor0Changed)
    /*! \brief Color of interval 2 (col2). */
    Q_PROPERTY(quint32 IntervalColor1 READ IntervalColor1 WRITE setIntervalColor1 NOTIFY
                   IntervalColor1Changed)
    /*! \brief Color of interval 3 (col3). */
    Q_PROPERTY(quint32 IntervalColor2 READ IntervalColor2 WRITE setIntervalColor2 NOTIFY
                   IntervalColor2Changed)
    /*! \brief Color of interval 4 (col4). */
    Q_PROPERTY(quint32 IntervalColor3 READ IntervalColor3 WRITE setIntervalColor3 NOTIFY
                   IntervalColor3Changed)
    /*! \brief Color of interval 5 (col5). */
    Q_PROPERTY(quint32 IntervalColor4 READ IntervalColor4 WRITE setIntervalColor4 NOTIFY
                   IntervalColor4Changed)
    /*! \brief Color of interval 6 (col6). */
    Q_PROPERTY(quint32 IntervalColor5 READ IntervalColor5 WRITE setIntervalColor5 NOTIFY
                   IntervalColor5Changed)
    /*! \brief Color of interval 7 (col7). */
    Q_PROPERTY(quint32 IntervalColor6 READ IntervalColor6 WRITE setIntervalColor6 NOTIFY
                   IntervalColor6Changed)
    /*! \brief Color of interval 8 (col8). */
    Q_PROPERTY(quint32 IntervalColor7 READ IntervalColor7 WRITE setIntervalColor7 NOTIFY
                   IntervalColor7Changed)
    /*! \brief Color of interval 9 (col9). */
    Q_PROPERTY(quint32 IntervalColor8 READ IntervalColor8 WRITE setIntervalColor8 NOTIFY
                   IntervalColor8Changed)
    /*! \brief Color of interval 10, the lowest (col10). */
    Q_PROPERTY(quint32 IntervalColor9 READ IntervalColor9 WRITE setIntervalColor9 NOTIFY
                   IntervalColor9Changed)
    /*! \brief The 10 interval colors, IntervalColor0 first, as colors. */
    Q_PROPERTY(QList<QColor> intervalColors READ intervalColors WRITE setIntervalColors NOTIFY
                   intervalColorsChanged)

public:
    /*! \brief The color of interval \a index + 1 (IntervalColor0 is the highest interval),
     *         read back rounded to a 32-bit value; SubscriptError outside 0 .. 9. */
    quint32 IntervalColor(int index) const;
    /*! \brief Sets the color of interval \a index + 1 (0 .. 9) and makes the plot stale;
     *         SubscriptError for another index. */
    void setIntervalColor(int index, quint32 color);
    /*! \brief The ten interval colors, IntervalColor0 first; system colors resolved through
     *         the palette. */
    QList<QColor> intervalColors() const;
    /*! \brief Sets IntervalColor0 .. from \a colors, as many as it holds; more than ten
     *         raise InvalidArgumentError and change nothing. */
    void setIntervalColors(const QList<QColor> &colors);

    /*! \brief Color of interval 1, the highest: IntervalColor(0). */
    quint32 IntervalColor0() const { return IntervalColor(0); }
    /*! \brief Color of interval 2: IntervalColor(1). */
    quint32 IntervalColor1() const { return IntervalColor(1); }
    /*! \brief Color of interval 3: IntervalColor(2). */
    quint32 IntervalColor2() const { return IntervalColor(2); }
    /*! \brief Color of interval 4: IntervalColor(3). */
    quint32 IntervalColor3() const { return IntervalColor(3); }
    /*! \brief Color of interval 5: IntervalColor(4). */
    quint32 IntervalColor4() const { return IntervalColor(4); }
    /*! \brief Color of interval 6: IntervalColor(5). */
    quint32 IntervalColor5() const { return IntervalColor(5); }
    /*! \brief Color of interval 7: IntervalColor(6). */
    quint32 IntervalColor6() const { return IntervalColor(6); }
    /*! \brief Color of interval 8: IntervalColor(7). */
    quint32 IntervalColor7() const { return IntervalColor(7); }
    /*! \brief Color of interval 9: IntervalColor(8). */
    quint32 IntervalColor8() const { return IntervalColor(8); }
    /*! \brief Color of interval 10, the lowest: IntervalColor(9). */
    quint32 IntervalColor9() const { return IntervalColor(9); }
    /*! \brief Sets IntervalColor0: setIntervalColor(0, \a c). */
    void setIntervalColor0(quint32 c) { setIntervalColor(0, c); }
    /*! \brief Sets IntervalColor1: setIntervalColor(1, \a c). */
    void setIntervalColor1(quint32 c) { setIntervalColor(1, c); }
    /*! \brief Sets IntervalColor2: setIntervalColor(2, \a c). */
    void setIntervalColor2(quint32 c) { setIntervalColor(2, c); }
    /*! \brief Sets IntervalColor3: setIntervalColor(3, \a c). */
    void setIntervalColor3(quint32 c) { setIntervalColor(3, c); }
    /*! \brief Sets IntervalColor4: setIntervalColor(4, \a c). */
    void setIntervalColor4(quint32 c) { setIntervalColor(4, c); }
    /*! \brief Sets IntervalColor5: setIntervalColor(5, \a c). */
    void setIntervalColor5(quint32 c) { setIntervalColor(5, c); }
    /*! \brief Sets IntervalColor6: setIntervalColor(6, \a c). */
    void setIntervalColor6(quint32 c) { setIntervalColor(6, c); }
    /*! \brief Sets IntervalColor7: setIntervalColor(7, \a c). */
    void setIntervalColor7(quint32 c) { setIntervalColor(7, c); }
    /*! \brief Sets IntervalColor8: setIntervalColor(8, \a c). */
    void setIntervalColor8(quint32 c) { setIntervalColor(8, c); }
    /*! \brief Sets IntervalColor9: setIntervalColor(9, \a c). */
    void setIntervalColor9(quint32 c) { setIntervalColor(9, c); }

signals:
    /*! \brief IntervalColor0 was set; \a value is its new value. */
    void IntervalColor0Changed(quint32 value);
    /*! \brief IntervalColor1 was set; \a value is its new value. */
    void IntervalColor1Changed(quint32 value);
    /*! \brief IntervalColor2 was set; \a value is its new value. */
    void IntervalColor2Changed(quint32 value);
    /*! \brief IntervalColor3 was set; \a value is its new value. */
    void IntervalColor3Changed(quint32 value);
    /*! \brief IntervalColor4 was set; \a value is its new value. */
    void IntervalColor4Changed(quint32 value);
    /*! \brief IntervalColor5 was set; \a value is its new value. */
    void IntervalColor5Changed(quint32 value);
    /*! \brief IntervalColor6 was set; \a value is its new value. */
    void IntervalColor6Changed(quint32 value);
    /*! \brief IntervalColor7 was set; \a value is its new value. */
    void IntervalColor7Changed(quint32 value);
    /*! \brief IntervalColor8 was set; \a value is its new value. */
    void IntervalColor8Changed(quint32 value);
    /*! \brief IntervalColor9 was set; \a value is its new value. */
    void IntervalColor9Changed(quint32 value);
    /*! \brief An interval color was set; \a value is intervalColors. */
    void intervalColorsChanged(const QList<QColor> &value);

protected:
    /*! \brief The frame's constructor: a control with the given traits. */
    using MapPlotControl::MapPlotControl;

    /*! \brief Prints the interval legend block: 1 without data or print target, else 0. */
    PrintResult printIntervalLegend(float left, float top);

    std::vector<PersistedProperty> persistedColors() const override;
};

} // namespace quorvel
