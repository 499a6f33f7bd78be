// The sizes the controls ask of Qt's layouts, and how they look at their minimum.

#include "embedding_support.h"
#include "support/qt_printers.h"

#include "forms/line_overlay.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/control_factory.h>

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace quorvel;
using namespace quorvel::test;

namespace {

/*! \brief The visible parts of \a control a user sees as things: frames with a caption,
 *         buttons, labels, text boxes and picture areas, with their places in the control.
 *         Borderless containers are left out, and so are the lines drawn over an area. */
std::vector<std::pair<const QWidget *, QRect>> visibleParts(const QWidget &control)
{
    std::vector<std::pair<const QWidget *, QRect>> parts;
    for (const QWidget *w : control.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&control) || w->metaObject() == &QWidget::staticMetaObject ||
            qobject_cast<const LineOverlay *>(w) != nullptr)
            continue;
        parts.emplace_back(w, QRect(w->mapTo(&control, QPoint(0, 0)), w->size()));
    }
    return parts;
}

QString nameOf(const QWidget &w)
{
    const QRect g = w.geometry();
    QString text = QString::fromLatin1(w.metaObject()->className()) + " '" + w.objectName() + "'";
    if (const auto *label = qobject_cast<const QLabel *>(&w))
        text += " \"" + label->text() + "\"";
    return text +
           QStringLiteral(" at %1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

/*! \brief What is wrong with the parts of \a control: a part outside the control or outside
 *         the captioned frame holding it, and two parts overlapping where neither holds the
 *         other. */
QStringList misplacedParts(const QWidget &control)
{
    QStringList wrong;
    const auto parts = visibleParts(control);
    for (const auto &[part, place] : parts) {
        if (!control.rect().contains(place))
            wrong << nameOf(*part) + " outside the control";
        for (const QWidget *up = part->parentWidget(); up != &control; up = up->parentWidget())
            if (const auto *frame = qobject_cast<const QGroupBox *>(up)) {
                if (!frame->rect().contains(QRect(part->mapTo(frame, QPoint(0, 0)), part->size())))
                    wrong << nameOf(*part) + " outside its frame";
                break;
            }
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const auto &[a, placeA] = parts[i];
            const auto &[b, placeB] = parts[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // The line scan's value labels stand by the drawing area's left edge, placed for
            // the top label's width; a wider one may reach into the area.
            const auto isLabel = [](const QWidget *w) { return qobject_cast<const QLabel *>(w); };
            const auto isArea = [](const QWidget *w) {
                return qobject_cast<const PictureArea *>(w);
            };
            if ((isLabel(a) && isArea(b)) || (isArea(a) && isLabel(b)))
                continue;
            if (placeA.intersects(placeB))
                wrong << nameOf(*a) + " overlaps " + nameOf(*b);
        }
    return wrong;
}

class SizeHints : public ::testing::TestWithParam<QString> {};

// In a layout squeezed as far as it goes, the control gets its minimum size hint and lays
// itself out at it: its parts stand apart and inside their frames.
TEST_P(SizeHints, AtTheMinimumEveryPartFits)
{
    for (const bool legendHidden : {false, true}) {
        QWidget window;
        PlotControl &control = addControl(window, GetParam(), std::make_shared<TestHost>());
        control.setHideLegend(legendHidden ? FlagTrue : FlagFalse);
        loadSample(control);
        window.show();
        ASSERT_EQ(control.Plot(), 0);
        window.resize(1, 1);
        QCoreApplication::processEvents();

        const QSize minimum = control.minimumSizeHint();
        EXPECT_EQ(control.size(), minimum) << "legend hidden: " << legendHidden;
        EXPECT_LE(minimum.width(), control.sizeHint().width());
        EXPECT_LE(minimum.height(), control.sizeHint().height());
        const QStringList wrong = misplacedParts(control);
        EXPECT_TRUE(wrong.isEmpty())
            << "legend hidden: " << legendHidden << ": " << wrong.join("; ").toStdString();
    }
}

// A layout with room to spare gives the control its design size.
TEST_P(SizeHints, ALayoutWithRoomGivesTheDesignSize)
{
    QWidget window;
    PlotControl &control = addControl(window, GetParam(), std::make_shared<TestHost>());
    window.resize(window.sizeHint()); // adjustSize() would keep it within a small screen
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(control.size(), control.sizeHint());
}

INSTANTIATE_TEST_SUITE_P(Controls, SizeHints, ::testing::ValuesIn(controlClassNames()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
