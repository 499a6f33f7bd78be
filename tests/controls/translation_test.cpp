// The library's German translation: with its translator installed, a control's messages and an
// options dialog's texts are German; without it they are the English originals.

#include "options/frm_plot_opt_2d.h"
#include "support/control_helpers.h"
#include "support/test_host.h"
#include <QuorvelPlots/translations.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace quorvel {
namespace {

// The texts a new Plot2D and a new options dialog show.
struct Texts {
    QString nothingToPlot;
    QString dialogCaption;
};

Texts textsShown()
{
    const auto host = std::make_shared<test::TestHost>();
    const std::unique_ptr<PlotControl> control = test::createPlaced(QStringLiteral("Plot2D"), host);
    control->Plot(); // no data
    const frmPlotOpt2d dialog(*host);
    return {control->errorString(), dialog.windowTitle()};
}

TEST(Translations, GermanTextsShowWhileTheTranslatorIsInstalled)
{
    QTranslator german;
    ASSERT_TRUE(loadTranslation(german, QLocale(QLocale::German, QLocale::Germany)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    const Texts translated = textsShown();
    QCoreApplication::removeTranslator(&german);

    EXPECT_EQ(translated.nothingToPlot,
              QStringLiteral("Es gibt nichts zu zeichnen: Es sind keine Daten geladen."));
    EXPECT_EQ(translated.dialogCaption, QStringLiteral("Plot-Optionen festlegen"));

    const Texts original = textsShown();
    EXPECT_EQ(original.nothingToPlot,
              QStringLiteral("There is nothing to plot: no data is loaded."));
    EXPECT_EQ(original.dialogCaption, QStringLiteral("Define Plot Options"));
}

TEST(Translations, EnglishAndMissingLanguagesNeedNoTranslator)
{
    QTranslator translator;
    EXPECT_FALSE(loadTranslation(translator, QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_FALSE(loadTranslation(translator, QLocale(QLocale::Japanese)));
    EXPECT_TRUE(loadTranslation(translator, QLocale(QLocale::German, QLocale::Austria)));
}

} // namespace
} // namespace quorvel
