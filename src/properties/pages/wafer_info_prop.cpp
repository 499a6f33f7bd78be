/*
 * Builds a fixed-size property page for wafer settings and moves values between its boxes and the
 * selected plot controls. selectionChanged() remembers the selection and loads the first control's
 * values; applyChanges() reads the boxes back and writes the same values into every remembered
 * control that still exists. Edits in between run through the signal handlers, which mark the page
 * changed and, for the style, redraw the symbol from a private wafer object.
 */
#include "pages/wafer_info_prop.h"

#include "forms/caption_group_box.h"
#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/wafer.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace quorvel {

namespace {

constexpr int DiameterLimit = 3; // characters a user may type into a diameter box
// Used as a pair when the entered diameters are refused; 195 stays below 200, so the pair itself
// meets the rule applyChanges() checks.
constexpr float FallbackWaferDiameter = 200.0f;
constexpr float FallbackTestDiameter = 195.0f;

} // namespace

// Keeps a reference to the host, which must therefore outlive the page. The style box and the
// symbol's frame and picture must exist before showStyleSymbol() runs, and the signals are
// connected last so that this setup does not mark the page changed.
WaferInfoProp::WaferInfoProp(HostServices &host, QWidget *parent)
    : QWidget(parent)
    , m_host(host)
{
    // Positions and sizes are in twips, 1/1440 inch: at 96 dpi, 5925 × 3495 comes to 395 × 233
    // pixels.
    setFixedSize(twipsToPixels(5925, *this), twipsToPixels(3495, *this));

    form::addLabel(*this, tr("Wafer diameter :"), 150, 270, 1215);
    m_waferDiameter =
        form::addTextBox(*this, QStringLiteral("txtWaferDiameter"), 1485, 270, 615, DiameterLimit);
    form::addLabel(*this, tr("mm"), 2190, 270, 375);
    form::addLabel(*this, tr("Test diameter :"), 165, 825, 1215);
    m_testDiameter =
        form::addTextBox(*this, QStringLiteral("txtTestDiameter"), 1485, 825, 615, DiameterLimit);
    form::addLabel(*this, tr("mm"), 2205, 825, 375);

    form::addLabel(*this, tr("Wafer Style:"), 3150, 270, 1095);
    m_style = new QComboBox(this);
    m_style->setObjectName(QStringLiteral("nfbox"));
    // The order matters: flatSelected() and selectionChanged() rely on index 0 being the notch and
    // 1 the flat.
    m_style->addItems({tr("Notch"), tr("Flat")});
    m_style->setCurrentIndex(0);
    placeTwips(*m_style, 4350, 270, 1095, 315);

    m_fnLabel = new CaptionGroupBox(tr("Flat"), this);
    m_fnLabel->setObjectName(QStringLiteral("FNLabel"));
    placeTwips(*m_fnLabel, 3870, 795, 1575, 1695);
    m_fnPic = new PictureArea(m_fnLabel);
    m_fnPic->setObjectName(QStringLiteral("FNPic"));
    placeTwips(*m_fnPic, 240, 360, 1095, 1095);

    m_showLeg = form::addCheckBox(*this, tr("Hide Plot Legend:"), QStringLiteral("showLeg"), 195,
                                  2160, 1695, 375, true);
    m_hideLegend = form::addCheckBox(*this, tr("HideLegend"), QStringLiteral("chkHideLegend"), 90,
                                     2720, 2700, 285);

    // The preview shows the selected style from the start.
    showStyleSymbol();

    connect(m_waferDiameter, &QLineEdit::textChanged, this,
            [this] { filterDiameter(*m_waferDiameter, QStringLiteral("200")); });
    connect(m_testDiameter, &QLineEdit::textChanged, this,
            [this] { filterDiameter(*m_testDiameter, QStringLiteral("195")); });
    connect(m_style, &QComboBox::currentIndexChanged, this, &WaferInfoProp::onStylePicked);
    // Unlike textChanged, clicked is not emitted by setChecked(), so loading a control's flag does
    // not count as an edit.
    connect(m_showLeg, &QCheckBox::clicked, this, [this] { setChanged(true); });
    connect(m_hideLegend, &QCheckBox::clicked, this, [this] { setChanged(true); });
}

// Defined here, where wafer is a complete type, because the header only declares it and the
// unique_ptr must be able to delete it.
WaferInfoProp::~WaferInfoProp() = default;

QString WaferInfoProp::caption() const
{
    return tr("Wafer Size");
}

void WaferInfoProp::selectionChanged(const QList<PlotControl *> &controls)
{
    m_controls.clear();
    for (PlotControl *control : controls)
        m_controls << control;
    // With nothing to show, the boxes keep their previous contents and the changed mark stays as
    // it was.
    if (controls.isEmpty() || controls.first() == nullptr)
        return;
    const PlotControl &first = *controls.first();
    form::showFieldText(*m_waferDiameter, plainNumberText(first.WaferDiameter()), DiameterLimit);
    form::showFieldText(*m_testDiameter, plainNumberText(first.TestDiameter()), DiameterLimit);
    // A style other than Notch shows as "Flat". If the index changes, onStylePicked() runs and
    // redraws the symbol.
    m_style->setCurrentIndex(first.WaferStyle() == Notch ? 0 : 1);
    m_showLeg->setChecked(isSet(first.HideLegend()));
    // Showing the control's values is no edit.
    setChanged(false);
}

void WaferInfoProp::applyChanges()
{
    // Both conversions come first, so that a box without a number sets nothing.
    const float waferDiameter = textToSingle(m_waferDiameter->text());
    const float testDiameter = textToSingle(m_testDiameter->text());
    // Equal diameters pass. With wafer 150 and test 195 the check fails, and the controls get 200
    // and 195, so the wafer entry is replaced too; style and legend flag are still written.
    const bool fits = testDiameter <= waferDiameter;
    if (!fits) {
        const QPointer<WaferInfoProp> self(this);
        m_host.messageBox(this, tr("Wafer diamter can not be less than test diameter"),
                          tr("Input Error"), MessageIcon::Error);
        if (!self)
            return; // closed with its window while the message was open
    }
    const qint16 style = flatSelected() ? Flat : Notch;
    const qint16 hideLegend = toFlag(m_showLeg->isChecked());
    for (const QPointer<PlotControl> &control : std::as_const(m_controls)) {
        // The pointer turns null when a control is destroyed after being selected.
        if (!control)
            continue;
        control->setWaferDiameter(fits ? waferDiameter : FallbackWaferDiameter);
        control->setTestDiameter(fits ? testDiameter : FallbackTestDiameter);
        control->setWaferStyle(style);
        control->setHideLegend(hideLegend);
    }
}

// Runs for text set by code as well as typed text, which is why selectionChanged() clears the
// changed mark last.
void WaferInfoProp::filterDiameter(QLineEdit &box, const QString &resetText)
{
    form::keepNumberText(box, resetText);
    setChanged(true);
}

void WaferInfoProp::onStylePicked()
{
    showStyleSymbol();
    setChanged(true);
}

void WaferInfoProp::showStyleSymbol()
{
    if (!m_preview)
        m_preview = std::make_unique<wafer>();
    // The ratio picks the symbol: 1 draws a notch, 0.98 a flat.
    m_preview->flat_ratio = flatSelected() ? 0.98f : 1.0f;
    float centerX = 0.0f;
    float centerY = 0.0f;
    m_preview->FlatNotchShow(m_fnLabel, m_fnPic->surface(), centerX, centerY, 30, 0, 90);
}

bool WaferInfoProp::flatSelected() const
{
    return m_style->currentIndex() == 1; // the items are "Notch" and "Flat"
}

} // namespace quorvel
