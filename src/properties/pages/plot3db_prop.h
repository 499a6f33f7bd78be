#pragma once

#include "pages/relief_prop_page.h"

#include <QList>
#include <QPointer>

class QLineEdit;

namespace quorvel {

class Plot3DB;
class PlotControl;

/*!
 * \brief The "PropertyPage1" property page of Plot3DB: bar width and depth, scale, and the
 *        grid rotation and inclination with the orientation preview.
 *
 * Child widgets carry the object names txtBeamWidth, txtBeamHeight, txtBeamScale,
 * txtGridRotation and txtGridInclination. The bar boxes are not checked while typing.
 */
class Plot3DBProp : public ReliefPropPage {
    Q_OBJECT

public:
    explicit Plot3DBProp(QWidget *parent = nullptr);

    /*! \brief "PropertyPage1". */
    QString caption() const override;

    /*! \brief Shows the options of the first Plot3DB among \a controls (others are ignored);
     *         the angle boxes limit the angles and draw the preview. The page is unchanged
     *         afterwards. */
    void selectionChanged(const QList<PlotControl *> &controls) override;

    /*! \brief Sets BeamScale, BeamHeight, BeamWidth, GridInclination and GridRotation of every
     *         selected Plot3DB, in this order. Raises TypeMismatchError (a box holds no
     *         number) or OverflowError (an angle beyond 16 bits) before anything is set. */
    void applyChanges() override;

private:
    QList<QPointer<Plot3DB>> m_controls;
    QLineEdit *m_beamWidth = nullptr;
    QLineEdit *m_beamHeight = nullptr;
    QLineEdit *m_beamScale = nullptr;
};

} // namespace quorvel
