// A form compiled by uic, as a host builds it: the controls are newly placed when constructed,
// so setupUi's setters keep every value, and the controls plot right after it.

#include "ui_wafer_window.h"

#include <QuorvelPlots/sample_data.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

#include <vector>

namespace {

/*! \brief The window a host writes around the form. */
class WaferWindow : public QMainWindow {
public:
    WaferWindow() { ui.setupUi(this); }

    std::vector<quorvel::PlotControl *> controls() const
    {
        return {ui.waferMap, ui.sigmaMap, ui.histogram, ui.relief};
    }

    Ui::WaferWindow ui;
};

/*! \brief How many pixels of \a image have the color \a color. */
int pixelsOf(const QImage &image, QColor color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == color.rgb() ? 1 : 0;
    return n;
}

/*! \brief How many pixels of \a image differ from its top left one. */
int paintedPixels(const QImage &image)
{
    return image.width() * image.height() - pixelsOf(image, image.pixelColor(0, 0));
}

void loadAndPlot(quorvel::PlotControl &control)
{
    const quorvel::SiteArrays sample = quorvel::sampleWaferData();
    ASSERT_EQ(control.SetWaferData(sample.x, sample.y, sample.z), 0)
        << qPrintable(control.errorString());
    ASSERT_EQ(control.Plot(), 0) << qPrintable(control.errorString());
}

TEST(UicForm, KeepsEveryPropertyTheFormSets)
{
    const WaferWindow window;
    const Ui::WaferWindow &ui = window.ui;
    const struct {
        const QObject *control;
        const char *property;
        QVariant value;
    } cases[] = {
        // set by the form
        {ui.waferMap, "Resolution", 3.0f},
        {ui.waferMap, "sitesMarked", true},
        {ui.waferMap, "PlotCaption", QStringLiteral("Lot 7, thickness")},
        {ui.sigmaMap, "Resolution", 2.5f},
        {ui.sigmaMap, "SigmaRange", 1.5f},
        {ui.histogram, "PlotType", QVariant::fromValue(qint16{2})},
        {ui.histogram, "Resolution", 20.0f},
        {ui.histogram, "beamColor", QColor(0, 0, 255)},
        {ui.histogram, "FigureStyle", QVariant::fromValue(quorvel::FigureStyle::Modern)},
        {ui.histogram, "ColorMap", QStringLiteral("cividis")},
        {ui.histogram, "ColorLimits", QStringLiteral("p1,p99")},
        {ui.relief, "XResolution", 4.0f},
        {ui.relief, "GridInclination", QVariant::fromValue(qint16{45})},
        {ui.relief, "PlotType", QVariant::fromValue(qint16{2})},
        {ui.relief, "legendHidden", true},
        // set by the promoted class's own constructor
        {ui.sigmaMap, "PlotCaption", QStringLiteral("Sigma")},
        // left as a newly placed control has them
        {ui.waferMap, "WaferDiameter", 200.0f},
        {ui.waferMap, "TestDiameter", 194.0f},
        {ui.sigmaMap, "TestDiameter", 194.0f},
        {ui.histogram, "TestDiameter", 194.0f},
        {ui.relief, "YResolution", 5.0f},
        {ui.relief, "PlotCaption", QStringLiteral("Wafer")},
        {ui.relief, "FigureStyle", QVariant::fromValue(quorvel::FigureStyle::Classic)},
        {ui.relief, "ColorMap", QStringLiteral("viridis")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString() + "." + c.property);
        const QVariant value = c.control->property(c.property);
        EXPECT_EQ(value, c.value) << "reads " << value.toString().toStdString();
    }
}

TEST(UicForm, TheControlsPlotRightAfterSetupUi)
{
    const WaferWindow window;
    for (quorvel::PlotControl *control : window.controls()) {
        SCOPED_TRACE(control->objectName().toStdString());
        loadAndPlot(*control);
        EXPECT_GT(paintedPixels(control->grab().toImage()), 1000);
    }
    // The form draws the histogram in the modern style: its bars in the modern figure's blue,
    // where the classic drawing takes the form's BeamColor.
    const QImage histogram = window.ui.histogram->grab().toImage();
    EXPECT_GT(pixelsOf(histogram, QColor(92, 134, 184)), 100);
    EXPECT_EQ(pixelsOf(histogram, QColor(0, 0, 255)), 0);
}

TEST(UicForm, TheFormInAShownWindowLaysOutAndPlots)
{
    WaferWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect central = window.centralWidget()->rect();
    for (quorvel::PlotControl *control : window.controls()) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QSignalSpy errors(control, &quorvel::PlotControl::errorOccurred);
        EXPECT_TRUE(central.contains(control->geometry()));
        EXPECT_GE(control->width(), control->minimumSizeHint().width());
        EXPECT_GE(control->height(), control->minimumSizeHint().height());
        loadAndPlot(*control);
        QApplication::processEvents();
        EXPECT_GT(paintedPixels(control->grab().toImage()), 1000);
        EXPECT_EQ(errors.count(), 0);
    }
    // The map shows its plot in its ten interval colors.
    const QImage map = window.ui.waferMap->cachedImage();
    ASSERT_FALSE(map.isNull());
    int intervalsShown = 0;
    for (const QColor &color : window.ui.waferMap->intervalColors())
        intervalsShown += pixelsOf(map, color) > 0 ? 1 : 0;
    EXPECT_EQ(intervalsShown, 10);
}

} // namespace
