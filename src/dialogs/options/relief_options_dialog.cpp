/*
 * Adds angle, decimal and whole-number entry rules to the plot options dialog, along with the
 * wafer symbol and the grid preview. The add functions register a field in the base class together
 * with its rule, which then runs on text changes. A rule stores the value, restores an earlier one
 * or, for angles, writes a limit into the box. Once an angle is stored, its callback lets the
 * derived dialog redraw a picture. The pictures exist only after addWaferFrame and addGridFrame
 * have run, and the drawing functions do nothing before that.
 */
#include "options/relief_options_dialog.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include "render3d/orientation_preview.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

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

constexpr int AngleLimit = 3; // characters a user may type into an angle box
constexpr double AngleBoxWidth = 435;
constexpr double ViewFrameWidth = 3135;
constexpr double ViewFrameHeight = 1695;
constexpr double ViewBoxSide = 1095;

/*! \brief A caption right-aligned before a box at \a boxLeft, and a degree sign after it. */
void addAngleCaptions(QWidget &parent, const QString &caption, double boxLeft, double top)
{
    // For a box at 2400 the caption spans 1305 to 2355, leaving a gap of 45, and the degree sign
    // starts at 2400 + 435 + 30 = 2865.
    QLabel *label = form::addLabel(parent, caption, boxLeft - 1095, top, 1050);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form::addLabel(parent, QStringLiteral("°"), boxLeft + AngleBoxWidth + 30, top, 195);
}

} // namespace

ReliefOptionsDialog::ReliefOptionsDialog(HostServices &host, const QString &frameCaption,
                                         double width, double height, double frameWidth,
                                         double frameHeight, QWidget *parent)
    : PlotOptionsDialog(host, frameCaption, width, height, frameWidth, frameHeight, parent)
{
    // The base class shows no icon by default; this one applies to failed checks at OK and to
    // errors raised while typing.
    setMessageIcon(MessageIcon::Error);
}

ReliefOptionsDialog::~ReliefOptionsDialog() = default;

PlotOptionsDialog::NumberField &
ReliefOptionsDialog::addAngleField(QWidget &parent, const QString &objectName,
                                   const QString &caption, double left, double top,
                                   AngleRange range, std::function<void()> stored)
{
    addAngleCaptions(parent, caption, left, top);
    // The empty name and bounds leave angles out of the check at OK; angleRule already keeps the
    // stored value within its range.
    return addNumberField(parent, objectName, QString(), left, top, AngleBoxWidth, AngleLimit, {},
                          [this, range, stored = std::move(stored)](NumberField &field) {
                              angleRule(field, range, stored);
                          });
}

PlotOptionsDialog::NumberField &
ReliefOptionsDialog::addDecimalField(const QString &objectName, const QString &name, double left,
                                     double top, double width, int typingLimit,
                                     std::function<Bounds()> bounds, DecimalEntry entry)
{
    return addNumberField(objectName, name, left, top, width, typingLimit, std::move(bounds),
                          [this, entry](NumberField &field) { decimalRule(field, entry); });
}

PlotOptionsDialog::NumberField &
ReliefOptionsDialog::addWholeNumberField(const QString &objectName, const QString &name,
                                         double left, double top, double width, int typingLimit,
                                         std::function<Bounds()> bounds)
{
    return addNumberField(objectName, name, left, top, width, typingLimit, std::move(bounds),
                          [this](NumberField &field) { wholeNumberRule(field); });
}

QGroupBox &ReliefOptionsDialog::addWaferFrame(double left, double top)
{
    auto *box = new QGroupBox(tr("Wafer"), &frame());
    box->setObjectName(QStringLiteral("frWafer"));
    placeTwips(*box, left, top, ViewFrameWidth, ViewFrameHeight);
    // The picture covers 120 to 1215 from the left of the frame, so fields added to the returned
    // box belong to the right of that. drawSymbol uses the picture made last.
    m_symbol = new PictureArea(box);
    m_symbol->setObjectName(QStringLiteral("FNPlot"));
    placeTwips(*m_symbol, 120, 360, ViewBoxSide, ViewBoxSide);
    return *box;
}

QGroupBox &ReliefOptionsDialog::addGridFrame(double left, double top)
{
    auto *box = new QGroupBox(tr("Grid"), &frame());
    box->setObjectName(QStringLiteral("frGrid"));
    placeTwips(*box, left, top, ViewFrameWidth, ViewFrameHeight);
    m_preview = new PictureArea(box);
    m_preview->setObjectName(QStringLiteral("Plot"));
    placeTwips(*m_preview, 120, 360, ViewBoxSide, ViewBoxSide);
    return *box;
}

void ReliefOptionsDialog::drawSymbol(float rotation, float inclination)
{
    // Angle callbacks may arrive when the dialog has no wafer frame or no data set; there is
    // nothing to draw then.
    if (m_symbol == nullptr || dataSet() == nullptr)
        return;
    float centerX = 34;
    float centerY = 34;
    // The frame keeps its caption "Wafer": no caption frame is handed over.
    dataSet()->FlatNotchShow(nullptr, m_symbol->surface(), centerX, centerY, 30, rotation,
                             inclination);
    m_symbol->update();
}

void ReliefOptionsDialog::drawPreview(float alpha, float theta)
{
    // Unlike the symbol, the preview depends on the two angles alone and needs no data set.
    if (m_preview == nullptr)
        return;
    drawOrientationPreview(m_preview->surface(), alpha, theta);
    m_preview->update();
}

qint16 ReliefOptionsDialog::wholeValue(const NumberField &field)
{
    // Angle and whole-number boxes store only whole 16-bit values.
    return toInt16(field.current);
}

void ReliefOptionsDialog::angleRule(NumberField &field, AngleRange range,
                                    const std::function<void()> &stored)
{
    const QString text = field.edit->text();
    // Rejected text is replaced by the value given at SetValues, and the nested run of this rule
    // limits and stores it.
    if (!IsAngleText(text)) {
        putBack(field, plainNumberText(field.given));
        return;
    }
    // Whole numbers between -1 and 361 only; the limits are written into the box, whose
    // change runs this rule again.
    const double value = numericValue(text).value_or(0.0);
    // The ranges treat excess differently: 95 in an UpTo90 box becomes 90, while 360 in the other
    // kind turns over to 0.
    const double upper = range == AngleRange::UpTo90 ? 90.0 : 359.0;
    if (value < 0.0) {
        // setText() has already run this rule on "0", stored it and called back, so returning here
        // keeps the negative value from overwriting it.
        field.edit->setText(QStringLiteral("0"));
        return;
    }
    if (value > upper) {
        field.edit->setText(range == AngleRange::UpTo90 ? QStringLiteral("90")
                                                        : QStringLiteral("0"));
        return;
    }
    field.current = toSingle(value);
    // The callback comes after the store because it reads current. An exception from its drawing
    // is reported by the text slot, but reaches the caller when setFieldValue runs the rule
    // directly.
    if (stored)
        stored();
}

void ReliefOptionsDialog::decimalRule(NumberField &field, DecimalEntry entry)
{
    const QString text = field.edit->text();
    const bool strict = entry == DecimalEntry::StrictRounded;
    // Unlike the default filter, which stores 0 for a lone "-", the non-strict entry accepts that
    // text without touching current.
    if (IsNumberText(text, strict)) {
        if (!strict && text == QLatin1String("-"))
            return; // a number being typed: the stored value stays
        // A long value given widens the box, so a typed number may exceed a single.
        if (const std::optional<float> value = fitSingle(numericValue(text).value_or(0.0))) {
            field.current = *value;
            return;
        }
    }
    // Strict fields get the given value back rounded, half to even. given itself stays unrounded;
    // current takes the rounded number when the restored text passes this rule.
    const float back =
        strict ? toSingle(roundHalfEven(static_cast<double>(field.given))) : field.given;
    putBack(field, plainNumberText(back));
}

void ReliefOptionsDialog::wholeNumberRule(NumberField &field)
{
    const QString text = field.edit->text();
    const double value = numericValue(text).value_or(0.0);
    // A whole number beyond 16 bits is rejected like any other bad text.
    if (IsIntegerText(text) && value >= -32768.0 && value <= 32767.0) {
        field.current = toSingle(value);
        return;
    }
    putBack(field, plainNumberText(field.given));
}

} // namespace quorvel
