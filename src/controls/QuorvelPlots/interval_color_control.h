#pragma once

#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/quorvel_export.h>

namespace quorvel {

/*!
 * \brief A plot control colored by the ten value intervals of the data set: the properties
 *        IntervalColor0 .. IntervalColor9 read and write col1 .. col10 and persist under the
 *        keys prefix + "InterCol0" .. "InterCol9".
 */
class QUORVEL_EXPORT IntervalColorControl : public MapPlotControl {
    Q_OBJECT
    Q_PROPERTY(quint32 IntervalColor0 READ IntervalColor0 WRITE setIntervalColor0)
    Q_PROPERTY(quint32 IntervalColor1 READ IntervalColor1 WRITE setIntervalColor1)
    Q_PROPERTY(quint32 IntervalColor2 READ IntervalColor2 WRITE setIntervalColor2)
    Q_PROPERTY(quint32 IntervalColor3 READ IntervalColor3 WRITE setIntervalColor3)
    Q_PROPERTY(quint32 IntervalColor4 READ IntervalColor4 WRITE setIntervalColor4)
    Q_PROPERTY(quint32 IntervalColor5 READ IntervalColor5 WRITE setIntervalColor5)
    Q_PROPERTY(quint32 IntervalColor6 READ IntervalColor6 WRITE setIntervalColor6)
    Q_PROPERTY(quint32 IntervalColor7 READ IntervalColor7 WRITE setIntervalColor7)
    Q_PROPERTY(quint32 IntervalColor8 READ IntervalColor8 WRITE setIntervalColor8)
    Q_PROPERTY(quint32 IntervalColor9 READ IntervalColor9 WRITE setIntervalColor9)

public:
    /*! \brief The color of interval \a index + 1 (IntervalColor0 is the highest interval),
     *         read back rounded to a 32-bit value. */
    quint32 IntervalColor(int index) const;
    void setIntervalColor(int index, quint32 color);

    quint32 IntervalColor0() const { return IntervalColor(0); }
    quint32 IntervalColor1() const { return IntervalColor(1); }
    quint32 IntervalColor2() const { return IntervalColor(2); }
    quint32 IntervalColor3() const { return IntervalColor(3); }
    quint32 IntervalColor4() const { return IntervalColor(4); }
    quint32 IntervalColor5() const { return IntervalColor(5); }
    quint32 IntervalColor6() const { return IntervalColor(6); }
    quint32 IntervalColor7() const { return IntervalColor(7); }
    quint32 IntervalColor8() const { return IntervalColor(8); }
    quint32 IntervalColor9() const { return IntervalColor(9); }
    void setIntervalColor0(quint32 c) { setIntervalColor(0, c); }
    void setIntervalColor1(quint32 c) { setIntervalColor(1, c); }
    void setIntervalColor2(quint32 c) { setIntervalColor(2, c); }
    void setIntervalColor3(quint32 c) { setIntervalColor(3, c); }
    void setIntervalColor4(quint32 c) { setIntervalColor(4, c); }
    void setIntervalColor5(quint32 c) { setIntervalColor(5, c); }
    void setIntervalColor6(quint32 c) { setIntervalColor(6, c); }
    void setIntervalColor7(quint32 c) { setIntervalColor(7, c); }
    void setIntervalColor8(quint32 c) { setIntervalColor(8, c); }
    void setIntervalColor9(quint32 c) { setIntervalColor(9, c); }

protected:
    using MapPlotControl::MapPlotControl;

    /*! \brief Prints the interval legend block: 1 without data or print target, else 0. */
    PrintResult printIntervalLegend(float left, float top);

    std::vector<PersistedProperty> persistedColors() const override;
};

} // namespace quorvel
