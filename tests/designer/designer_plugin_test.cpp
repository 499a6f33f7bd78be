// The Qt Designer plugin: QUiLoader builds a form holding all nine controls, with properties
// set in the form, and the controls behave as newly placed ones.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QMetaEnum>
#include <QMetaObject>
#include <QMetaProperty>
#include <QUiLoader>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Names carry the namespace, as className() and availableWidgets() return them. The plotting test
// also uses the list to skip children of the form that are not controls.
const QStringList controlClasses = {
    QStringLiteral("quorvel::Plot2D"),  QStringLiteral("quorvel::Plot2DS"),
    QStringLiteral("quorvel::Plot2DC"), QStringLiteral("quorvel::Plot2DN"),
    QStringLiteral("quorvel::Plot3D"),  QStringLiteral("quorvel::Plot3DS"),
    QStringLiteral("quorvel::Plot3DB"), QStringLiteral("quorvel::Histo"),
    QStringLiteral("quorvel::LineScan")};

// GoogleTest builds a new fixture for each test, so each one loads its own form and data plotted
// in one test does not reach the next.
class DesignerForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Dropping the default paths first leaves the build's own plugin directory as the one
        // searched, so a plugin installed elsewhere cannot make the tests pass.
        m_loader.clearPluginPaths();
        m_loader.addPluginPath(QStringLiteral(QUORVEL_DESIGNER_PLUGIN_DIR));
        QFile form(QStringLiteral(QUORVEL_TEST_FORM));
        // A fatal failure in SetUp() skips the test body, which is why the tests use m_form
        // without checking it.
        ASSERT_TRUE(form.open(QIODevice::ReadOnly));
        // The loaded form has no parent, so the unique_ptr owns it and its children.
        m_form.reset(m_loader.load(&form));
        ASSERT_TRUE(m_form) << qPrintable(m_loader.errorString());
        m_form->show();
    }

    // Looks the child up by object name at any depth. It throws because a reference cannot be
    // null; GoogleTest reports the exception as a failure of the running test.
    QWidget &control(const char *name) const
    {
        auto *widget = m_form->findChild<QWidget *>(QString::fromLatin1(name));
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }

    // Declared before m_form and so destroyed after it: the widgets go before the loader that made
    // them.
    QUiLoader m_loader;
    std::unique_ptr<QWidget> m_form;
};

TEST_F(DesignerForm, ThePluginOffersTheNineControls)
{
    const QStringList available = m_loader.availableWidgets();
    for (const QString &name : controlClasses)
        EXPECT_TRUE(available.contains(name)) << qPrintable(name);
}

TEST_F(DesignerForm, TheFormHoldsTheNineControlsWithThePropertiesItSets)
{
    QStringList classes;
    // Direct children only, so widgets inside a control are not listed. The check is for
    // containment, which leaves the form free to hold other widgets.
    for (const QWidget *child : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        classes.append(QString::fromLatin1(child->metaObject()->className()));
    for (const QString &name : controlClasses)
        EXPECT_TRUE(classes.contains(name)) << qPrintable(name);

    const QWidget &map = control("plot2D");
    EXPECT_EQ(map.property("BackColor").toUInt(), 0x996633u);
    // Compared with -1 rather than 1 or true: a property changed to a plain bool would read 1 here
    // and fail.
    EXPECT_EQ(map.property("HideLegend").toInt(), -1);
    EXPECT_EQ(map.property("PlotCaption").toString(), QStringLiteral("Lot 7"));
    EXPECT_EQ(control("plot2DS").property("ShowSites").toInt(), -1);
    EXPECT_EQ(control("plot2DC").property("MeanCurveColor").toUInt(), 0x0000FFu);
    EXPECT_EQ(control("plot2DC").property("PlotColored").toInt(), 0);
    EXPECT_EQ(control("plot3D").property("GridInclination").toInt(), 45);
    EXPECT_EQ(control("histo").property("BeamColor").toUInt(), 0x008000u);
    EXPECT_EQ(control("lineScan").property("angle").toInt(), 45);
    const QWidget &relief = control("plot3D");
    EXPECT_EQ(relief.property("FigureStyle").toInt(), 1) << "Modern";
    EXPECT_EQ(relief.property("Unit").toString(), QStringLiteral("nm"));
    EXPECT_EQ(relief.property("ColorBands").toInt(), 8);
}

TEST_F(DesignerForm, TheModernStylePropertiesShowInThePropertyEditor)
{
    // There is no filter by class here, so a plain widget placed directly on the form would fail
    // this test.
    for (const QWidget *child : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QMetaObject &meta = *child->metaObject();
        SCOPED_TRACE(meta.className());
        for (const char *name : {"FigureStyle", "Unit", "ColorMap", "ColorBands", "ColorLimits",
                                 "DivergingCentre", "ShowStatisticsTitle"}) {
            // An unknown name gives index -1 and with it an invalid QMetaProperty, so a missing
            // property fails the check below instead of crashing.
            const QMetaProperty p = meta.property(meta.indexOfProperty(name));
            EXPECT_TRUE(p.isValid() && p.isDesignable() && p.isWritable()) << name;
        }
        // The style is a list of its names in the editor.
        const QMetaProperty style = meta.property(meta.indexOfProperty("FigureStyle"));
        ASSERT_TRUE(style.isEnumType());
        EXPECT_EQ(style.enumerator().keyCount(), 2);
        EXPECT_STREQ(style.enumerator().key(0), "Classic");
        EXPECT_STREQ(style.enumerator().key(1), "Modern");
    }
}

TEST_F(DesignerForm, TheControlsAreSetUpAsPlacedAndPlot)
{
    // A small wafer: a cross of sites through the middle.
    QList<float> x, y, z;
    // Each step adds one site on the x axis and one on the y axis, 20 mm apart and at most 80 mm
    // out, inside the 97 mm test radius. At k = 0 both sites fall on the centre with the same
    // value, 90.
    for (int k = -4; k <= 4; ++k) {
        x << 20.0f * static_cast<float>(k) << 0.0f;
        y << 0.0f << 20.0f * static_cast<float>(k);
        z << 90.0f + static_cast<float>(k) << 90.0f - static_cast<float>(k * k);
    }
    for (QWidget *widget : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!controlClasses.contains(QString::fromLatin1(widget->metaObject()->className())))
            continue;
        SCOPED_TRACE(widget->metaObject()->className());
        EXPECT_EQ(widget->property("WaferDiameter").toFloat(), 200.0f);
        EXPECT_EQ(widget->property("TestDiameter").toFloat(), 194.0f);

        // Starts at -1 so that a return value never written cannot pass for the 0 of success.
        qint16 loaded = -1;
        ASSERT_TRUE(QMetaObject::invokeMethod(
            widget, "SetWaferData_Variant", Q_RETURN_ARG(qint16, loaded),
            Q_ARG(QVariant, QVariant::fromValue(x)), Q_ARG(QVariant, QVariant::fromValue(y)),
            Q_ARG(QVariant, QVariant::fromValue(z))));
        EXPECT_EQ(loaded, 0);
        qint16 plotted = -1;
        ASSERT_TRUE(QMetaObject::invokeMethod(widget, "Plot", Q_RETURN_ARG(qint16, plotted)));
        EXPECT_EQ(plotted, 0);
        // The largest value is 90 + 4 at k = 4 on the x axis; the y axis does not exceed 90.
        EXPECT_NEAR(widget->property("Maximum").toFloat(), 94.0f, 1e-4);

        // The drawing shows more than its background.
        const QImage picture = widget->grab().toImage();
        const QRgb corner = picture.pixel(picture.width() / 2, picture.height() / 2);
        // Counts samples that differ from the pixel in the middle of the picture, taking every
        // fourth pixel both ways, so 100 samples stand for about 1600 pixels.
        int differing = 0;
        for (int py = 0; py < picture.height(); py += 4)
            for (int px = 0; px < picture.width(); px += 4)
                differing += picture.pixel(px, py) != corner ? 1 : 0;
        EXPECT_GT(differing, 100);
    }
}

} // namespace
