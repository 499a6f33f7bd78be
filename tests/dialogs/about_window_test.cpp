/*
 * Builds the about dialog for a plot type number and reads back its title, icon, version and
 * contact texts. Most checks need no visible window; the last test shows the dialog to close it by
 * button and by key. The number alone selects both name and icon, and an unknown number gives an
 * empty name and a null icon rather than an error.
 */
#include <QuorvelPlots/about_window.h>

#include "support/qt_printers.h"
#include <QuorvelPlots/version.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <ostream>

using namespace quorvel;

namespace {

TEST(AboutWindow, NamesThePlotTypeByNumber)
{
    // The extent is written out and must match the rows: with a larger number the surplus rows
    // would hold a null name, which *name below would dereference.
    const std::array<std::pair<int, const char *>, 12> cases = {{
        {1, "2D Plot"},
        {2, "3D Plot"},
        {3, "2D Sigma Range Plot"},
        {4, "3D Sigma Range Plot"},
        {5, "2D Contour Plot "}, // the trailing space belongs to the name
        {6, "Line Scan"},
        {7, "Histogram"},
        {8, "2D Value Plot"},
        {9, "3D Bar Plot"},
        {0, ""},
        {10, ""},
        {-1, ""},
    }};
    for (const auto &[type, name] : cases) {
        SCOPED_TRACE(type);
        const AboutWindow about(type);
        EXPECT_EQ(about.titleText(),
                  QStringLiteral("Quorvel.OCX Type: ") + QString::fromLatin1(name));
        EXPECT_EQ(about.icon().isNull(), *name == '\0') << "an icon exactly for known types";
    }
}

TEST(AboutWindow, IconsAreDiscsThatDifferByType)
{
    const QImage first = AboutWindow::plotTypeIcon(1, 32).toImage();
    const QImage second = AboutWindow::plotTypeIcon(2, 32).toImage();
    // Asserted first because the pixel reads below need coordinates inside the image; (16, 16) is
    // next to the middle of 32 by 32.
    ASSERT_EQ(first.size(), QSize(32, 32));
    EXPECT_NE(first, second);
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0) << "corners lie outside the disc";
    EXPECT_EQ(qAlpha(first.pixel(16, 16)), 255);
    EXPECT_TRUE(AboutWindow::plotTypeIcon(0, 32).isNull());
}

TEST(AboutWindow, ShowsCaptionVersionAndContact)
{
    const AboutWindow about(3);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Quorvel.OCX ActiveX Control"));

    // "major.minor" of the library's "major.minor.patch".
    const QString version = QString::fromLatin1(libraryVersion());
    // The anchors demand exactly three numbers, so a suffix after the patch number would fail the
    // match. The first two groups make up the expected text.
    const QRegularExpressionMatch parts =
        QRegularExpression(QStringLiteral(R"(^(\d+)\.(\d+)\.\d+$)")).match(version);
    ASSERT_TRUE(parts.hasMatch()) << version.toStdString();
    EXPECT_EQ(about.versionText(),
              QStringLiteral("Version %1.%2").arg(parts.captured(1), parts.captured(2)));

    EXPECT_EQ(about.contactHeading(), QStringLiteral("For more information contact"));
    EXPECT_EQ(about.contactLines(),
              QStringList({QStringLiteral("Quorvel Plots"),
                           QStringLiteral("Support: see the project README"),
                           QStringLiteral("https://example.invalid/quorvel")}));
}

TEST(AboutWindow, OkAndEscapeClose)
{
    AboutWindow about(1);
    auto *ok = about.findChild<QPushButton *>(QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());

    about.show();
    ok->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);

    // Shown again because OK has hidden the dialog; otherwise the last check would hold without
    // the key doing anything.
    about.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the dialog, so the test does not depend on which window has the keyboard
    // focus.
    QApplication::sendEvent(&about, &escape);
    EXPECT_FALSE(about.isVisible());
}

} // namespace
