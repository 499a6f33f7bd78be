/*
 * Edits the resolution and bar direction of a histogram control, with a small drawn picture beside
 * each direction. The page takes the first histogram in the selection, shows its values and holds
 * edits in the text box and a stored plot type until they are applied. Typing and clicking mark
 * the page changed, which is how the hosting dialog knows to apply it. The numeric plot type ties
 * the parts together: it names the radio button, gives its slot in the button array and selects
 * the picture.
 */
#include "pages/histogramm_prop.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include <QuorvelPlots/histo.h>
#include <QuorvelPlots/histogram.h>
#include <QuorvelPlots/painter_surface.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>

namespace quorvel {

namespace {

constexpr int ResolutionTypingLimit = 5;
constexpr double PictureWidth = 735, PictureHeight = 555;

} // namespace

QPixmap histogramOrientationPicture(qint16 plotType, QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(QColor(0, 0x80, 0));
    const int heights[] = {2, 5, 8, 6, 3}; // in eighths of the picture
    const int bars = static_cast<int>(std::size(heights));
    const bool turned = plotType == vbLeft || plotType == vbRight;
    const int across = turned ? size.height() : size.width();
    const int along = turned ? size.width() : size.height();
    // One share more than there are bars leaves half a bar free at either end: 60 pixels give a
    // thickness of 10, with bars from 5 to 55.
    const int thickness = across / (bars + 1);
    for (int i = 0; i < bars; ++i) {
        const int offset = thickness / 2 + i * thickness;
        // Multiplying before dividing keeps the integer result close: 37 * 5 / 8 is 23, while 37 /
        // 8 * 5 would be 20.
        const int length = along * heights[i] / 8;
        QRect bar;
        switch (plotType) {
        case vbTop:
            bar = QRect(offset, 0, thickness, length);
            break;
        case vbLeft:
            bar = QRect(0, offset, length, thickness);
            break;
        case vbRight:
            bar = QRect(along - length, offset, length, thickness);
            break;
        // Bottom is drawn here, and so is any value that is not one of the other three.
        default:
            bar = QRect(offset, along - length, thickness, length);
            break;
        }
        // A one-pixel pen draws the outline one pixel past the rectangle's width and height;
        // shrinking it keeps a full-length bar inside the picture.
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    return picture;
}

HistogrammProp::HistogrammProp(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(twipsToPixels(2790, *this), twipsToPixels(3735, *this));
    setFont(qtFont(SurfaceFont{}));

    form::addLabel(*this, tr("Resolution : "), 120, 120, 1035);
    m_txtResolution = form::addTextBox(*this, QStringLiteral("txtResolution"), 1230, 120, 495,
                                       ResolutionTypingLimit);
    m_txtResolution->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Set before textChanged is connected, so the starting value does not mark the page changed.
    m_txtResolution->setText(QStringLiteral("5"));

    auto *frame = new QGroupBox(tr("Plot Type"), this);
    frame->setObjectName(QStringLiteral("Frame7"));
    placeTwips(*frame, 120, 540, 2355, 2895);
    struct Option {
        qint16 plotType;
        const char *caption;
        double left, top, width, pictureLeft, pictureTop;
    };
    // The macro only marks the captions for translation; the loop translates them, and must use
    // the same context name to find them.
    const Option options[] = {
        {vbbottom, QT_TRANSLATE_NOOP("quorvel::HistogrammProp", "Bottom"), 180, 1080, 1200, 120,
         360},
        {vbTop, QT_TRANSLATE_NOOP("quorvel::HistogrammProp", "Top"), 1500, 1140, 795, 1500, 360},
        {vbLeft, QT_TRANSLATE_NOOP("quorvel::HistogrammProp", "Left"), 180, 2400, 1200, 120, 1680},
        {vbRight, QT_TRANSLATE_NOOP("quorvel::HistogrammProp", "Right"), 1500, 2400, 795, 1500,
         1680},
    };
    for (const Option &o : options) {
        auto *option = new QRadioButton(
            QCoreApplication::translate("quorvel::HistogrammProp", o.caption), frame);
        option->setObjectName(QStringLiteral("optPlot%1").arg(o.plotType));
        placeTwips(*option, o.left, o.top, o.width, 285);
        auto *picture = new QLabel(frame);
        placeTwips(*picture, o.pictureLeft, o.pictureTop, PictureWidth, PictureHeight);
        picture->setPixmap(histogramOrientationPicture(o.plotType, picture->size()));
        // The slot is the plot type less one, the same mapping plotTypeOption uses, so the
        // constants must start at 1 and have no gaps.
        m_optPlot.at(static_cast<std::size_t>(o.plotType - 1)) = option;
        // The plot type is captured by value because the options array is gone once the
        // constructor returns.
        connect(option, &QRadioButton::clicked, this,
                [this, plotType = o.plotType] { choosePlotType(plotType); });
    }
    // setChecked does not emit clicked, so this preselection does not go through choosePlotType.
    m_optPlot[0]->setChecked(true);

    connect(m_txtResolution, &QLineEdit::textChanged, this, &HistogrammProp::filterResolution);
}

QString HistogrammProp::caption() const
{
    return tr("HistogrammProp");
}

QRadioButton &HistogrammProp::plotTypeOption(int plotType) const
{
    return *m_optPlot.at(static_cast<std::size_t>(plotType - 1));
}

void HistogrammProp::selectionChanged(const QList<PlotControl *> &controls)
{
    // Clearing first means a selection without a histogram leaves no target, and applyChanges then
    // writes nothing.
    m_control.clear();
    for (PlotControl *control : controls) {
        if (auto *histo = qobject_cast<Histo *>(control)) {
            m_control = histo;
            break;
        }
    }
    if (!m_control)
        return;
    m_txtResolution->setText(plainNumberText(m_control->Resolution()));
    const qint16 plotType = m_control->PlotType();
    if (plotType >= vbbottom && plotType <= vbRight) {
        plotTypeOption(plotType).setChecked(true);
        // Checking the button in code emits no click, so the type has to be stored by this direct
        // call.
        choosePlotType(plotType);
    }
}

void HistogrammProp::applyChanges()
{
    // The text is converted before anything is written, so if the conversion throws, the control
    // keeps both old values; the dialog catches the exception and shows its message.
    const float resolution = textToSingle(m_txtResolution->text());
    if (!m_control)
        return;
    m_control->setResolution(resolution);
    // Zero stands for no type chosen; the control then keeps its own.
    if (m_plotType != 0)
        m_control->setPlotType(m_plotType);
}

void HistogrammProp::choosePlotType(qint16 plotType)
{
    m_plotType = plotType;
    setChanged(true);
}

void HistogrammProp::filterResolution()
{
    // Replacing the text emits textChanged and so runs this method again, nested, on "0.01".
    // Setting an identical text emits nothing, so the recursion ends.
    if (!IsNumberText(m_txtResolution->text(), false))
        m_txtResolution->setText(QStringLiteral("0.01"));
    setChanged(true);
}

} // namespace quorvel
