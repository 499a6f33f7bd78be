/*
 * Builds the 3D plot's options form on ReliefOptionsDialog, including a frame of plot types whose
 * sample pictures are painted here instead of loaded. SetValues stores the data set and the field
 * values, checks the plot type and then draws the wafer symbol and the grid preview. Editing an
 * angle runs a callback that redraws the picture belonging to it: the wafer rotation redraws the
 * symbol, the two grid angles the preview. The getters read the fields and buttons back.
 */
#include "options/frm_plot_opt_3d.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include "render3d/orientation_preview.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QRadioButton>

#include <array>
#include <cmath>

namespace quorvel {

namespace {

/*! \brief How the pictures beside the plot-type options draw their cells. */
enum class CellStyle { Colored, Outlined, White };

/*!
 * \brief A small relief of 5 × 4 cells with a hill near the front, drawn from the far row to
 *        the near one in \a style into a picture of \a size pixels. The hill hides part of
 *        the rows behind it when the cells are filled.
 */
QPixmap plotTypePicture(CellStyle style, QSize size)
{
    // These count cells; the height table needs one more node each way, so 6 columns by 5 rows.
    constexpr int Columns = 5;
    constexpr int Rows = 4;
    // Heights of the grid nodes, far row first.
    constexpr std::array<std::array<double, Columns + 1>, Rows + 1> heights = {{
        {0, 0, 1, 1, 0, 0},
        {0, 1, 2, 2, 1, 0},
        {1, 3, 6, 6, 3, 1},
        {1, 4, 8, 7, 4, 1},
        {0, 1, 2, 2, 1, 0},
    }};
    const std::array<QColor, 4> bands = {QColor(0, 0, 255), QColor(0, 160, 0), QColor(255, 200, 0),
                                         QColor(220, 0, 0)};

    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const double w = size.width();
    const double h = size.height();
    // The factors keep the relief inside the picture. Its right edge is at 0.06 + 0.6 + 4 * 0.07 =
    // 0.94 of the width, and its highest node, height 6 in the middle row, at 0.92 - 2 * 0.11 - 6
    // * 0.05 = 0.40 of the height.
    const double cellWidth = w * 0.6 / Columns;
    const double skew = w * 0.07;    // each farther row shifts right ...
    const double rowStep = h * 0.11; // ... and up
    const double lift = h * 0.05;    // height of one unit of the hill
    const auto node = [&](int column, int row) {
        const int far = Rows - row; // row 0 is the far row
        return QPointF(w * 0.06 + column * cellWidth + far * skew,
                       h * 0.92 - far * rowStep - heights.at(row).at(column) * lift);
    };
    // Width 0 gives a cosmetic pen, which stays one pixel wide.
    painter.setPen(QPen(Qt::black, 0));
    // The order matters for filled cells: each nearer row paints over what lies behind it, which
    // is the only hiding done here.
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            // The corners run around the cell; listing them row by row instead would make the
            // outline cross itself.
            const QPolygonF cell({node(column, row), node(column + 1, row),
                                  node(column + 1, row + 1), node(column, row + 1)});
            switch (style) {
            case CellStyle::Colored: {
                const double mean =
                    (heights.at(row).at(column) + heights.at(row).at(column + 1) +
                     heights.at(row + 1).at(column) + heights.at(row + 1).at(column + 1)) /
                    4.0;
                // The color follows the mean height of the four corners, 1.5 units to a band. The
                // highest cell has (6 + 6 + 8 + 7) / 4 = 6.75, which is 4.5 bands, so the limit of
                // 3 is needed to stay inside the array.
                const auto band = static_cast<std::size_t>(std::min(3, toInt32(mean / 1.5)));
                painter.setBrush(bands.at(band));
                break;
            }
            case CellStyle::White:
                // The white fill covers the lines behind the cell, which gives the hidden-line
                // look; with no brush, as below, they all stay visible.
                painter.setBrush(Qt::white);
                break;
            case CellStyle::Outlined:
                painter.setBrush(Qt::NoBrush);
                break;
            }
            painter.drawPolygon(cell);
        }
    return picture;
}

QRadioButton *addPlotTypeOption(QGroupBox &frame, const QString &caption, const QString &name,
                                CellStyle style, double top)
{
    auto *option = new QRadioButton(caption, &frame);
    option->setObjectName(QStringLiteral("opt") + name);
    placeTwips(*option, 1560, top, 1650, 255);
    // The picture stands left of its option, centered on it.
    auto *picture = new QLabel(&frame);
    picture->setObjectName(QStringLiteral("pic") + name);
    // Starting 270 above the option and 795 high, the picture has its middle at top + 127.5, the
    // same as the 255 high option.
    placeTwips(*picture, 120, top - 270, 1395, 795);
    picture->setFrameShape(QFrame::Box);
    // The size is read only after the geometry and the frame shape are set, since both determine
    // the space left for the pixmap.
    picture->setPixmap(plotTypePicture(style, picture->contentsRect().size()));
    return option;
}

} // namespace

// The three options share the frame as their parent, so Qt's auto-exclusive behavior lets only one
// be checked without a button group. The frame belongs to the parent widget, and the returned
// pointers are valid only as long as it exists.
PlotTypeButtons addPlotTypeFrame(QWidget &parent, double left, double top)
{
    auto *frame =
        new QGroupBox(QCoreApplication::translate("quorvel::frmPlotOpt3d", "Plot Type"), &parent);
    frame->setObjectName(QStringLiteral("frPlotType"));
    placeTwips(*frame, left, top, 3255, 3495);
    PlotTypeButtons buttons;
    buttons.polysEdge = addPlotTypeOption(
        *frame, QCoreApplication::translate("quorvel::frmPlotOpt3d", "Polys + Edge"),
        QStringLiteral("PolysEdge"), CellStyle::Colored, 720);
    buttons.hiddenWireframe = addPlotTypeOption(
        *frame, QCoreApplication::translate("quorvel::frmPlotOpt3d", "Hidden Wireframe"),
        QStringLiteral("HiddenWireframe"), CellStyle::White, 1680);
    buttons.wireframe =
        addPlotTypeOption(*frame, QCoreApplication::translate("quorvel::frmPlotOpt3d", "Wireframe"),
                          QStringLiteral("Wireframe"), CellStyle::Outlined, 2640);
    // Gives the group a choice from the start. SetValues leaves the current choice alone for a
    // type other than 1, 2 or 3, so on a new form such a type ends up as "Polys + Edge".
    buttons.polysEdge->setChecked(true);
    return buttons;
}

frmPlotOpt3d::frmPlotOpt3d(HostServices &host, QWidget *parent)
    : ReliefOptionsDialog(host, tr("3D Plot"), 7200, 5535, 6975, 4815, parent)
    , m_tresx(addDecimalField(QStringLiteral("tresx"), tr("X Resolution "), 1320, 360, 495, 5,
                              [this] { return resolutionBounds(); }))
    , m_tresy(addDecimalField(QStringLiteral("tresy"), tr("Y Resolution "), 1320, 720, 495, 5,
                              [this] { return resolutionBounds(); }))
    , m_tscale(
          addWholeNumberField(QStringLiteral("tscale"), tr("Scale Factor "), 3120, 360, 495, 3, [] {
              // The scale factor has fixed limits, unlike the two resolutions, which ask the
              // dialog for theirs.
              return Bounds{0.0, 1000.0};
          }))
{
    form::addLabel(frame(), tr("Resolution X: "), 240, 360, 1035);
    form::addLabel(frame(), tr("mm"), 1860, 360, 375);
    form::addLabel(frame(), tr("Resolution Y: "), 240, 720, 1035);
    form::addLabel(frame(), tr("mm"), 1860, 720, 375);
    form::addLabel(frame(), tr("Scale: "), 2520, 360, 555);

    QGroupBox &wafer = addWaferFrame(240, 1080);
    // The angle fields are held by pointer because their frames are created only in the
    // constructor body. The callback reads the member, so it must not run before this assignment
    // is done.
    m_tphi = &addAngleField(wafer, QStringLiteral("tphi"), tr("Rotation:"), 2400, 780,
                            AngleRange::Below360, [this] { drawSymbol(m_tphi->current, 90.0f); });
    QGroupBox &grid = addGridFrame(240, 2880);
    m_talph = &addAngleField(grid, QStringLiteral("talph"), tr("Rotation:"), 2400, 540,
                             AngleRange::UpTo90, [this] { showPreview(); });
    m_tthet = &addAngleField(grid, QStringLiteral("tthet"), tr("Inclination:"), 2400, 1020,
                             AngleRange::UpTo90, [this] { showPreview(); });
    m_plotType = addPlotTypeFrame(frame(), 3480, 1080);
    addButtons(4560, 5880, 5100);
}

void frmPlotOpt3d::SetValues(const wafer &data, float resx, float resy, qint16 alp, qint16 phi,
                             qint16 thet, qint16 scale, qint16 plotType, Color backColor)
{
    // Stored before the resolutions, whose bounds are worked out by the dialog.
    setDataSet(data);
    setFieldValue(m_tresx, resx);
    setFieldValue(m_tresy, resy);
    setFieldValue(*m_talph, alp);
    setFieldValue(*m_tphi, phi);
    setFieldValue(*m_tthet, thet);
    setFieldValue(m_tscale, scale);
    // In this dialog "Wireframe" (the third option) is type 2, "Hidden Wireframe" type 3.
    if (plotType == 1)
        m_plotType.polysEdge->setChecked(true);
    else if (plotType == 2)
        m_plotType.wireframe->setChecked(true);
    else if (plotType == 3)
        m_plotType.hiddenWireframe->setChecked(true);
    setBackColorGiven(backColor);
    // Both pictures take their angles from the fields, so they are drawn after the new values are
    // in.
    showPreview();
    // The second argument is the same constant as in the rotation field's callback, so loading and
    // typing an angle draw the symbol alike.
    drawSymbol(m_tphi->current, 90.0f);
}

bool frmPlotOpt3d::Redraw() const
{
    // The class name is needed here; an unqualified call would find this method again and recurse
    // without end.
    return ReliefOptionsDialog::Redraw();
}

float frmPlotOpt3d::GetResx() const
{
    return m_tresx.current;
}

float frmPlotOpt3d::GetResy() const
{
    return m_tresy.current;
}

qint16 frmPlotOpt3d::GetAlp() const
{
    return wholeValue(*m_talph);
}

qint16 frmPlotOpt3d::GetPhi() const
{
    return wholeValue(*m_tphi);
}

qint16 frmPlotOpt3d::GetThet() const
{
    return wholeValue(*m_tthet);
}

qint16 frmPlotOpt3d::GetPlotSccale() const
{
    return wholeValue(m_tscale);
}

// Uses the same numbers as SetValues, which do not follow the order on screen: from top to bottom
// the options answer 1, 3 and 2. With no option checked the result is 0.
qint16 frmPlotOpt3d::GetPlotType() const
{
    if (m_plotType.wireframe->isChecked())
        return 2;
    if (m_plotType.hiddenWireframe->isChecked())
        return 3;
    if (m_plotType.polysEdge->isChecked())
        return 1;
    return 0;
}

Color frmPlotOpt3d::GetBackColor() const
{
    return ReliefOptionsDialog::GetBackColor();
}

// Shared by SetValues and the callbacks of both grid angles, so a change to either one redraws the
// preview with the current value of the other.
void frmPlotOpt3d::showPreview()
{
    drawPreview(m_talph->current, m_tthet->current);
}

} // namespace quorvel
