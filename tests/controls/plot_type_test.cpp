// The list of plot types: every row creates its own class and says truly what it has.

#include "support/control_helpers.h"
#include "support/test_host.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/plot_type.h>

#include <gtest/gtest.h>

#include <memory>

namespace quorvel {
namespace {

// Each row is checked with data loaded and plotted first, so the options dialog is asked for on a
// working control.
TEST(PlotType, EveryRowCreatesItsClassAndOpensAnOptionsDialogIfItSaysSo)
{
    for (const PlotType &type : plotTypes()) {
        SCOPED_TRACE(type.className);
        // A host of its own for each row, so dialogsShown holds this row's dialogs alone and can
        // be compared with exactly 1 or 0.
        auto host = std::make_shared<test::TestHost>();
        const std::unique_ptr<PlotControl> control =
            test::createPlaced(QString::fromLatin1(type.className), host);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(QString::fromLatin1(control->metaObject()->className()),
                  QStringLiteral("quorvel::") + QString::fromLatin1(type.className));
        if (type.isMap) {
            EXPECT_NE(qobject_cast<MapPlotControl *>(control.get()), nullptr);
        }
        test::loadSample(*control);
        ASSERT_EQ(control->Plot(), 0);
        control->ShowPlotOption();
        EXPECT_EQ(host->dialogsShown.size(), type.hasOptionsDialog ? 1 : 0);
    }
}

TEST(PlotType, IsFoundByItsNameInAnyCaseAndAnUnknownNameByNone)
{
    // The lookups below start from controlClassNames() and would not notice a surplus row in
    // plotTypes(); comparing the sizes does.
    EXPECT_EQ(plotTypes().size(), static_cast<std::size_t>(controlClassNames().size()));
    for (const QString &name : controlClassNames()) {
        for (const QString &asked : {name, name.toLower(), name.toUpper()}) {
            const PlotType *type = findPlotType(asked);
            ASSERT_NE(type, nullptr) << asked.toStdString();
            EXPECT_EQ(QString::fromLatin1(type->className), name);
        }
    }
    // Near misses: no text, a name cut short, one letter too many, a namespace prefix and the base
    // class. A lookup that matched by prefix or by part of a name would fail here.
    for (const char *unknown : {"", "Plot2", "Plot2DX", "quorvel::Plot2D", "PlotControl"}) {
        EXPECT_EQ(findPlotType(QString::fromLatin1(unknown)), nullptr) << unknown;
        EXPECT_EQ(createControl(QString::fromLatin1(unknown)), nullptr) << unknown;
    }
}

} // namespace
} // namespace quorvel
