#pragma once

#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/quorvel_export.h>

namespace quorvel {

/*!
 * \brief A plot control colored by sigma class: above, within or below mean ± SigmaRange
 *        standard deviations, with the three-row sigma legend. IntervalColor0 .. 2 read and
 *        write ColS1 .. ColS3 and persist under prefix + "InterCol0" .. "InterCol2".
 */
class QUORVEL_EXPORT SigmaMapControl : public MapPlotControl {
    Q_OBJECT
    Q_PROPERTY(float SigmaRange READ SigmaRange WRITE setSigmaRange)
    Q_PROPERTY(quint32 IntervalColor0 READ IntervalColor0 WRITE setIntervalColor0)
    Q_PROPERTY(quint32 IntervalColor1 READ IntervalColor1 WRITE setIntervalColor1)
    Q_PROPERTY(quint32 IntervalColor2 READ IntervalColor2 WRITE setIntervalColor2)

public:
    /*! \brief k, the half width of the sigma range in standard deviations; a value <= 0
     *         becomes 0.5. Help: "Definition of the sigma range (multiples of the standard
     *         deviation)." */
    float SigmaRange() const { return m_sigmaRange; }
    void setSigmaRange(float range);

    /*! \brief Colors above (0), within (1) and below (2) the sigma range. */
    quint32 IntervalColor0() const;
    quint32 IntervalColor1() const;
    quint32 IntervalColor2() const;
    void setIntervalColor0(quint32 color);
    void setIntervalColor1(quint32 color);
    void setIntervalColor2(quint32 color);

    /*! \brief Prints the sigma legend block, with and without its frame: 1 without data or
     *         print target, else 0. */
    Q_INVOKABLE qint16 PrintLegend(float left, float top);
    Q_INVOKABLE qint16 PrintLegend_No_Frame(float left, float top);

protected:
    SigmaMapControl(FrameTraits traits, QWidget *parent);

    static constexpr float DefaultSigmaRange = 0.5f;

    /*! \brief Sets the sigma range as it is, without the setter's check (options dialog). */
    void takeSigmaRange(float range) { m_sigmaRange = range; }
    /*! \brief A sigma range of 0 becomes 0.5, through the setter. */
    void applySigmaRangeDefault();
    /*! \brief Fills the sigma legend and shows it; the layout leaves it alone. */
    void fillSigmaLegend();
    void updateLegend() override {}

    /*! \brief The persisted sigma range: "StdSigRange" + prefix. */
    PersistedProperty sigmaRangeEntry() const;
    std::vector<PersistedProperty> persistedColors() const override;

private:
    float m_sigmaRange = DefaultSigmaRange;
};

} // namespace quorvel
