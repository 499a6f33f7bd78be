#pragma once

#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/quorvel_export.h>

/*!
 * \file sigma_map_control.h
 * \brief SigmaMapControl, the base of the controls colored by sigma class.
 */

namespace quorvel {

/*!
 * \brief A plot control colored by sigma class: above, within or below mean ± SigmaRange
 *        standard deviations, with the three-row sigma legend. IntervalColor0 .. 2 read and
 *        write ColS1 .. ColS3 and persist under prefix + "InterCol0" .. "InterCol2".
 */
class QUORVEL_EXPORT SigmaMapControl : public MapPlotControl {
    Q_OBJECT
    /*! \brief Half width of the sigma range in standard deviations. */
    Q_PROPERTY(float SigmaRange READ SigmaRange WRITE setSigmaRange NOTIFY SigmaRangeChanged)
    /*! \brief Color above the sigma range (ColS1). */
    Q_PROPERTY(quint32 IntervalColor0 READ IntervalColor0 WRITE setIntervalColor0 NOTIFY
                   IntervalColor0Changed)
    /*! \brief Color within the sigma range (ColS2). */
    Q_PROPERTY(quint32 IntervalColor1 READ IntervalColor1 WRITE setIntervalColor1 NOTIFY
                   IntervalColor1Changed)
    /*! \brief Color below the sigma range (ColS3). */
    Q_PROPERTY(quint32 IntervalColor2 READ IntervalColor2 WRITE setIntervalColor2 NOTIFY
                   IntervalColor2Changed)
    /*! \brief The 3 interval colors, IntervalColor0 first, as colors. */
    Q_PROPERTY(QList<QColor> intervalColors READ intervalColors WRITE setIntervalColors NOTIFY
                   intervalColorsChanged)

public:
    /*! \brief k, the half width of the sigma range in standard deviations; a value <= 0
     *         becomes 0.5. Help: "Definition of the sigma range (multiples of the standard
     *         deviation)." */
    float SigmaRange() const { return m_sigmaRange; }
    /*! \brief Sets SigmaRange; see there. Makes the plot stale. */
    void setSigmaRange(float range);

    /*! \brief Colors above (0), within (1) and below (2) the sigma range. */
    quint32 IntervalColor0() const;
    /*! \brief Color within the sigma range (ColS2). */
    quint32 IntervalColor1() const;
    /*! \brief Color below the sigma range (ColS3). */
    quint32 IntervalColor2() const;
    /*! \brief Sets IntervalColor0; makes the plot stale. */
    void setIntervalColor0(quint32 color);
    /*! \brief Sets IntervalColor1; makes the plot stale. */
    void setIntervalColor1(quint32 color);
    /*! \brief Sets IntervalColor2; makes the plot stale. */
    void setIntervalColor2(quint32 color);
    /*! \brief The three colors, IntervalColor0 first; system colors resolved through the
     *         palette. */
    QList<QColor> intervalColors() const;
    /*! \brief Sets IntervalColor0 .. from \a colors, as many as it holds; more than three
     *         raise InvalidArgumentError and change nothing. */
    void setIntervalColors(const QList<QColor> &colors);

    /*! \brief Prints the sigma legend block, with and without its frame: 1 without data or
     *         print target, else 0. */
    Q_INVOKABLE qint16 PrintLegend(float left, float top);
    /*! \brief Prints the sigma legend block without its frame; results as PrintLegend. */
    Q_INVOKABLE qint16 PrintLegend_No_Frame(float left, float top);

signals:
    /*! \brief SigmaRange was set; \a value is its new value. */
    void SigmaRangeChanged(float value);
    /*! \brief IntervalColor0 was set; \a value is its new value. */
    void IntervalColor0Changed(quint32 value);
    /*! \brief IntervalColor1 was set; \a value is its new value. */
    void IntervalColor1Changed(quint32 value);
    /*! \brief IntervalColor2 was set; \a value is its new value. */
    void IntervalColor2Changed(quint32 value);
    /*! \brief An interval color was set; \a value is intervalColors. */
    void intervalColorsChanged(const QList<QColor> &value);

protected:
    /*! \brief A control with \a traits whose legend shows the sigma signs. */
    SigmaMapControl(FrameTraits traits, QWidget *parent);

    /*! \brief The sigma range of a new control, and what 0 or less becomes. */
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
