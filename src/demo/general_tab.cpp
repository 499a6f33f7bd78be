/*
 * Builds the editors for the settings shared by the plot types and moves their values to and from
 * the control. Caption, test diameter, wafer style and back color wait in their editors until
 * handOver() copies them. Legend hiding, figure style and unit go to the control as soon as the
 * user changes them, so handOver() leaves them out. In the other direction, showWaferSize() puts
 * the size of loaded data into the test diameter box, from where the next handOver() takes it.
 */
#include "demo/general_tab.h"

#include "demo/color_box.h"
#include "demo/numeric_box.h"
#include "demo/tab_layout.h"
#include "forms/input_checks.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <cmath>

namespace quorvel::demo {

namespace {

constexpr std::uint8_t MenuColorIndex = 4; // the system color of menus

} // namespace

GeneralTab::GeneralTab(PlotControl &control, const DemoServices &services, bool histogramWording,
                       QWidget *parent)
    : QWidget(parent)
{
    // Both wordings are marked for translation at each call, and histogramWording picks the one to
    // look up. The context string has to match the one in the marks or the translation is not
    // found. Labels sit 30 twips below the given top: 720 becomes 750, next to an editor at 720.
    const auto label = [&](const char *usual, const char *histogram, double top) {
        addTabLabel(*this,
                    QCoreApplication::translate("quorvel::demo::GeneralTab",
                                                histogramWording ? histogram : usual),
                    240, top + 30, 1200, 255);
    };

    label(QT_TRANSLATE_NOOP("quorvel::demo::GeneralTab", "PlotCaption: "),
          QT_TRANSLATE_NOOP("quorvel::demo::GeneralTab", "Plot-Caption: "), 720);
    m_caption = new QLineEdit(tr("Wafer"), this);
    m_caption->setObjectName(QStringLiteral("txtplot"));
    placeOnTab(*m_caption, 1440, 720, 3015, 285);

    label(QT_TRANSLATE_NOOP("quorvel::demo::GeneralTab", "TestDiameter: "),
          QT_TRANSLATE_NOOP("quorvel::demo::GeneralTab", "Testdiameter: "), 1320);
    m_testDiameter = new NumericBox(BoxRule::testDiameter(), QStringLiteral("194"), this);
    m_testDiameter->setObjectName(QStringLiteral("txttdiam"));
    placeOnTab(*m_testDiameter, 1440, 1320, 495, 285);
    addTabLabel(*this, tr("mm"), 2000, 1350, 400, 255);

    label(QT_TRANSLATE_NOOP("quorvel::demo::GeneralTab", "WaferStyle:"),
          QT_TRANSLATE_NOOP("quorvel::demo::GeneralTab", "Wafer Style:"), 1680);
    // The order of the entries matters: handOver() derives the style number from the list
    // position.
    m_waferStyle = addPickList(*this, QStringLiteral("Combo1"), {tr("Notch"), tr("Flat")},
                               tr("Notch"), 1440, 1680);

    label(QT_TRANSLATE_NOOP("quorvel::demo::GeneralTab", "HideLegend:"),
          QT_TRANSLATE_NOOP("quorvel::demo::GeneralTab", "HideLegend:"), 2040);
    m_hideLegend = addPickList(*this, QStringLiteral("Combo2"), {tr("false"), tr("true")},
                               tr("False"), 1440, 2040);
    // activated comes only from a choice by the user, not from changes made in code. With the
    // control as context object, Qt drops the connection when the control is destroyed, so the
    // captured reference is not used after that.
    connect(m_hideLegend, &QComboBox::activated, &control,
            [&control](int index) { control.setHideLegend(toFlag(index == 1)); });

    label(QT_TRANSLATE_NOOP("quorvel::demo::GeneralTab", "Backcolor: "),
          QT_TRANSLATE_NOOP("quorvel::demo::GeneralTab", "Backcolor: "), 2640);
    m_backColor = new ColorBox(systemColor(MenuColorIndex), services.chooseColor, this);
    m_backColor->setObjectName(QStringLiteral("Picture1"));
    placeOnTab(*m_backColor, 1440, 2520, 375, 375);

    // The modern style: the look of the plot and the unit of its color bar and value axes.
    addTabLabel(*this, tr("FigureStyle:"), 2400, 1680, 1020, 255);
    m_figureStyle = addPickList(*this, QStringLiteral("cboFigureStyle"),
                                {QStringLiteral("Classic"), QStringLiteral("Modern")},
                                QStringLiteral("Classic"), 3420, 1680);
    placeOnTab(*m_figureStyle, 3420, 1680, 1035, 315); // room for "Modern"
    connect(m_figureStyle, &QComboBox::activated, &control, [this, &control](int index) {
        const FigureStyle style = index == 1 ? FigureStyle::Modern : FigureStyle::Classic;
        // activated also fires when the current entry is picked again. Leaving here means
        // figureStyleSwitched reports real changes only, and it is emitted after the control has
        // the new style, so receivers can read it there.
        if (style == control.figureStyle())
            return;
        control.setFigureStyle(style);
        emit figureStyleSwitched();
    });
    addTabLabel(*this, tr("Unit:"), 2400, 2040, 1020, 255);
    // Starts with the control's own unit. textEdited reports typing but not setText, so each edit
    // by the user reaches the control at once.
    m_unit = new QLineEdit(control.Unit(), this);
    m_unit->setObjectName(QStringLiteral("txtUnit"));
    placeOnTab(*m_unit, 3420, 2040, 1035, 285);
    connect(m_unit, &QLineEdit::textEdited, &control,
            [&control](const QString &unit) { control.setUnit(unit); });

    addPlotNote(*this, 2640, 2400);
}

void GeneralTab::handOver(PlotControl &control) const
{
    control.setBackColor(m_backColor->color());
    control.setPlotCaption(m_caption->text());
    // The list position plus one: 1 notch, 2 flat, 0 while nothing is picked.
    control.setWaferStyle(static_cast<qint16>(m_waferStyle->currentIndex() + 1));
    control.setTestDiameter(textToInt16(m_testDiameter->text()));
}

// For example, 193.4 is shown as 194, while exactly 194 stays 194.
void GeneralTab::showWaferSize(float waferDiameter, float testDiameter)
{
    // The box holds whole millimetres: the test diameter rounded up, so that "ocx.Plot" drops
    // none of the sites loaded.
    const QString text = QString::number(toInt16(std::ceil(double{testDiameter})));
    // The rule is replaced before the text, so the new value meets the rule made for this wafer
    // diameter and not the previous one.
    m_testDiameter->setRule(BoxRule::testDiameter(waferDiameter, text));
    m_testDiameter->setText(text);
}

} // namespace quorvel::demo
