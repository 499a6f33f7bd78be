/*
 * Builds a window with one section per print method and runs the chosen method against a picture
 * box. Each section stores its call as a function that takes the control as an argument, so the
 * buttons are wired once and still serve whichever control is current. showPrint() sets that
 * control and redirects its output; a click then goes through printOne(), which empties the box,
 * runs the stored call and reports errors. Until showPrint() has been called, the buttons do
 * nothing.
 */
#include "demo/frm_print.h"

#include "demo/tab_layout.h"
#include "forms/twips.h"
#include "surface/picture_area.h"
#include "surface/system_colors.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/print_calls.h>

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace quorvel::demo {

namespace {

// In twips, like the coordinates below; twipsToPixels converts them for this widget.
constexpr double WindowWidth = 7275, WindowHeight = 6585;
constexpr std::uint8_t WindowColorIndex = 5; // the system color of window backgrounds

QString windowCaption()
{
    return QCoreApplication::translate("quorvel::demo::frmPrint", "Print - Methods");
}

QLabel *addHeading(QWidget &parent, const QString &text, double left, double top)
{
    QLabel *heading = addWrappedLabel(parent, text, left, top, 2460, 360);
    setLabelFont(*heading, "MS Sans Serif", 12, true);
    return heading;
}

} // namespace

// CustomizeWindowHint switches off the default title bar buttons, so only the title and the close
// button named here remain.
frmPrint::frmPrint(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(windowCaption());
    setFont(qtFont(SurfaceFont{}));

    addSection(*this, 0, QStringLiteral("PrintPlot"), 120, 240,
               tr("Prints the plot to the specified PrinterObj."), 360, 720, 2640, 120,
               [](PlotControl &c) { callPrintPlot(c, "PrintPlot", 50, 1020, 3300, 3300); });
    // tr is static, so the lambda needs no capture, and "units" is translated at each click, not
    // when the window is built.
    addSection(*this, 1, QStringLiteral("PrintWaferStatistic"), 120, 1320,
               tr("Prints the wafer statistic information to the specified "
                  "PrinterObj."),
               360, 1800, 2640, 1320,
               [](PlotControl &c) { callPrintStatistic(c, 50, 50, tr("units")); });
    addSection(*this, 2, QStringLiteral("PrintWaferSize"), 120, 2520,
               tr("Prints the wafer size information to the specified PrinterObj."), 360, 3000,
               2640, 2520, [](PlotControl &c) { callPrintBlock(c, "PrintWaferSize", 50, 50); });

    // The legend section has a widget of its own so that showPrint() can show or hide heading,
    // text and button together. Its children are placed relative to it: the button at 120 + 2520 =
    // 2640 lines up with those of the other sections.
    m_legendSection = new QWidget(this);
    m_legendSection->setObjectName(QStringLiteral("frlegend"));
    placeTwips(*m_legendSection, 120, 3720, 3375, 975);
    addSection(*m_legendSection, 3, QStringLiteral("PrintLegend"), 0, 0,
               tr("Prints the wafer legend to the specified PrinterObj."), 240, 480, 2520, 0,
               [](PlotControl &c) { callPrintBlock(c, "PrintLegend", 50, 50); });

    m_picture = new PictureArea(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    placeTwips(*m_picture, 3600, 120, 3615, 4815);
    m_picture->surface().setBackColor(systemColor(WindowColorIndex));
    m_picture->surface().Cls();

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    placeTwips(*separator, 0, 5040, WindowWidth, 30);

    // addHeading gives its labels a width of 2460, so this longer heading is widened afterwards.
    addHeading(*this, tr("PrinterObj - Property"), 120, 5280)
        ->resize(twipsToPixels(4800, *this), twipsToPixels(360, *this));
    addWrappedLabel(*this,
                    tr("Sets a  object, to print the wafer plot to. A picturebox-object or "
                       "the system printer object can be assgined."),
                    360, 5760, 6735, 615);

    setFixedSize(twipsToPixels(WindowWidth, *this), twipsToPixels(WindowHeight, *this));
}

frmPrint::~frmPrint() = default;

void frmPrint::addSection(QWidget &parent, int index, const QString &method, double left,
                          double top, const QString &text, double textLeft, double textTop,
                          double buttonLeft, double buttonTop,
                          const std::function<void(PlotControl &)> &print)
{
    addHeading(parent, method, left, top);
    addWrappedLabel(parent, text, textLeft, textTop, 3200, 480);
    auto *button = new QPushButton(tr("Print"), &parent);
    button->setObjectName(QStringLiteral("Command1(%1)").arg(index));
    placeTwips(*button, buttonLeft, buttonTop, 855, 375);
    // The function is captured by value because the parameter refers to a temporary that is gone
    // when the constructor returns. Going through printOne() means the control is looked up at the
    // click.
    connect(button, &QPushButton::clicked, this, [this, print] { printOne(print); });
}

// A later call replaces the control the buttons use but leaves the PrinterObj of the earlier one
// as it is.
void frmPrint::showPrint(PlotControl &control, bool showleg)
{
    m_control = &control;
    control.setPrinterObj(&m_picture->surface());
    m_legendSection->setVisible(showleg);
}

void frmPrint::printOne(const std::function<void(PlotControl &)> &print)
{
    if (m_control == nullptr)
        return; // no control has asked for the window yet, or it is gone
    // Emptying the box first keeps the output of an earlier method or control from showing under
    // the new one. If the call raises an error, what it had drawn by then stays.
    m_picture->setPicture(QImage());
    m_picture->surface().Cls();
    // The print methods' results are not shown; errors are.
    try {
        print(*m_control);
    } catch (const QuorvelError &error) {
        m_control->host().messageBox(this, QString::fromUtf8(error.what()), windowCaption(),
                                     MessageIcon::Error);
    }
}

PlotControl *frmPrint::control() const
{
    return m_control;
}

PictureArea &frmPrint::picture() const
{
    return *m_picture;
}

bool frmPrint::showsLegendSection() const
{
    // isHidden() tells the section's own state. isVisible() would also be false while the print
    // window itself is not on screen, even after showPrint() was called with showleg true.
    return !m_legendSection->isHidden();
}

} // namespace quorvel::demo
