/*
 * Supplies the building blocks from which the pages assemble their editors, and the route by which
 * values reach the control. Page constructors call the add functions, which create children of the
 * page or of a given frame and place them in tab coordinates. Number boxes and options only hold
 * their state until a page's handOver() reads it, while a color box writes to the control on each
 * choice. Both routes end in setControlProperty(), which turns a refused value into an exception.
 */
#include "demo/control_page.h"

#include "demo/color_box.h"
#include "demo/tab_layout.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>

#include <string>

namespace quorvel::demo {

namespace {

constexpr double RowHeight = 285.0;
constexpr double BoxWidth = 555.0;

} // namespace

// The control is kept by reference and must outlive the page. The services are copied or moved in,
// but host() dereferences their host pointer, so it must be set.
ControlPage::ControlPage(PlotControl &control, DemoServices services, QWidget *parent)
    : QWidget(parent)
    , m_control(control)
    , m_services(std::move(services))
{
}

ControlPage::~ControlPage() = default;

void ControlPage::runReported(const std::function<void()> &action) const
{
    // Only QuorvelError is turned into a message; an exception of another type leaves through the
    // caller.
    try {
        action();
    } catch (const QuorvelError &error) {
        host().messageBox(window(), QString::fromStdString(error.what()), window()->windowTitle(),
                          MessageIcon::Error);
    }
}

void ControlPage::addNote(double left, double top)
{
    addPlotNote(*this, left, top);
}

void ControlPage::addCaption(const QString &text, double left, double top, double width)
{
    addTabLabel(*this, text, left, top + 30, width, RowHeight);
}

NumericBox *ControlPage::addNumber(const QString &name, const QString &label, const BoxRule &rule,
                                   const QString &startText, const QString &unit, double left,
                                   double top, double boxLeft)
{
    // The label gets exactly the room up to the box: with left 240 and boxLeft 1440 it is 1200
    // wide.
    addCaption(label, left, top, boxLeft - left);
    auto *box = new NumericBox(rule, startText, this);
    box->setObjectName(name);
    placeOnTab(*box, boxLeft, top, BoxWidth, RowHeight);
    // The sigma sign gets its own font, so its label is taller and starts above the row; other
    // units stand level with the caption.
    if (unit == QStringLiteral("σ")) {
        QLabel *sign = addTabLabel(*this, unit, boxLeft + BoxWidth + 45, top - 60, 300, 400);
        setLabelFont(*sign, "MS Sans Serif", 12, true);
    } else if (!unit.isEmpty()) {
        addTabLabel(*this, unit, boxLeft + BoxWidth + 45, top + 30, 600, RowHeight);
    }
    return box;
}

QButtonGroup *ControlPage::addOptions(QWidget &parent, const QStringList &captions, double left,
                                      double top, double width, double pitch)
{
    // Options straight on the page stand in tab coordinates, those in a frame in the frame's.
    const double shift = &parent == this ? TabRowHeight : 0.0;
    auto *group = new QButtonGroup(&parent);
    for (int i = 0; i < captions.size(); ++i) {
        auto *option =
            new QRadioButton(QCoreApplication::translate("quorvel::demo::ControlPage",
                                                         captions[i].toUtf8().constData()),
                             &parent);
        option->setObjectName(captions[i]);
        placeTwips(*option, left, top - shift + i * pitch, width, 255);
        // The id is the caption's index, so pickedOption() on this group counts from 0.
        group->addButton(option, i);
    }
    // Needs at least one caption, since there is no button 0 to check otherwise.
    group->button(0)->setChecked(true);
    return group;
}

QGroupBox *ControlPage::addFrame(const QString &caption, double left, double top, double width,
                                 double height)
{
    auto *frame = new QGroupBox(caption, this);
    placeOnTab(*frame, left, top, width, height);
    return frame;
}

QComboBox *ControlPage::addShowSites(double left, double top)
{
    addCaption(tr("ShowSites:"), left, top);
    return addPickList(*this, QStringLiteral("Combo3"), {tr("Hide"), tr("Show")}, tr("Hide"),
                       left + 1200, top);
}

std::vector<ColorBox *> ControlPage::addColorBoxes(const std::vector<const char *> &properties,
                                                   int first, double left, double top, double width,
                                                   double height, double pitch,
                                                   Qt::Orientation direction)
{
    std::vector<ColorBox *> boxes;
    const double step = pitch;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const char *property = properties[i];
        // A property that holds nothing convertible to a number yields 0 here, without an error.
        const Color start = m_control.property(property).value<quint32>();
        auto *box = new ColorBox(start, m_services.chooseColor, this);
        box->setObjectName(QStringLiteral("colpic(%1)").arg(first + static_cast<int>(i)));
        box->setToolTip(tr("Click to change the plot color"));
        const double offset = step * static_cast<double>(i);
        if (direction == Qt::Horizontal)
            placeOnTab(*box, left + offset, top, width, height);
        else
            placeOnTab(*box, left, top + offset, width, height);
        // The lambda keeps the bare name pointer, not a copy of the text, so the names must
        // outlive the page; string literals do.
        connect(box, &ColorBox::colorChosen, this, [this, property](Color color) {
            runReported([&] { setControlProperty(m_control, property, color); });
        });
        boxes.push_back(box);
    }
    return boxes;
}

void setControlProperty(PlotControl &control, const char *name, const QVariant &value)
{
    // Within a handOver() the exception ends the sequence: properties set before it keep their new
    // values, those after it are not set.
    if (!control.setProperty(name, value))
        throw InvalidArgumentError(std::string("the control has no property ") + name + " taking " +
                                   value.toString().toStdString());
}

int pickedOption(const QButtonGroup &group)
{
    return group.checkedId();
}

} // namespace quorvel::demo
