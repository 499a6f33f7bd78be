// The print methods of the controls: result codes, print minimums and what reaches the print
// target.

#include "control_fixtures.h"
#include "support/recording_surface.h"
#include <QuorvelPlots/histo.h>
#include <QuorvelPlots/line_scan.h>
#include <QuorvelPlots/picture_size.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot2dc.h>
#include <QuorvelPlots/plot2dn.h>
#include <QuorvelPlots/plot2ds.h>
#include <QuorvelPlots/plot3d.h>
#include <QuorvelPlots/plot3db.h>
#include <QuorvelPlots/plot3ds.h>
#include <QuorvelPlots/plot_document.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>

using namespace quorvel;
using namespace quorvel::test;

namespace {

/*! \brief One control type's print plot call and its minimum size (1/1440 inch). */
struct PrintCase {
    std::string name;
    std::function<std::unique_ptr<PlotControl>()> make;
    // The result code is widened to double, whatever number type the control's own PrintPlot
    // returns; small whole codes stay exact, so they can be compared with EXPECT_EQ.
    std::function<double(PlotControl &)> printPlot;
    double minimumWidth;
    double minimumHeight;
};

// Both functions are bound to the same C: the static_cast in printPlot is valid just for a control
// that came from this case's make.
template <class C> PrintCase printCase(const char *name, double w, double h)
{
    return {name, [] { return std::make_unique<C>(); },
            [](PlotControl &c) {
                return static_cast<double>(static_cast<C &>(c).PrintPlot(100, 100, 6000, 5000));
            },
            w, h};
}

std::vector<PrintCase> printCases()
{
    return {
        printCase<Plot2D>("Plot2D", 750, 750),     printCase<Plot2DS>("Plot2DS", 750, 750),
        printCase<Plot2DC>("Plot2DC", 750, 750),   printCase<Plot2DN>("Plot2DN", 750, 750),
        printCase<Plot3D>("Plot3D", 2500, 1750),   printCase<Plot3DS>("Plot3DS", 2500, 1750),
        printCase<Plot3DB>("Plot3DB", 2500, 1750), printCase<LineScan>("LineScan", 4000, 2850),
    };
}

/*! \brief A control set up as newly placed, with a recording print target. */
struct Printing {
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    RecordingSurface target{10000, 8000, SurfaceKind::Printer, 2.4f};
    // Declared last and so destroyed first: the control holds a plain pointer to target, which has
    // to outlive it. No data is loaded yet, so that a test can try the refusals before it calls
    // load().
    std::unique_ptr<PlotControl> control;

    explicit Printing(std::unique_ptr<PlotControl> made)
        : control(std::move(made))
    {
        setUpAsPlaced(*control, host);
        control->setPrinterObj(&target);
    }

    void load() { loadSample(*control); }
};

// Takes one control through the refusals in turn, removing one cause at a time: no data, no print
// target, too narrow, and at last a plot that prints.
TEST(PrintMethods, ResultCodesAndMinimumSizes)
{
    for (const PrintCase &c : printCases()) {
        SCOPED_TRACE(c.name);
        Printing p(c.make());
        PlotControl &control = *p.control;
        // QWidget::resize() does not go below the widget's minimum size, so that is lifted first;
        // otherwise the control could stay wider than the too narrow size set further down.
        control.setMinimumSize(0, 0);
        // The 200 units to spare keep the rounding to whole pixels from deciding the result.
        // Plot2D needs 750 x 750 and gets 950 x 950 here, then 650 x 950 for the narrow case.
        control.resize(control.pixels(c.minimumWidth + 200), control.pixels(c.minimumHeight + 200));
        const auto saysWhy = [&control](const QString &reason) {
            EXPECT_TRUE(control.errorString().contains(reason))
                << control.errorString().toStdString();
        };
        EXPECT_EQ(c.printPlot(control), 2.0) << "without data";
        saysWhy("There is nothing to print: no data is loaded.");
        EXPECT_EQ(control.PrintWaferSize(0, 0), 1);
        EXPECT_EQ(control.PrintWaferStatistic(0, 0, "nm"), 1);
        saysWhy("no data is loaded");
        EXPECT_TRUE(p.target.calls().empty());

        p.load();
        // A missing target gives the same code 2 as missing data, so the reason in errorString()
        // is what tells the two apart.
        control.setPrinterObj(nullptr);
        EXPECT_EQ(c.printPlot(control), 2.0) << "without a print target";
        saysWhy("no print target (PrinterObj) is set");
        control.setPrinterObj(&p.target);

        // The height stays ample, so code 1 can come from the width alone.
        control.resize(control.pixels(c.minimumWidth - 100), control.pixels(c.minimumHeight + 200));
        EXPECT_EQ(c.printPlot(control), 1.0) << "too narrow";
        saysWhy(QStringLiteral("smaller than the %1 × %2 it needs to print")
                    .arg(c.minimumWidth)
                    .arg(c.minimumHeight));
        // Covers the refused calls so far: none of them may draw something before it gives up.
        EXPECT_TRUE(p.target.calls().empty());

        control.resize(control.pixels(c.minimumWidth + 200), control.pixels(c.minimumHeight + 200));
        EXPECT_EQ(c.printPlot(control), 0.0);
        // A print that succeeds also clears the reason left by the refusal before it.
        EXPECT_EQ(control.errorString(), QString());
        EXPECT_GT(p.target.count("Line") + p.target.count("Polygon"), 0u);
        // Without this the texts of the plot itself would be counted below, and the check on
        // PrintText would say nothing about the statistic and the wafer size.
        p.target.clearCalls();
        EXPECT_EQ(control.PrintWaferStatistic(0, 0, "nm"), 0);
        // The unit passed to PrintWaferStatistic ends up in the control's own data, not just on
        // the paper.
        EXPECT_EQ(control.data().Meas_unit, "nm");
        EXPECT_EQ(control.PrintWaferSize(0, 0), 0);
        EXPECT_GT(p.target.count("PrintText"), 0u);
    }
}

// Without data a legend returns 1 where PrintPlot returns 2; the polygons counted after loading
// are the legend's boxes, since no plot is printed here.
TEST(PrintMethods, LegendsWhereTheControlsHaveThem)
{
    Printing d(std::make_unique<Plot2D>());
    auto &plot2d = static_cast<Plot2D &>(*d.control);
    EXPECT_EQ(plot2d.PrintLegend(0, 0), 1.0f);
    d.load();
    EXPECT_EQ(plot2d.PrintLegend(0, 0), 0.0f);
    EXPECT_EQ(d.target.count("Polygon"), 10u); // one box per interval

    Printing s(std::make_unique<Plot3DS>());
    auto &sigma = static_cast<Plot3DS &>(*s.control);
    EXPECT_EQ(sigma.PrintLegend_No_Frame(0, 0), 1);
    s.load();
    EXPECT_EQ(sigma.PrintLegend(0, 0), 0);
    EXPECT_EQ(s.target.count("Polygon"), 3u); // above, within, below
}

TEST(PrintMethods, HistogramChecksItsSizeBeforeItsData)
{
    Printing p(std::make_unique<Histo>());
    auto &histo = static_cast<Histo &>(*p.control);
    // Both faults are present at once, 90 units of height and no data. Code 1 rather than 2 shows
    // that the size is looked at first.
    histo.resize(histo.pixels(5000), histo.pixels(90));
    EXPECT_EQ(histo.PrintPlot(0, 0, 5000, 3000), 1); // inner height below 100, even without data
    EXPECT_TRUE(histo.errorString().contains("× 100 it needs to print"))
        << histo.errorString().toStdString();
    histo.resize(histo.pixels(5000), histo.pixels(3000));
    EXPECT_EQ(histo.PrintPlot(0, 0, 5000, 3000), 2);
    p.load();
    EXPECT_EQ(histo.PrintPlot(0, 0, 5000, 3000), 0);
    EXPECT_EQ(histo.PrintPlot_THN(0, 0, 5000, 3000), 0);
    EXPECT_GT(p.target.calls().size(), 50u);
}

TEST(PrintMethods, AHistogramFarLargerThanThePageDrawsOnlyTheCurveThePageShows)
{
    // A regression: a rectangle 2e9 / 1440 inch wide drew two billion curve segments.
    for (const qint16 type : {qint16{1}, qint16{3}}) { // standing and turned
        SCOPED_TRACE(type);
        Printing p(std::make_unique<Histo>());
        auto &histo = static_cast<Histo &>(*p.control);
        histo.resize(histo.pixels(5000), histo.pixels(3000));
        p.load();
        histo.setPlotType(type);
        const float huge = 2e9f;
        // The huge side is the one the curve runs along: the width when standing (type 1), the
        // height when turned (type 3).
        ASSERT_EQ(type == 1 ? histo.PrintPlot(0, 0, huge, 3000) : histo.PrintPlot(0, 0, 3000, huge),
                  0);
        std::size_t curve = 0;
        // Curve segments are told from axes and bars by their color.
        for (const RecordedCall &line : p.target.callsNamed("Line"))
            curve += line.color == histo.GaussCurveColor() ? 1 : 0;
        // One segment per unit along the page's side and the pen's width, and the sigma
        // markers.
        const double side = type == 1 ? p.target.ScaleWidth() : p.target.ScaleHeight();
        EXPECT_GT(curve, 0u);
        // The limit follows the page's side, with 50 to spare for the pen and the markers, and not
        // the 2e9 of the rectangle.
        EXPECT_LE(curve, static_cast<std::size_t>(side) + 50);
    }
}

TEST(PrintMethods, APlotDocumentTheSizeOrTheDeviceCannotHoldIsRefused)
{
    Printing p(std::make_unique<Plot2D>());
    p.load();
    // One past the largest side, a side of zero, and a default QSize, which is -1 x -1.
    for (const QSize size : {QSize(LargestPictureSide + 1, 100), QSize(100, 0), QSize()}) {
        QBuffer buffer;
        EXPECT_THROW(writePlotDocument(*p.control, buffer, PlotDocumentFormat::Pdf, size),
                     InvalidArgumentError)
            << size.width() << " x " << size.height();
        // A refused size leaves the device unopened, as the caller handed it over.
        EXPECT_FALSE(buffer.isOpen());
    }
    // The size is fine this time; the device is open already, but not for writing, which gives
    // FileError in place of InvalidArgumentError.
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_THROW(writePlotDocument(*p.control, readOnly, PlotDocumentFormat::Svg, QSize(200, 200)),
                 FileError);
    EXPECT_EQ(p.control->PrinterObj(), &p.target) << "the control's printer is as it was";

    // A device not open yet is opened for the document and closed after it.
    QBuffer closed;
    EXPECT_EQ(writePlotDocument(*p.control, closed, PlotDocumentFormat::Svg, QSize(400, 400)), 0.0);
    EXPECT_FALSE(closed.isOpen());
    EXPECT_TRUE(closed.data().contains("<svg"));
}

TEST(PrintMethods, AContourDistanceTooSmallIsReportedWhenPrinting)
{
    Printing p(std::make_unique<Plot2DC>());
    auto &contour = static_cast<Plot2DC &>(*p.control);
    p.load();
    contour.setInterval(0.001f);
    // The plot still returns 0: a contour distance that cannot be drawn is told through the host's
    // message, so a caller that looks at the code alone does not learn of it.
    EXPECT_EQ(contour.PrintPlot(0, 0, 6000, 5000), 0);
    ASSERT_EQ(p.host->messages.size(), 1u);
    EXPECT_EQ(p.host->messages[0].title, "No Contour Plot possible");
}

} // namespace
