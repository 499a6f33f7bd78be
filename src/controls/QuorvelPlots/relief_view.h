#pragma once

/*!
 * \file relief_view.h
 * \brief The view the three 3D controls share: rotations and inclination, and the relief grid's
 *        resolutions and height.
 */

#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/quorvel_export.h>

#include <QString>

#include <utility>
#include <vector>

namespace quorvel {

/*! \brief How a 3D control takes new view values. */
enum class ReliefChecks {
    Limited, //!< angles, resolutions and height limited to the relief's ranges (Plot3D, Plot3DS)
    AsGiven, //!< every value stored as given (Plot3DB)
};

/*!
 * \brief The turn and tilt of a 3D view in whole degrees, with the checks and the stored
 *        entries the three 3D controls share.
 *
 * Limited: the grid rotation and the inclination 0 .. 91 (else 40 and 35), the wafer rotation
 * 0 .. 359 (else 40).
 */
class QUORVEL_EXPORT ReliefAngles {
public:
    /*! \brief Grid rotation, wafer rotation and inclination of a newly placed control. */
    static constexpr qint16 DefaultGridRotation = 40;
    static constexpr qint16 DefaultWaferRotation = 40;   //!< \copybrief DefaultGridRotation
    static constexpr qint16 DefaultGridInclination = 35; //!< \copybrief DefaultGridRotation

    /*! \brief Angles at their defaults, taking new values as \a checks says. */
    explicit ReliefAngles(ReliefChecks checks)
        : m_checks(checks)
    {
    }

    /*! \brief Rotation of the grid (or of every bar about its axis) in degrees. */
    qint16 gridRotation() const { return m_gridRotation; }
    /*! \brief Rotation of the wafer in degrees. */
    qint16 waferRotation() const { return m_waferRotation; }
    /*! \brief Elevation of the view in degrees (90 from above). */
    qint16 gridInclination() const { return m_gridInclination; }

    /*! \brief Sets the grid rotation, checked. */
    void setGridRotation(qint16 degrees);
    /*! \brief Sets the wafer rotation, checked. */
    void setWaferRotation(qint16 degrees);
    /*! \brief Sets the inclination, checked. */
    void setGridInclination(qint16 degrees);
    /*! \brief Takes the three angles of an options dialog as they are. */
    void assign(qint16 gridRotation, qint16 waferRotation, qint16 gridInclination);

    /*! \brief The stored entries "StdAlp", "StdPhi", "StdThet", each followed by \a prefix. */
    static std::vector<PersistedProperty> entries(const QString &prefix);

private:
    ReliefChecks m_checks;
    qint16 m_gridRotation = DefaultGridRotation;
    qint16 m_waferRotation = DefaultWaferRotation;
    qint16 m_gridInclination = DefaultGridInclination;
};

/*!
 * \brief The grid of a relief (Plot3D, Plot3DS): its spacings along x and y in mm and its
 *        height in mm, with their checks and stored entries.
 *
 * A spacing <= 0 becomes 5, one above a quarter of the test diameter becomes that quarter; a
 * height <= 0 becomes 40.
 */
class QUORVEL_EXPORT ReliefGrid {
public:
    /*! \brief Grid spacing of a newly placed control, in mm. */
    static constexpr float DefaultResolution = 5.0f;
    /*! \brief Relief height of a newly placed control, in mm. */
    static constexpr qint16 DefaultPlotScale = 40;

    /*! \brief Spacing along x in mm. */
    float xResolution() const { return m_xResolution; }
    /*! \brief Spacing along y in mm. */
    float yResolution() const { return m_yResolution; }
    /*! \brief Height from the floor to the data maximum in mm. */
    qint16 plotScale() const { return m_plotScale; }

    /*! \brief Sets the spacing along x, limited by \a testDiameter. */
    void setXResolution(float resolution, float testDiameter);
    /*! \brief Sets the spacing along y, limited by \a testDiameter. */
    void setYResolution(float resolution, float testDiameter);
    /*! \brief Sets the height, checked. */
    void setPlotScale(qint16 scale);
    /*! \brief Takes the spacings and height of an options dialog as they are. */
    void assign(float xResolution, float yResolution, qint16 plotScale);

    /*! \brief The stored entries "StdResx", "StdResy", each followed by \a prefix. */
    static std::vector<PersistedProperty> resolutionEntries(const QString &prefix);
    /*! \brief The stored entry "StdD3Scale" followed by \a prefix. */
    static PersistedProperty scaleEntry(const QString &prefix);

private:
    float m_xResolution = DefaultResolution;
    float m_yResolution = DefaultResolution;
    qint16 m_plotScale = DefaultPlotScale;
};

/*!
 * \brief The view properties of a 3D control on top of its map frame \a Base: GridRotation,
 *        WaferRotation and GridInclination, and the wafer symbol turned and tilted with them.
 *
 * The control class declares the Q_PROPERTY lines; the accessors are these.
 */
template <class Base> class ReliefViewControl : public Base {
public:
    /*! \brief Rotation of the grid below the wafer (of every bar about its axis, for bars), in
     *         degrees. Help: "Defines the rotation of the grid below the wafer. The rotation of
     *         the plot grid and the rotation of the wafer above this grid are independent!" */
    qint16 GridRotation() const { return m_angles.gridRotation(); }
    /*! \brief Sets GridRotation. */
    void setGridRotation(qint16 degrees)
    {
        m_angles.setGridRotation(degrees);
        this->optionChanged("GridRotation");
    }
    /*! \brief Rotation of the wafer in the plot, in degrees. Help: "Defines the rotation of the
     *         wafer in the plot" */
    qint16 WaferRotation() const { return m_angles.waferRotation(); }
    /*! \brief Sets WaferRotation. */
    void setWaferRotation(qint16 degrees)
    {
        m_angles.setWaferRotation(degrees);
        this->optionChanged("WaferRotation");
    }
    /*! \brief Tilt of the grid in degrees, 90 seen from above. Help: "Defines the tilting of
     *         the grid." */
    qint16 GridInclination() const { return m_angles.gridInclination(); }
    /*! \brief Sets GridInclination. */
    void setGridInclination(qint16 degrees)
    {
        m_angles.setGridInclination(degrees);
        this->optionChanged("GridInclination");
    }

protected:
    /*! \brief The frame of \a traits under \a parent; view values taken as \a checks says. */
    ReliefViewControl(PlotFrameTraits traits, QWidget *parent, ReliefChecks checks)
        : Base(std::move(traits), parent)
        , m_angles(checks)
    {
    }

    /*! \brief The three angles. */
    ReliefAngles &angles() { return m_angles; }
    /*! \brief The three angles. */
    const ReliefAngles &angles() const { return m_angles; }

    /*! \brief Sets the three angles to their defaults, with change notices. */
    void initAngles()
    {
        setGridRotation(ReliefAngles::DefaultGridRotation);
        setWaferRotation(ReliefAngles::DefaultWaferRotation);
        setGridInclination(ReliefAngles::DefaultGridInclination);
    }

    /*! \brief The wafer symbol turned by the wafer rotation and tilted by the inclination. */
    typename Base::SymbolView symbolView() const override
    {
        return {static_cast<float>(m_angles.waferRotation()),
                static_cast<float>(m_angles.gridInclination())};
    }

private:
    ReliefAngles m_angles;
};

/*!
 * \brief The view of a relief over a grid (Plot3D, Plot3DS): the angles of ReliefViewControl
 *        and XResolution, YResolution and PlotScale, checked.
 */
template <class Base> class GridReliefControl : public ReliefViewControl<Base> {
public:
    /*! \brief Grid spacing along x in mm: a value <= 0 becomes 5, one above a quarter of the
     *         test diameter becomes that quarter. Help: "Defines the resolution of the plot in
     *         mm with respect to the actual wafer. This value can be defined for the x and y
     *         direction independently." */
    float XResolution() const { return m_grid.xResolution(); }
    /*! \brief Sets XResolution. */
    void setXResolution(float resolution)
    {
        m_grid.setXResolution(resolution, this->data().test_diam);
        gridChanged();
        this->optionChanged("XResolution");
    }
    /*! \brief Grid spacing along y in mm, as XResolution. */
    float YResolution() const { return m_grid.yResolution(); }
    /*! \brief Sets YResolution. */
    void setYResolution(float resolution)
    {
        m_grid.setYResolution(resolution, this->data().test_diam);
        gridChanged();
        this->optionChanged("YResolution");
    }
    /*! \brief Relief height in mm from the floor to the data maximum; <= 0 becomes 40. Help:
     *         "Definition of the scaling of the z direction of the plot which represents the
     *         height of the values." */
    qint16 PlotScale() const { return m_grid.plotScale(); }
    /*! \brief Sets PlotScale. */
    void setPlotScale(qint16 scale)
    {
        m_grid.setPlotScale(scale);
        this->optionChanged("PlotScale");
    }

protected:
    /*! \brief The frame of \a traits under \a parent, with limited view values. */
    GridReliefControl(PlotFrameTraits traits, QWidget *parent)
        : ReliefViewControl<Base>(std::move(traits), parent, ReliefChecks::Limited)
    {
    }

    /*! \brief The spacings and the height. */
    ReliefGrid &grid() { return m_grid; }
    /*! \brief The spacings and the height. */
    const ReliefGrid &grid() const { return m_grid; }

    /*! \brief Called when a spacing changed; the relief grid is then laid out afresh. */
    virtual void gridChanged() {}

    /*! \brief Sets both spacings to their default, with change notices. */
    void initResolutions()
    {
        setXResolution(ReliefGrid::DefaultResolution);
        setYResolution(ReliefGrid::DefaultResolution);
    }
    /*! \brief Gives a spacing of 0 (never set) its default. */
    void applyResolutionDefaults()
    {
        if (m_grid.xResolution() == 0.0f)
            setXResolution(ReliefGrid::DefaultResolution);
        if (m_grid.yResolution() == 0.0f)
            setYResolution(ReliefGrid::DefaultResolution);
    }
    /*! \brief The stored view in loading order: "StdResx", "StdResy", "StdAlp", "StdPhi",
     *         "StdThet", each followed by the frame's prefix. */
    std::vector<PersistedProperty> viewEntries() const
    {
        std::vector<PersistedProperty> list = ReliefGrid::resolutionEntries(this->traits().prefix);
        for (PersistedProperty &entry : ReliefAngles::entries(this->traits().prefix))
            list.push_back(std::move(entry));
        return list;
    }

private:
    ReliefGrid m_grid;
};

} // namespace quorvel
