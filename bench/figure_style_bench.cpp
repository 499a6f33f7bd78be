// The whole exported figure of each of the nine controls, classic and modern, as `quorvel render`
// writes a PNG of it: the control loaded with the sample on the wafer the tool picks for it, then
// printed onto a 1000 × 1000 picture by printPlotImage (the call the PNG writer makes), without
// the PNG encoding. The classic figure has its frame, caption, legend block and wafer symbol; the
// modern one its axes, color bar and the unit "nm".

#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/figure_style.h>
#include <QuorvelPlots/headless_host.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/plot_document.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer_size.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <string>

namespace {

using namespace quorvel;

const QSize PictureSize(1000, 1000);

/*! \brief The control of class \a type set up as the tool sets it up: placed, the wafer of the
 *         sample's size, \a style (modern with the unit "nm"), the sample loaded and plotted;
 *         null when any step fails. */
std::unique_ptr<PlotControl> loadedControl(const QString &type, FigureStyle style)
{
    std::unique_ptr<PlotControl> control = createControl(type);
    control->setHostServices(std::make_shared<HeadlessHost>());
    control->InitProperties();
    const SiteArrays sites = sampleWaferData();
    const WaferSize size = waferSizeFor(sites.x.values(), sites.y.values());
    control->setWaferDiameter(size.waferDiameter);
    control->setTestDiameter(size.testDiameter);
    control->setFigureStyle(style);
    if (style == FigureStyle::Modern)
        control->setUnit(QStringLiteral("nm"));
    if (control->SetWaferData(sites.x, sites.y, sites.z) != LoadOk || control->Plot() != 0)
        return nullptr;
    return control;
}

void runFigure(benchmark::State &state, const QString &type, FigureStyle style)
{
    const std::unique_ptr<PlotControl> control = loadedControl(type, style);
    if (!control) {
        state.SkipWithError("the control did not load or plot the sample");
        return;
    }
    for (auto _ : state) {
        const PrintedImage printed = printPlotImage(*control, PictureSize);
        benchmark::DoNotOptimize(printed.image.constBits());
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The controls are widgets; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const QString &type : controlClassNames()) {
        for (const FigureStyle style : {FigureStyle::Classic, FigureStyle::Modern}) {
            const std::string name = "BM_Figure_" + type.toStdString() +
                                     (style == FigureStyle::Classic ? "_Classic" : "_Modern");
            benchmark::RegisterBenchmark(
                name.c_str(),
                [type, style](benchmark::State &state) { runFigure(state, type, style); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
