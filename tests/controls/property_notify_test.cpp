// Property change signals of the nine controls: every property has a NOTIFY signal, it fires
// once per set with the new value, and the typed twins (QColor, bool, color lists) read and
// write the same state as the integer properties they stand for.

#include "support/control_helpers.h"
#include "support/test_host.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/histo.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot2dc.h>
#include <QuorvelPlots/plot2ds.h>

#include <QColor>
#include <QList>
#include <QMetaProperty>
#include <QPalette>
#include <QPixmap>
#include <QSignalSpy>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace quorvel {
namespace {

using test::createPlaced;

// Each call makes a new TestHost, so no two controls made here are handed the same one.
std::unique_ptr<PlotControl> placed(const QString &className)
{
    return createPlaced(className, std::make_shared<test::TestHost>());
}

// The properties the control class adds to QWidget's.
QList<QMetaProperty> ownProperties(const PlotControl &control)
{
    QList<QMetaProperty> list;
    const QMetaObject &meta = *control.metaObject();
    // QMetaObject numbers inherited properties before a class's own, so starting at QWidget's
    // count skips what QWidget and QObject declare. Properties from classes between QWidget and
    // the concrete control are still listed.
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i)
        list.append(meta.property(i));
    return list;
}

// Values unlike \a current that a setter of its type may take; the first that changes the
// property is used.
QVariantList candidatesFor(const QMetaProperty &property, const QVariant &current)
{
    // The properties that take names or a limits text.
    if (property.name() == QByteArrayView("ColorMap"))
        return {QStringLiteral("cividis"), QStringLiteral("coolwarm")};
    // The checks by name come before the type switch because its QString case appends text to the
    // current value, and the result need not be a map name or a limits text.
    if (property.name() == QByteArrayView("ColorLimits"))
        return {QStringLiteral("p1,p99"), QStringLiteral("mean-3s,mean+3s")};
    // An enum that reads 0 is offered 1 and any other is offered 0, so the candidate differs from
    // the current value. This has to precede the switch, whose cases match plain types and not an
    // enum's own metatype.
    if (property.isEnumType())
        return {QVariant(current.toInt() == 0 ? 1 : 0)};
    switch (current.metaType().id()) {
    case QMetaType::Int:
        // Two steps in opposite directions: if a setter holds the value at an upper bound, the
        // first has no effect and the second still moves it.
        return {current.toInt() + 2, current.toInt() - 2};
    case QMetaType::Double:
        return {current.toDouble() + 1.0, current.toDouble() - 1.0};
    case QMetaType::Float:
        return {current.toFloat() + 1.0f, current.toFloat() - 1.0f};
    case QMetaType::Short:
        // Arithmetic on a short gives an int, so the result is cast back and wrapped with
        // fromValue to keep the variant's type at Short.
        return {QVariant::fromValue<qint16>(static_cast<qint16>(current.toInt() + 1)),
                QVariant::fromValue<qint16>(static_cast<qint16>(current.toInt() - 1))};
    case QMetaType::UInt:
        // XOR with a nonzero mask cannot give the same number back, and the mask leaves the top
        // byte as it was: 0x00FFFFFF becomes 0x005F4F3F.
        return {QVariant::fromValue<quint32>(current.toUInt() ^ 0x00A0B0C0u)};
    case QMetaType::QString:
        return {current.toString() + QStringLiteral(" (lot 7)")};
    case QMetaType::Bool:
        return {!current.toBool()};
    case QMetaType::QColor:
        return {QColor(0x12, 0x34, 0x56)};
    case QMetaType::QPixmap: {
        QPixmap icon(8, 8);
        icon.fill(Qt::red);
        return {icon};
    }
    default:
        // QList<QColor> has no built-in type constant that could serve as a case label, so it is
        // recognised by what the variant converts to.
        if (current.canConvert<QList<QColor>>())
            return {QVariant::fromValue(QList<QColor>{QColor(0x65, 0x43, 0x21)})};
        // A property of a type not handled above gets no candidates. The caller's loop then does
        // not run and its final check fails, which shows that a case has to be added here.
        return {};
    }
}

// Equal values; pictures, which QVariant cannot compare, compare by pixels.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // The pixel comparison needs a pixmap on both sides; if just one holds a pixmap, the general
    // comparison below decides.
    if (a.metaType() == QMetaType::fromType<QPixmap>() && b.metaType() == a.metaType())
        return a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage();
    return a == b;
}

// The parameter is a control's class name, which each test passes to placed() to get a control of
// its own.
class PropertyNotify : public ::testing::TestWithParam<QString> {};

TEST_P(PropertyNotify, EveryPropertyHasANotifySignal)
{
    const std::unique_ptr<PlotControl> control = placed(GetParam());
    // EXPECT lets the loop go on after a failure, so one run names all the properties that lack a
    // signal.
    for (const QMetaProperty &p : ownProperties(*control))
        EXPECT_TRUE(p.hasNotifySignal()) << p.name();
}

TEST_P(PropertyNotify, SettingAPropertyFiresItsSignalOnceWithTheNewValue)
{
    const std::unique_ptr<PlotControl> control = placed(GetParam());
    test::loadSample(*control);
    for (const QMetaProperty &p : ownProperties(*control)) {
        // Read-only properties cannot be written here; ReadOnlyPropertiesTellTheirChanges provokes
        // their signals by other means.
        if (!p.isWritable())
            continue;
        SCOPED_TRACE(p.name());
        bool changed = false;
        for (const QVariant &value : candidatesFor(p, p.read(control.get()))) {
            const QVariant before = p.read(control.get());
            // Both spies are made anew before each write, so signals from an earlier candidate
            // that changed nothing cannot enter the counts.
            QSignalSpy notify(control.get(), p.notifySignal());
            QSignalSpy notices(control.get(), &PlotControl::propertyChanged);
            ASSERT_TRUE(p.write(control.get(), value));
            // A setter may accept a value and still leave the property as it was; such a write
            // proves nothing about the signal, so the next candidate is tried.
            if (p.read(control.get()) == before)
                continue;
            changed = true;
            ASSERT_EQ(notify.count(), 1);
            // The property's own signal must fire exactly once, but the general one has just a
            // lower bound, so a set that also reports other properties passes.
            EXPECT_GE(notices.count(), 1);
            if (p.notifySignal().parameterCount() == 1) {
                EXPECT_TRUE(sameValue(notify.first().first(), p.read(control.get())));
            }
            // One effective candidate is enough. Without the break, the next one would be written
            // to a property that no longer has the value the candidates were derived from.
            break;
        }
        EXPECT_TRUE(changed) << "no candidate value changed the property";
    }
}

TEST_P(PropertyNotify, ReadOnlyPropertiesTellTheirChanges)
{
    const std::unique_ptr<PlotControl> control = placed(GetParam());
    QSignalSpy statistics(control.get(), &PlotControl::statisticsChanged);
    QSignalSpy error(control.get(), &PlotControl::errorStringChanged);

    test::loadSample(*control);
    EXPECT_EQ(statistics.count(), 1);
    test::loadSample(*control); // the same data: nothing to tell
    EXPECT_EQ(statistics.count(), 1);

    const std::vector<double> none;
    // Empty arrays must be refused with a nonzero result and a new error text. The count is
    // asserted next because first() on an empty spy is invalid.
    EXPECT_NE(control->loadSites(none, none, none), 0);
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.first().first().toString(), control->errorString());

    QSignalSpy host(control.get(), &PlotControl::hostServicesChanged);
    control->setHostServices(std::make_shared<test::TestHost>());
    EXPECT_EQ(host.count(), 1);
}

// The class names become the test name suffixes, so they must be unique and made of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Controls, PropertyNotify, ::testing::ValuesIn(controlClassNames()),
                         [](const auto &info) { return info.param.toStdString(); });

// ---- Typed twins ------------------------------------------------------------------------------

TEST(TypedProperties, ColorsRoundTripWithTheIntegerProperties)
{
    const std::unique_ptr<PlotControl> control = placed(QStringLiteral("Plot2DC"));
    struct Pair {
        const char *integer;
        const char *typed;
    };
    for (const Pair pair :
         {Pair{"BackColor", "backColor"}, Pair{"MeanCurveColor", "meanCurveColor"},
          Pair{"UpperCurveColor", "upperCurveColor"}, Pair{"LowerCurveColor", "lowerCurveColor"}}) {
        SCOPED_TRACE(pair.integer);
        ASSERT_TRUE(control->setProperty(pair.typed, QColor(0x11, 0x22, 0x33, 0x80)));
        // The integers keep red in the lowest byte and blue in the third, so 0x11, 0x22, 0x33
        // reads as 0x332211, and 0x0000FF below reads back as red.
        EXPECT_EQ(control->property(pair.integer).toUInt(), 0x332211u); // alpha is dropped
        ASSERT_TRUE(control->setProperty(pair.integer, QVariant::fromValue<quint32>(0x0000FF)));
        EXPECT_EQ(control->property(pair.typed).value<QColor>(), QColor(Qt::red));
    }
    // A system color reads as the palette's entry: 15, the button face. (The curve colors
    // live in singles of the data set, which keep no system color exactly.)
    ASSERT_TRUE(control->setProperty("BackColor", QVariant::fromValue(systemColor(15))));
    EXPECT_EQ(control->property("backColor").value<QColor>(),
              control->palette().color(QPalette::Active, QPalette::Button));
    // The cast is valid because placed() was asked for this class. It gives access to the C++
    // overloads of setBackColor, which calls through setProperty do not choose between.
    auto &contour = static_cast<Plot2DC &>(*control);
    contour.setBackColor(Qt::blue); // a color, not the integer 9
    EXPECT_EQ(contour.BackColor(), 0xFF0000u);
    contour.setBackColor(0x00FF00u);
    EXPECT_EQ(contour.backColor(), QColor(Qt::green));
}

TEST(TypedProperties, FlagsRoundTripAsBooleans)
{
    for (const char *className : {"Plot2D", "Plot2DS", "Plot2DC"}) {
        SCOPED_TRACE(className);
        const std::unique_ptr<PlotControl> control = placed(QString::fromLatin1(className));
        // property() returns an invalid variant for a name the class lacks, so this picks
        // ShowSites where it exists and PlotColored elsewhere.
        const char *flag = control->property("ShowSites").isValid() ? "ShowSites" : "PlotColored";
        const char *typed = control->property("ShowSites").isValid() ? "sitesMarked" : "colored";
        for (const char *pair : {flag, "HideLegend"}) {
            // This compares pointers, not text. It works because the first array element is a copy
            // of flag itself.
            const char *twin = pair == flag ? typed : "legendHidden";
            ASSERT_TRUE(control->setProperty(twin, true));
            // True is stored as -1, yet any nonzero integer counts as true on reading, which the
            // write of 1 below checks.
            EXPECT_EQ(control->property(pair).toInt(), -1);
            ASSERT_TRUE(control->setProperty(twin, false));
            EXPECT_EQ(control->property(pair).toInt(), 0);
            ASSERT_TRUE(control->setProperty(pair, QVariant::fromValue<qint16>(1)));
            EXPECT_TRUE(control->property(twin).toBool());
        }
    }
}

TEST(TypedProperties, IntervalColorListsSetTheIntervalColorsAndTellOnce)
{
    for (const auto &[className, count] : {std::pair{"Plot2D", 10}, std::pair{"Plot2DS", 3}}) {
        SCOPED_TRACE(className);
        const std::unique_ptr<PlotControl> control = placed(QString::fromLatin1(className));
        QList<QColor> colors;
        for (int i = 0; i < count; ++i)
            colors.append(QColor(10 * i, 20, 30));
        // The spies name their signals as text because the two classes are handled here through
        // PlotControl; the signature must match the declared signal or the spy records nothing.
        QSignalSpy list(control.get(), SIGNAL(intervalColorsChanged(QList<QColor>)));
        QSignalSpy first(control.get(), SIGNAL(IntervalColor0Changed(quint32)));
        ASSERT_TRUE(control->setProperty("intervalColors", QVariant::fromValue(colors)));
        EXPECT_EQ(list.count(), 1);
        EXPECT_EQ(first.count(), 1);
        EXPECT_EQ(control->property("intervalColors").value<QList<QColor>>(), colors);
        EXPECT_EQ(control->property("IntervalColor1").toUInt(), rgb(10, 20, 30));

        // Too many colors change nothing.
        colors.append(Qt::black);
        // The first color is changed too, so a setter that stored entries before checking the
        // count would show: IntervalColor0 would read white and not rgb(0, 20, 30).
        colors[0] = Qt::white;
        EXPECT_THROW(control->setProperty("intervalColors", QVariant::fromValue(colors)),
                     InvalidArgumentError);
        EXPECT_EQ(control->property("IntervalColor0").toUInt(), rgb(0, 20, 30));
    }
}

TEST(TypedProperties, SigmaColorsKeepTheLargestColorsAsTheIntervalColorsDo)
{
    for (const char *className : {"Plot2D", "Plot2DS"}) {
        SCOPED_TRACE(className);
        const std::unique_ptr<PlotControl> control = placed(QString::fromLatin1(className));
        ASSERT_TRUE(control->setProperty("IntervalColor0", QVariant::fromValue(0xFFFFFFFFu)));
        // 0xFFFFFF00 is the largest single below 2^32. Converted to a single, 0xFFFFFFFF would
        // round up to 2^32, which no longer fits a quint32.
        EXPECT_EQ(control->property("IntervalColor0").toUInt(), 0xFFFFFF00u);
    }
}

TEST(TypedProperties, ATwinFiresWithItsIntegerProperty)
{
    const std::unique_ptr<PlotControl> control = placed(QStringLiteral("Histo"));
    auto &histo = static_cast<Histo &>(*control);
    QSignalSpy integer(&histo, &Histo::BeamColorChanged);
    QSignalSpy typed(&histo, &Histo::beamColorChanged);
    histo.setBeamColor(QColor(Qt::yellow));
    ASSERT_EQ(integer.count(), 1);
    ASSERT_EQ(typed.count(), 1);
    // Yellow is full red and full green, so with red in the lowest byte the integer signal carries
    // 0x00FFFF.
    EXPECT_EQ(integer.first().first().toUInt(), 0x00FFFFu);
    EXPECT_EQ(typed.first().first().value<QColor>(), QColor(Qt::yellow));
}

} // namespace
} // namespace quorvel
