/*
 * Supplies the common parts of the relief property pages: number boxes, a wafer frame and a grid
 * frame, each frame with a picture that follows its angle boxes. A derived page calls the add
 * methods it needs in its constructor. Typed angles are checked, stored as whole numbers and drawn
 * from the stored values, whereas viewValues converts the box texts anew when changes are applied.
 * Replacing a rejected text triggers the same check again, so storing and drawing happen in the
 * nested call.
 */
#include "pages/relief_prop_page.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include "render3d/orientation_preview.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/plot3d.h>
#include <QuorvelPlots/wafer.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace quorvel {

namespace {

// The layout sizes are in twips, 1440 to the inch, and both frames share them.
constexpr double ViewFrameWidth = 3135;
constexpr double ViewFrameHeight = 1695;
constexpr double ViewBoxSide = 1095;
constexpr double NumberBoxWidth = 495;
constexpr double AngleBoxWidth = 435;
constexpr int AngleTypingLimit = 32767; // the angle check judges what is typed

/*! \brief An angle box with its caption before it and a degree sign after it. */
QLineEdit *addAngleBox(QWidget &parent, const QString &objectName, const QString &caption,
                       double left, double top)
{
    // The caption ends 45 twips before the box. With left at 2400 it spans 1305 to 2355, clear of
    // the picture, which ends at 120 + 1095 = 1215.
    QLabel *label = form::addLabel(parent, caption, left - 1095, top, 1050);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit *box =
        form::addTextBox(parent, objectName, left, top, AngleBoxWidth, AngleTypingLimit);
    box->setAlignment(Qt::AlignRight);
    // With left at 2400 the sign spans 2865 to 3060, which still fits the frame width of 3135.
    form::addLabel(parent, QStringLiteral("°"), left + AngleBoxWidth + 30, top, 195);
    return box;
}

} // namespace

ReliefPropPage::ReliefPropPage(double width, double height, QWidget *parent)
    : QWidget(parent)
    , m_symbolData(std::make_unique<wafer>())
{
    setFixedSize(twipsToPixels(width, *this), twipsToPixels(height, *this));
    // The form font the layout was measured for; the platform's default may be wider.
    setFont(qtFont(SurfaceFont{}));
    m_symbolData->flat_ratio = 1.0f;
}

// Defined where wafer is a complete type, which the unique_ptr needs to delete it.
ReliefPropPage::~ReliefPropPage() = default;

QLineEdit *ReliefPropPage::addNumberBox(QWidget &parent, const QString &objectName,
                                        const QString &caption, double captionLeft, double left,
                                        double top, const QString &unit, const QString &resetText,
                                        int typingLimit)
{
    // The caption fills the space up to 45 twips before the box: from 240 to a box at 1320 it is
    // 1035 wide.
    form::addLabel(parent, caption, captionLeft, top, left - captionLeft - 45);
    QLineEdit *box = form::addTextBox(parent, objectName, left, top, NumberBoxWidth, typingLimit);
    box->setAlignment(Qt::AlignRight);
    if (!unit.isEmpty())
        form::addLabel(parent, unit, left + NumberBoxWidth + 45, top, 375);
    // The reset text is captured by value because the connection outlives this call.
    connect(box, &QLineEdit::textChanged, this, [this, box, resetText] {
        if (!resetText.isEmpty())
            form::keepNumberText(*box, resetText);
        setChanged(true);
    });
    return box;
}

// Creates the symbol and the rotation box together. A page that skips this frame must not call
// viewValues, which reads that box.
QGroupBox &ReliefPropPage::addWaferFrame(double left, double top, double rotationTop)
{
    auto *frame = new QGroupBox(tr("Wafer"), this);
    frame->setObjectName(QStringLiteral("frWafer"));
    placeTwips(*frame, left, top, ViewFrameWidth, ViewFrameHeight);
    m_symbol = new PictureArea(frame);
    m_symbol->setObjectName(QStringLiteral("FNPlot"));
    placeTwips(*m_symbol, 120, 360, ViewBoxSide, ViewBoxSide);
    m_waferRotation =
        addAngleBox(*frame, QStringLiteral("txtWaferRotation"), tr("Rotation:"), 2400, rotationTop);
    connect(m_waferRotation, &QLineEdit::textChanged, this, [this] {
        checkWaferRotation();
        setChanged(true);
    });
    return *frame;
}

QGroupBox &ReliefPropPage::addGridFrame(const QString &caption, double left, double top,
                                        double rotationTop, double inclinationTop)
{
    auto *frame = new QGroupBox(caption, this);
    frame->setObjectName(QStringLiteral("frGrid"));
    placeTwips(*frame, left, top, ViewFrameWidth, ViewFrameHeight);
    m_preview = new PictureArea(frame);
    m_preview->setObjectName(QStringLiteral("Plot"));
    placeTwips(*m_preview, 120, 360, ViewBoxSide, ViewBoxSide);
    m_gridRotation =
        addAngleBox(*frame, QStringLiteral("txtGridRotation"), tr("Rotation:"), 2400, rotationTop);
    m_gridInclination = addAngleBox(*frame, QStringLiteral("txtGridInclination"),
                                    tr("Inclination:"), 2400, inclinationTop);
    // The rotation goes to m_alpha and the inclination to m_theta; showPreview passes them on in
    // that order.
    connect(m_gridRotation, &QLineEdit::textChanged, this, [this] {
        checkGridAngle(*m_gridRotation, QStringLiteral("40"), m_alpha);
        setChanged(true);
    });
    connect(m_gridInclination, &QLineEdit::textChanged, this, [this] {
        checkGridAngle(*m_gridInclination, QStringLiteral("35"), m_theta);
        setChanged(true);
    });
    return *frame;
}

void ReliefPropPage::showValue(QLineEdit &box, float value, int typingLimit)
{
    form::showFieldText(box, plainNumberText(value), typingLimit);
}

void ReliefPropPage::showPreview()
{
    // Lets a page without a grid frame call this without effect.
    if (m_preview == nullptr)
        return;
    // Uses the last accepted angles rather than the box texts.
    drawOrientationPreview(m_preview->surface(), static_cast<float>(m_alpha),
                           static_cast<float>(m_theta));
    m_preview->update();
}

void ReliefPropPage::showSymbol()
{
    if (m_symbol == nullptr)
        return;
    float centerX = 34;
    float centerY = 34;
    m_symbolData->FlatNotchShow(nullptr, m_symbol->surface(), centerX, centerY, 30,
                                static_cast<float>(m_phi), 90);
    m_symbol->update();
}

// Limits a grid angle to 0 .. 90 and keeps it in the member passed as stored. Typing 120 sets the
// text to "90"; the nested call stores 90 and draws, and the outer call returns without storing
// anything.
void ReliefPropPage::checkGridAngle(QLineEdit &box, const QString &resetText, int &stored)
{
    const QString text = box.text();
    if (!IsAngleText(text)) {
        box.setText(resetText); // passes, and comes back here
        return;
    }
    // Text that passes the check but is not yet a number counts as 0 for the picture, while the
    // box keeps it as typed.
    const double value = numericValue(text).value_or(0.0);
    if (value < 0.0) {
        box.setText(QStringLiteral("0"));
        return;
    }
    if (value > 90.0) {
        box.setText(QStringLiteral("90"));
        return;
    }
    stored = toInt32(value);
    showPreview();
}

// Out-of-range rotations go to 0 at either end instead of to the nearest limit: 360 becomes "0",
// as does -5.
void ReliefPropPage::checkWaferRotation()
{
    const QString text = m_waferRotation->text();
    if (!IsAngleText(text)) {
        m_waferRotation->setText(QStringLiteral("40"));
        return;
    }
    const double value = numericValue(text).value_or(0.0);
    if (value < 0.0 || value > 359.0) {
        m_waferRotation->setText(QStringLiteral("0"));
        return;
    }
    m_phi = toInt32(value);
    showSymbol();
}

// The scale box shares the row of the X resolution, so xTop places both.
void ReliefPropPage::addViewBoxes(double xTop, double yTop, double scaleCaptionLeft,
                                  double scaleLeft)
{
    m_xResolution = addNumberBox(*this, QStringLiteral("txtXResolution"), tr("Resolution X: "), 240,
                                 1320, xTop, tr("mm"), QStringLiteral("5"));
    m_yResolution = addNumberBox(*this, QStringLiteral("txtYResolution"), tr("Resolution Y: "), 240,
                                 1320, yTop, tr("mm"), QStringLiteral("5"));
    m_plotScale = addNumberBox(*this, QStringLiteral("txtPlotScale"), tr("Scale: "),
                               scaleCaptionLeft, scaleLeft, xTop, QString(), QStringLiteral("40"));
}

// Needs the view boxes and both frames to exist. The first text that cannot be converted raises,
// so the caller gets either a full set of values or none. Scale and angles must fit 16 bits; a
// scale of 40000 exceeds the limit of 32767.
ReliefPropPage::ReliefView ReliefPropPage::viewValues() const
{
    ReliefView view;
    view.plotScale = textToInt16(m_plotScale->text());
    view.inclination = textToInt16(m_gridInclination->text());
    view.rotation = textToInt16(m_gridRotation->text());
    view.waferRotation = textToInt16(m_waferRotation->text());
    view.yResolution = textToSingle(m_yResolution->text());
    view.xResolution = textToSingle(m_xResolution->text());
    return view;
}

} // namespace quorvel
