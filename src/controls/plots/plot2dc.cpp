/*
 * Draws the wafer values as contour lines a set percentage apart, in color or black and white, and
 * shows that distance in the legend in place of a color scale. The line settings live in members
 * of this class, but the three curve colors are kept in the wafer data, where the contour drawing
 * finds them. Screen and print both pass their outcome to reportContour, which tells the user when
 * the lines would lie too close. drawPlot and mapPlacement each work out the disc's size and have
 * to stay in step.
 */
#include <QuorvelPlots/plot2dc.h>

#include "frame/event_loop_safety.h"

#include "print/print_wafer.h"

#include "forms/caption_group_box.h"
#include "forms/input_checks.h"
#include "forms/twips.h"
#include "frame/legend_panel.h"
#include "options/frm_plot_opt_2dc.h"
#include "render2d/contour_drawing.h"
#include "surface/picture_area.h"
#include "surface/system_colors.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace quorvel {

namespace {

// The texts of the core's contour message, for lupdate; translated where they are shown.
[[maybe_unused]] constexpr const char *ContourMessageTexts[] = {
    QT_TRANSLATE_NOOP("quorvel::Plot2DC", "Difference of Mean, Maximum, and Minimum too small"),
    QT_TRANSLATE_NOOP("quorvel::Plot2DC", "No Contour Plot possible"),
};

// The prefix also starts the keys in persistedColors, so changing it would lose stored curve
// colors.
PlotFrameTraits plot2dcTraits()
{
    PlotFrameTraits t;
    t.prefix = QStringLiteral("2DC");
    t.negativeTestDiameterTakesWafer = true;
    t.waferDiameterDefaultsTo200 = true;
    t.drawingAreaMouse = DrawingAreaMouse::Taken;
    t.fixedLegendWidth = true;
    t.keptSmallWidth = 3420;
    t.keptSmallHeight = 1335;
    return t;
}

} // namespace

Plot2DC::Plot2DC(QWidget *parent)
    : MapPlotControl(plot2dcTraits(), parent)
{
    setObjectName(QStringLiteral("Plot2DC"));
    // The interval legend must exist before placeNewly, since it changes the height of the legend
    // frame and moves the symbol frame and the button.
    createIntervalLegend();
    placeNewly();
}

void Plot2DC::createIntervalLegend()
{
    // The legend frame shows the line distance instead of a color scale.
    legendPanel().hide();
    CaptionGroupBox &frleg = legendFrame();
    // Only the height changes; the width stays as the base class set it. The interval panel ends
    // at 345 + 855 = 1200, inside the 1335 of the frame.
    frleg.resize(frleg.width(), pixels(1335));
    m_frInt = new QWidget(&frleg);
    placeTwips(*m_frInt, 135, 345, 1695, 855);
    // Mouse events skip the panel and its labels and reach the legend frame beneath.
    m_frInt->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *caption = new QLabel(tr("Interval:"), m_frInt);
    // The three labels share one row of the 1695 wide panel: the caption takes 0 to 735, the
    // number 735 to 1350 and the percent sign 1410 to 1665.
    placeTwips(*caption, 0, 240, 735, 255);
    m_lbldist = new QLabel(m_frInt);
    m_lbldist->setObjectName(QStringLiteral("lbldist"));
    m_lbldist->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(*m_lbldist, 735, 240, 615, 255);
    auto *percent = new QLabel(QStringLiteral("%"), m_frInt);
    placeTwips(*percent, 1410, 240, 255, 255);
    symbolFrame().move(symbolFrame().x(), pixels(1920));
    optionsButton().move(optionsButton().x(), pixels(3840));
    // Called again because the panel did not exist when the base class was constructed and still
    // needs its background.
    applyBackColor(BackColor());
}

// ---- Properties -----------------------------------------------------------------------------

void Plot2DC::setInterval(float percent)
{
    // Zero and negative distances become 1, as does a value that is not a number, because the
    // comparison is false for it. A distance of 0.5 is kept.
    m_interval = percent > 0.0f ? percent : 1.0f;
    optionChanged("Interval");
}

void Plot2DC::setMarkSites(qint16 marks)
{
    // Stored as given; the notice differs from the property name in its first letter, which is why
    // both are passed.
    m_markSites = marks;
    optionChanged("markSites", "MarkSites");
}

void Plot2DC::setResolution(qint16 reso)
{
    m_resolution = reso;
    optionChanged("Resolution");
}

void Plot2DC::setPlotColored(qint16 colored)
{
    // Any nonzero value counts as colored and is stored as ColorPlot.
    m_plotColored = colored != 0 ? ColorPlot : BWhitePlot;
    optionChanged("PlotColored");
}

quint32 Plot2DC::MeanCurveColor() const
{
    // The mean curve uses ColS2, the upper one ColS1 and the lower one ColS3. The data holds
    // colors as single values, so each access goes through the conversion pair colorFromSingle and
    // singleFromColor.
    return colorFromSingle(data().ColS2);
}

void Plot2DC::setMeanCurveColor(quint32 color)
{
    mutableData().ColS2 = singleFromColor(color);
    optionChanged("MeanCurveColor");
}

quint32 Plot2DC::UpperCurveColor() const
{
    return colorFromSingle(data().ColS1);
}

void Plot2DC::setUpperCurveColor(quint32 color)
{
    mutableData().ColS1 = singleFromColor(color);
    optionChanged("UpperCurveColor");
}

quint32 Plot2DC::LowerCurveColor() const
{
    return colorFromSingle(data().ColS3);
}

void Plot2DC::setLowerCurveColor(quint32 color)
{
    mutableData().ColS3 = singleFromColor(color);
    optionChanged("LowerCurveColor");
}

QString Plot2DC::intervalText() const
{
    return m_lbldist->text();
}

// ---- Drawing --------------------------------------------------------------------------------

void Plot2DC::applyPlotDefaults()
{
    // Catches a zero that reached the field without passing setInterval, for example from the
    // options dialog.
    if (m_interval == 0.0f)
        m_interval = 1.0f;
}

void Plot2DC::drawPlot(PlotSurface &plota)
{
    // Takes the shorter side, so the disc fits in both directions. An area 300 wide and 400 high
    // gives a radius of 300 / 2 - 5 = 145.
    const float side =
        drawingArea().height() > drawingArea().width() ? plota.ScaleWidth() : plota.ScaleHeight();
    const std::int16_t radius = toInt16(side / 2.0f - 5.0f);
    // The label is set before drawing, so it shows the distance even if the contour then turns out
    // to be impossible.
    m_lbldist->setText(plainNumberText(m_interval));
    update();
    ContourOptions options{.radius = radius,
                           .distance = m_interval,
                           .markedSites = m_markSites,
                           .resolution = m_resolution,
                           .colored = m_plotColored};
    applyFigureStyle(options);
    reportContour(drawContour(data(), plota, options, RenderTarget::ownArea()));
}

void Plot2DC::applyBackColor(Color color)
{
    MapPlotControl::applyBackColor(color);
    // The panel is missing until createIntervalLegend has built it, so the test keeps earlier
    // calls harmless.
    if (m_frInt != nullptr)
        setBackground(*m_frInt, resolveColor(color, palette()));
    invalidatePlot();
}

void Plot2DC::runOptionsDialog()
{
    eventLoop().runOptions<frmPlotOpt2DC>(
        [this](frmPlotOpt2DC &dialog) {
            const Color back = drawingArea().surface().BackColor();
            dialog.SetValues(data(), m_markSites, m_resolution, m_plotColored, m_interval, back);
        },
        [this](frmPlotOpt2DC &dialog) {
            // The values bypass the setters, so no change notice is sent for each one and the
            // interval is not corrected here.
            m_resolution = dialog.GetReso();
            m_markSites = dialog.GetMarkeSites();
            m_plotColored = dialog.GetShowColor();
            m_interval = dialog.GetDist();
            applyDialogBackColor(dialog.GetBackColor());
        });
}

// ---- Persistence ----------------------------------------------------------------------------

std::vector<PersistedProperty> Plot2DC::persistedColors() const
{
    // A freshly built wafer supplies the default colors, so they follow its initial values without
    // being repeated here.
    const wafer defaults;
    const QString &p = traits().prefix;
    return {
        {p + "MeanCurveCol", "MeanCurveColor",
         QVariant::fromValue(colorFromSingle(defaults.ColS2))},
        {p + "UpperCurveCol", "UpperCurveColor",
         QVariant::fromValue(colorFromSingle(defaults.ColS1))},
        {p + "LowerCurveCol", "LowerCurveColor",
         QVariant::fromValue(colorFromSingle(defaults.ColS3))},
    };
}

std::vector<PersistedProperty> Plot2DC::persistedOptions() const
{
    return {
        {QStringLiteral("StdReso"), "Resolution", QVariant::fromValue(qint32{LowQuality})},
        {QStringLiteral("StdExCon"), "markSites", QVariant::fromValue(qint32{Exact})},
        {QStringLiteral("StdDist"), "Interval", QVariant::fromValue(1.0f)},
        {QStringLiteral("StdColor"), "PlotColored", QVariant::fromValue(qint32{ColorPlot})},
    };
}

void Plot2DC::initOptions()
{
    // These values repeat the defaults in persistedOptions; change both together.
    setResolution(LowQuality);
    setMarkSites(Exact);
    setInterval(1.0f);
    setPlotColored(ColorPlot);
}

qint16 Plot2DC::PrintPlot(float left, float top, float width, float height)
{
    return printPlotWith(750, 750, [&](PrintWafer &printer) {
        if (figureStyle() == FigureStyle::Modern) {
            // No radius is given, because the one in drawPlot comes from the drawing area on
            // screen and means nothing on paper.
            ContourOptions options{.distance = m_interval,
                                   .markedSites = m_markSites,
                                   .resolution = m_resolution,
                                   .colored = m_plotColored};
            applyFigureStyle(options);
            reportContour(printer.PrintModernContour(mutableData(), left, top, width, height,
                                                     options, PlotCaption().toStdString()));
            return;
        }
        reportContour(printer.Print_Contour(mutableData(), left, top, width, height, m_interval,
                                            m_markSites, m_resolution, m_plotColored,
                                            PlotCaption().toStdString()));
    });
}

qint16 Plot2DC::PrintPlot_THN(float left, float top, float width, float height)
{
    // There is no modern branch: this print looks the same whatever figure style is set.
    return printPlotWith(750, 750, [&](PrintWafer &printer) {
        reportContour(printer.Print_Contour_THN(mutableData(), left, top, width, height, m_interval,
                                                m_markSites, m_resolution, m_plotColored,
                                                PlotCaption().toStdString()));
    });
}

void Plot2DC::reportContour(ContourResult result)
{
    // Other results pass silently. The texts arrive at run time, so they are looked up by the
    // context name and must match the entries in ContourMessageTexts to be translated.
    if (result == ContourResult::DistanceTooSmall)
        eventLoop().showMessage(
            QCoreApplication::translate("quorvel::Plot2DC", contourDistanceMessage()),
            QCoreApplication::translate("quorvel::Plot2DC", contourDistanceTitle()),
            MessageIcon::None);
}

std::optional<MapPlotControl::MapPlacement> Plot2DC::mapPlacement(QSizeF picture) const
{
    // The contour plot draws the wafer disc 5 pixels inside the picture's shorter side, about
    // the centre pixel.
    const double w = picture.width();
    const double h = picture.height();
    // A picture 301 by 400 has the centre 150, 200, as 150.5 rounds to the even neighbor, and the
    // radius 145.5 becomes 146. With a wafer diameter of 200 the scale is 146 / 100 = 1.46. Sides
    // under 10 pixels give radius 0, not a negative one.
    const double radius = roundHalfEven(std::max(std::min(w, h) / 2.0 - 5.0, 0.0));
    return MapPlacement{QPointF(roundHalfEven(w / 2.0), roundHalfEven(h / 2.0)),
                        radius / (WaferDiameter() / 2.0)};
}

} // namespace quorvel
