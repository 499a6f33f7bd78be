// Fuzzes the renderers through the nine controls: a small data set and property values from
// the input, drawn onto the control's image and printed onto a recording surface.
//
// Input: the control class, then a short program of steps (set a property, load sites, set or
// release the plot limits, resize, plot, print, run pending events), each with its values.

#include "support/recording_surface.h"
#include "support/test_host.h"
#include <QuorvelPlots/bounded_array.h>
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/print_calls.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QMetaProperty>
#include <QVariant>
#include <QWidget>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

using quorvel::PlotControl;

constexpr int MaxSteps = 12;
constexpr int MaxSites = 40;

// A single: mostly a plain decimal in the range of lengths and values a host uses, sometimes
// any bit pattern (NaN, infinities, denormals, the extremes).
float singleFrom(FuzzedDataProvider &in)
{
    if (in.ConsumeBool())
        return std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
    return static_cast<float>(in.ConsumeIntegralInRange<int>(-20000, 20000)) / 100.0f;
}

std::optional<QVariant> valueFor(const QMetaProperty &property, FuzzedDataProvider &in)
{
    switch (property.metaType().id()) {
    case QMetaType::Short:
        return QVariant::fromValue(in.ConsumeIntegral<qint16>());
    case QMetaType::Int:
        return QVariant::fromValue(in.ConsumeIntegral<qint32>());
    case QMetaType::UInt:
        return QVariant::fromValue(in.ConsumeIntegral<quint32>());
    case QMetaType::Float:
        return QVariant::fromValue(singleFrom(in));
    case QMetaType::QString:
        return QVariant(QString::fromStdString(in.ConsumeRandomLengthString(40)));
    default:
        return std::nullopt; // pictures: not drawn by the renderers
    }
}

// The control's own writable properties (those after QWidget's), as a host sets them by name.
std::vector<QMetaProperty> writableProperties(const PlotControl &control)
{
    std::vector<QMetaProperty> properties;
    const QMetaObject *meta = control.metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).isWritable())
            properties.push_back(meta->property(i));
    }
    return properties;
}

void setProperty(PlotControl &control, FuzzedDataProvider &in)
{
    const std::vector<QMetaProperty> properties = writableProperties(control);
    const QMetaProperty &property =
        properties[in.ConsumeIntegralInRange<std::size_t>(0, properties.size() - 1)];
    if (const std::optional<QVariant> value = valueFor(property, in))
        property.write(&control, *value);
}

// A few to a few dozen sites, mostly on and around a 200 mm wafer.
void loadSites(PlotControl &control, FuzzedDataProvider &in)
{
    const int n = in.ConsumeIntegralInRange(0, MaxSites);
    std::vector<float> x, y, z;
    for (int i = 0; i < n; ++i) {
        x.push_back(static_cast<float>(in.ConsumeIntegralInRange<int>(-1100, 1100)) / 10.0f);
        y.push_back(static_cast<float>(in.ConsumeIntegralInRange<int>(-1100, 1100)) / 10.0f);
        z.push_back(singleFrom(in));
    }
    control.SetWaferData(quorvel::BoundedArray<float>(1, x), quorvel::BoundedArray<float>(1, y),
                         quorvel::BoundedArray<float>(1, z));
}

// A position or size on the page, in 1/1440 inch.
float twipsFrom(FuzzedDataProvider &in)
{
    return static_cast<float>(in.ConsumeIntegralInRange(-500, 12000));
}

void print(PlotControl &control, FuzzedDataProvider &in)
{
    constexpr std::array plots = {"PrintPlot", "PrintPlot_THN"};
    constexpr std::array blocks = {"PrintLegend", "PrintLegend_No_Frame", "PrintWaferSize"};
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        const char *name = plots[in.ConsumeIntegralInRange<std::size_t>(0, plots.size() - 1)];
        const float left = twipsFrom(in);
        const float top = twipsFrom(in);
        const float width = twipsFrom(in);
        quorvel::callPrintPlot(control, name, left, top, width, twipsFrom(in));
        break;
    }
    case 1: {
        const char *name = blocks[in.ConsumeIntegralInRange<std::size_t>(0, blocks.size() - 1)];
        const float left = twipsFrom(in);
        quorvel::callPrintBlock(control, name, left, twipsFrom(in));
        break;
    }
    default: {
        const float left = twipsFrom(in);
        const float top = twipsFrom(in);
        quorvel::callPrintStatistic(control, left, top,
                                    QString::fromStdString(in.ConsumeRandomLengthString(12)));
        break;
    }
    }
}

enum class Step { SetProperty, LoadSites, SetLimits, ReleaseLimits, Resize, Plot, Print, Events };

void run(Step step, PlotControl &control, FuzzedDataProvider &in)
{
    switch (step) {
    case Step::SetProperty:
        setProperty(control, in);
        break;
    case Step::LoadSites:
        loadSites(control, in);
        break;
    case Step::SetLimits: {
        const float lower = singleFrom(in);
        control.SetPlotLimit(lower, singleFrom(in));
        break;
    }
    case Step::ReleaseLimits:
        control.ReleasePlotLimit();
        break;
    case Step::Resize: {
        const int width = in.ConsumeIntegralInRange(1, 900);
        control.resize(width, in.ConsumeIntegralInRange(1, 700));
        break;
    }
    case Step::Plot:
        control.Plot();
        control.grab(); // the whole control as the screen shows it
        break;
    case Step::Print:
        print(control, in);
        break;
    case Step::Events:
        QApplication::processEvents();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Controls are widgets: one application for the whole run. It is never destroyed: its
    // destructor among the exit handlers, after Qt's own globals are gone, would crash.
    static int argc = 1;
    static char name[] = "fuzz_renderers";
    static char *argv[] = {name, nullptr};
    static const QApplication *const app = new QApplication(argc, argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const QStringList classes = quorvel::controlClassNames();
    // The print target outlives the control that points at it.
    quorvel::test::RecordingSurface target(10000, 8000, quorvel::SurfaceKind::Printer, 2.4f);
    const std::unique_ptr<PlotControl> control = quorvel::createControl(
        classes[in.ConsumeIntegralInRange<qsizetype>(0, classes.size() - 1)]);
    control->setHostServices(std::make_shared<quorvel::test::TestHost>());
    control->InitProperties();
    control->setPrinterObj(&target);
    control->resize(500, 400);
    control->show();
    for (int i = 0; i < MaxSteps && in.remaining_bytes() > 0; ++i) {
        const auto step =
            static_cast<Step>(in.ConsumeIntegralInRange(0, static_cast<int>(Step::Events)));
        try {
            run(step, *control, in);
        } catch (const quorvel::QuorvelError &) {
            // Refusing a value or a data set is an expected result; the next step goes on.
        }
    }
    QApplication::processEvents();
    return 0;
}
