#pragma once

#include "controls/plot_control.h"

namespace quorvel {

/*!
 * \brief The 2D colored map: the test area in a raster of squares of the control's
 *        resolution, each in the interval color of its interpolated value, with a legend of
 *        ten intervals and the wafer symbol beside it.
 */
class Plot2D : public PlotControl {
    Q_OBJECT
    Q_PROPERTY(float Resolution READ Resolution WRITE setResolution)
    Q_PROPERTY(qint16 ShowSites READ ShowSites WRITE setShowSites)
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
    explicit Plot2D(QWidget *parent = nullptr);

    /*! \brief Edge of a raster square in mm: a value <= 0 becomes 5, a value above a quarter
     *         of the test diameter becomes that quarter. */
    float Resolution() const { return m_resolution; }
    void setResolution(float resolution);

    /*! \brief ShowSite (-1) or HideSite (0); any non-zero value shows the sites. */
    qint16 ShowSites() const { return m_showSites; }
    void setShowSites(qint16 show);

    /*! \brief The color of interval \a index + 1 (IntervalColor0 is the highest interval). */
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
    void applyPlotDefaults() override;
    void checkBeforeDrawing() override;
    void drawPlot(PlotSurface &plota) override;
    void runOptionsDialog() override;
    std::vector<PersistedProperty> persistedOptions() const override;
    std::vector<PersistedProperty> persistedColors() const override;
    void initOptions() override;

private:
    float m_resolution = 5.0f;
    qint16 m_showSites = HideSite;
};

} // namespace quorvel
