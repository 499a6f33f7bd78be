#include <QuorvelPlots/histo.h>

#include "frame/event_loop_safety.h"

#include "frame/modern_style.h"
#include "modern/modern_histogram.h"
#include "print/print_wafer.h"
#include "render1d/histogram.h"

#include "forms/caption_group_box.h"
#include "forms/line_overlay.h"
#include "forms/twips.h"
#include "model/steps.h"
#include "options/frm_plot_hist.h"
#include "surface/picture_area.h"
#include "surface/system_colors.h"

#include <QLine>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

// The design of the control in 1/1440 inch.
constexpr double ControlWidth = 7485, ControlHeight = 5790;
constexpr double MinimumSide = 2000; // below it a side is enlarged ...
constexpr double GrownSide = 2100;   // ... to this
constexpr double ButtonGap = 120;    // between the plot frame and the button below it
constexpr double HistPicLeft = 120, HistPicTop = 240;
constexpr double HistPicRightMargin = 120, HistPicBottomMargin = 120;

// Margins of the drawing area inside histPic, in pixels: room for the labels on the right and
// below, less on the right when the host places the chart.
constexpr int AutomaticMargin = 40;
constexpr int ChartRightMargin = 20;
constexpr int CornerMarkLength = 7; // pixels
constexpr std::int16_t TickLength = 4;

constexpr float DefaultResolution = 10.0f;
constexpr Color DefaultBeamColor = paletteColor(2);       // green
constexpr Color DefaultGaussCurveColor = paletteColor(4); // dark red

constexpr Color ScrollBarColor = systemColor(0);
constexpr Color LabelBlue = 0xFF0000;
constexpr Color FrameLineColor = 0xC00000;

PlotFrameTraits histoTraits()
{
    PlotFrameTraits t;
    t.negativeTestDiameterTakesWafer = true;
    t.waferDiameterDefaultsTo200 = true;
    t.waferDiameterInvalidatesPlot = true;
    t.persistsCaption = false;
    t.waferStyleChangeName = "FlatNotch";
    return t;
}

/*! \brief The color a stored single holds, or \a fallback when it holds none (a damaged
 *         store), as a store gives the default for a value it cannot read. */
Color storedColor(float single, Color fallback)
{
    try {
        return colorFromSingle(single);
    } catch (const OverflowError &) {
        return fallback;
    }
}

/*! \brief \a pixels as a widget length. A negative length is refused, so that the layout step
 *         setting it is left undone and the area keeps its last length. */
int length(int pixels)
{
    if (pixels < 0)
        throw InvalidArgumentError("a negative length of " + std::to_string(pixels) + " pixels");
    return pixels;
}

} // namespace

Histo::Histo(QWidget *parent)
    : PlotControl(histoTraits(), parent)
{
    setObjectName(QStringLiteral("Histo"));
    // One control-limit setting serves every histogram; a new one starts without limits.
    histogramControlLimits().shown = FlagFalse;

    auto *frmhist = new CaptionGroupBox(QString(), this);
    placeTwips(*frmhist, 0, 0, 7440, 4935);
    m_histPic = new PictureArea(frmhist);
    placeTwips(*m_histPic, HistPicLeft, HistPicTop, 7200, 4575);
    m_histPic->surface().setBackColor(ScrollBarColor);
    m_histPic->surface().setForeColor(LabelBlue);
    m_histPic->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Created before the drawing area, so that the area covers the marks' inner ends.
    m_cornerMarks = new LineOverlay(m_histPic);
    m_cornerMarks->setColor(LabelBlue);
    auto *plota = new PictureArea(m_histPic);
    placeTwips(*plota, 600, 240, 6615, 3765);
    m_plotPlace = plota->pos();
    m_frameLines = new LineOverlay(plota);
    m_frameLines->setColor(FrameLineColor);
    auto *command1 = new QPushButton(tr("Plot-Options"), this);
    placeTwips(*command1, 5880, 5040, 1575, 375);

    setFrameAreas(*frmhist, *plota, *command1);
    // histPic keeps its own background until the host sets BackColor.
    PlotControl::applyBackColor(BackColor());
    resize(pixels(ControlWidth), pixels(ControlHeight));
    placeNewly();
}

// ---- Properties ---------------------------------------------------------------------------

void Histo::setPlotType(qint16 type)
{
    m_plotType = type >= vbbottom && type <= vbRight ? type : qint16{vbbottom};
    optionChanged("PlotType");
}

void Histo::setResolution(float resolution)
{
    const float classes = resolution == 0.0f ? DefaultResolution : resolution;
    m_resolution = toSingle(roundHalfEven(classes));
    optionChanged("Resolution");
}

quint32 Histo::BeamColor() const
{
    return colorFromSingle(data().ColS2);
}

void Histo::setBeamColor(quint32 color)
{
    mutableData().ColS2 = singleFromColor(color);
    optionChanged("BeamColor");
}

quint32 Histo::GaussCurveColor() const
{
    return colorFromSingle(data().ColS1);
}

void Histo::setGaussCurveColor(quint32 color)
{
    mutableData().ColS1 = singleFromColor(color);
    optionChanged("GaussCurveColor");
}

float Histo::storedBeamColor() const
{
    return data().ColS2;
}

void Histo::setStoredBeamColor(float color)
{
    setBeamColor(storedColor(color, DefaultBeamColor));
}

float Histo::storedGaussCurveColor() const
{
    return data().ColS1;
}

void Histo::setStoredGaussCurveColor(float color)
{
    setGaussCurveColor(storedColor(color, DefaultGaussCurveColor));
}

// ---- Methods ------------------------------------------------------------------------------

void Histo::SetChartDim(float topC, float heightC)
{
    m_chartTop = topC;
    m_chartHeight = heightC;
    layoutControl();
}

void Histo::Borderstyle(qint16 Bstyle)
{
    static_cast<CaptionGroupBox &>(plotFrame()).setFlat(Bstyle == 0);
}

void Histo::ShowControlLimit(float LCLs, float UCLs)
{
    histogramControlLimits() = {FlagTrue, LCLs, UCLs};
}

void Histo::ResetControlLimit()
{
    histogramControlLimits().shown = FlagFalse;
}

// ---- Layout and drawing -------------------------------------------------------------------

void Histo::layoutControl()
{
    if (innerWidth() < MinimumSide || innerHeight() < MinimumSide) {
        // Enlarge the short sides where the control stands; the resize lays it out again.
        resize(innerWidth() < MinimumSide ? pixels(GrownSide) : width(),
               innerHeight() < MinimumSide ? pixels(GrownSide) : height());
        return;
    }
    // An error in a step leaves that step undone; the next step runs.
    StepRunner step([] {});
    QWidget &frmhist = plotFrame();
    QPushButton &command1 = optionsButton();
    if (isLegendShown()) {
        step([&] {
            command1.move(pixels(innerWidth() - twips(command1.width())),
                          pixels(innerHeight() - twips(command1.height())));
        });
        step([&] {
            frmhist.resize(frmhist.width(), length(pixels(twips(command1.y()) - ButtonGap)));
        });
    } else {
        step([&] { frmhist.resize(frmhist.width(), length(pixels(innerHeight()))); });
    }
    step([&] { frmhist.resize(length(pixels(innerWidth())), frmhist.height()); });
    step([&] {
        const double frameWidth = twips(frmhist.width());
        const double frameHeight = twips(frmhist.height());
        m_histPic->setGeometry(pixels(twips(frmhist.x()) + HistPicLeft),
                               pixels(twips(frmhist.y()) + HistPicTop),
                               length(pixels(frameWidth - HistPicLeft - HistPicRightMargin)),
                               length(pixels(frameHeight - HistPicTop - HistPicBottomMargin)));
    });
    if (figureStyle() == FigureStyle::Modern) {
        // The modern histogram draws its axes itself, over the whole picture.
        step([&] { drawingArea().setGeometry(m_histPic->rect()); });
    } else {
        step([&] { drawingArea().move(m_plotPlace); });
        placePlotArea();
        step([&] { placeFrameLines(); });
    }
    if (isPlotRequested())
        step([&] { Plot(); });
}

void Histo::placePlotArea()
{
    StepRunner step([] {});
    PictureArea &plota = drawingArea();
    if (m_chartTop != 0.0f) {
        // The host aligns the chart with its own: top and height in 1/1440 inch from the
        // control's top, the drawing area keeping its left edge.
        step([&] { plota.move(plota.x(), pixels(double{m_chartTop} - twips(m_histPic->y()))); });
        step([&] {
            plota.resize(length(m_histPic->width() - plota.x() - ChartRightMargin), plota.height());
        });
        step([&] { plota.resize(plota.width(), length(pixels(m_chartHeight))); });
    } else {
        step([&] {
            plota.resize(length(m_histPic->width() - plota.x() - AutomaticMargin), plota.height());
        });
        step([&] {
            plota.resize(plota.width(), length(m_histPic->height() - plota.y() - AutomaticMargin));
        });
    }
}

void Histo::placeFrameLines()
{
    const PictureArea &plota = drawingArea();
    const int w = plota.width();
    const int h = plota.height();
    m_frameLines->setGeometry(plota.rect());
    m_frameLines->setLines({QLine(0, 0, w, 0), QLine(0, 0, 0, h), QLine(w - 1, 0, w - 1, h),
                            QLine(0, h - 1, w, h - 1)});
    // Two short marks at the bottom left corner of the plot area: to the left and down.
    const QPoint corner(plota.x(), plota.y() + h - 1);
    m_cornerMarks->setGeometry(m_histPic->rect());
    m_cornerMarks->setLines({QLine(corner, corner - QPoint(CornerMarkLength, 0)),
                             QLine(corner, corner + QPoint(0, CornerMarkLength))});
}

void Histo::showRequestedPlot()
{
    redrawPlot();
}

void Histo::redrawPlot()
{
    const HourglassPointer hourglass(*this);
    PictureArea &plota = drawingArea();
    plota.surface().Cls();
    m_histPic->surface().Cls();
    // The plot area's place in histPic and its extent, in pixels; bars and curve are drawn on
    // the area from its own origin.
    HistogramOptions options;
    options.orientation = static_cast<PlotTyEnum>(m_plotType);
    options.classes = m_resolution;
    options.x0 = static_cast<float>(plota.x());
    options.y0 = static_cast<float>(plota.y());
    options.width = static_cast<float>(plota.width() - 1);
    options.height = static_cast<float>(plota.height() - 1);
    options.tickLength = TickLength;
    if (figureStyle() == FigureStyle::Modern) {
        options.style = FigureStyle::Modern;
        options.modern = modernHistogramOptions(modernStyle());
    }
    drawHistogram(data(), plota.surface(), m_histPic->surface(), options, RenderTarget::ownArea())
        .storeInto(mutableData());
    setPlotValid(true);
    plota.update();
    m_histPic->update();
}

void Histo::applyFigureStyleLayout()
{
    const bool classic = figureStyle() == FigureStyle::Classic;
    m_frameLines->setVisible(classic);
    m_cornerMarks->setVisible(classic);
    layoutControl();
}

void Histo::showLegendParts(bool shown)
{
    optionsButton().setVisible(shown);
}

void Histo::applyBackColor(Color color)
{
    PlotControl::applyBackColor(color);
    setBackground(optionsButton(), resolveColor(color, palette()));
    // A new palette changes no color: the graph keeps its own background until the host sets
    // BackColor. A histogram drawn on it is drawn again in the new palette, labels and all.
    if (isFollowingPalette() && isPlotRequested()) {
        redrawPlot();
        return;
    }
    // A picture area taking a new background starts over in it; the drawing area keeps white.
    if (!isFollowingPalette())
        m_histPic->surface().setBackColor(color);
    m_histPic->surface().Cls();
    m_histPic->update();
}

void Histo::runOptionsDialog()
{
    eventLoop().runOptions<frmPlotHist>(
        [this](frmPlotHist &dialog) { dialog.SetValues(data(), m_resolution, BackColor()); },
        [this](const frmPlotHist &dialog) {
            // Taken without change notices: the host stores them with its next save.
            m_resolution = dialog.GetResolution();
            if (dialog.GetBackColor() != BackColor())
                applyBackColor(dialog.GetBackColor());
        });
}

// ---- Persistence --------------------------------------------------------------------------

std::vector<PersistedProperty> Histo::persistedColors() const
{
    return {
        {QStringLiteral("StdBeamColor"), "StoredBeamColor",
         QVariant::fromValue(singleFromColor(DefaultBeamColor))},
        {QStringLiteral("StdGaussCurveColor"), "StoredGaussCurveColor",
         QVariant::fromValue(singleFromColor(DefaultGaussCurveColor))},
    };
}

std::vector<PersistedProperty> Histo::persistedOptions() const
{
    return {
        {QStringLiteral("StdStatResol"), "Resolution", QVariant::fromValue(DefaultResolution)},
        {QStringLiteral("StdPlotType"), "PlotType", QVariant::fromValue(qint32{vbbottom})},
    };
}

void Histo::initOptions()
{
    setResolution(DefaultResolution);
}

void Histo::initOptionsAfterLegend()
{
    setPlotType(vbbottom);
}

bool Histo::printableSize()
{
    const double buttonWidth = twips(optionsButton().width());
    if (innerWidth() >= buttonWidth && innerHeight() >= 100)
        return true;
    setErrorString(tooSmallToPrintReason(std::round(buttonWidth), 100));
    return false;
}

QSizeF Histo::designSize() const
{
    return {ControlWidth, ControlHeight};
}

QSizeF Histo::minimumLayoutSize() const
{
    return {MinimumSide, MinimumSide};
}

qint16 Histo::PrintPlot(float left, float top, float width, float height)
{
    if (!printableSize())
        return TooSmall;
    return printPlotWith(0, 0, [&](PrintWafer &printer) {
        if (figureStyle() == FigureStyle::Modern) {
            HistogramOptions options;
            options.orientation = static_cast<PlotTyEnum>(m_plotType);
            options.classes = m_resolution;
            options.tickLength = TickLength;
            options.style = FigureStyle::Modern;
            options.modern = modernHistogramOptions(modernStyle());
            printer.PrintModernHistogram(mutableData(), left, top, width, height, options,
                                         PlotCaption().toStdString());
            return;
        }
        printer.Print_Histo(m_plotType, mutableData(), left, top, width, height, m_resolution,
                            static_cast<float>(innerWidth()), PlotCaption().toStdString());
    });
}

qint16 Histo::PrintPlot_THN(float left, float top, float width, float height)
{
    if (!printableSize())
        return TooSmall;
    return printPlotWith(0, 0, [&](PrintWafer &printer) {
        printer.Print_Histo_THN(m_plotType, mutableData(), left, top, width, height, m_resolution,
                                static_cast<float>(innerWidth()), PlotCaption().toStdString());
    });
}

} // namespace quorvel
