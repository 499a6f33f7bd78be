/*
 * Builds a fixed-size about box from labels and a drawn icon. The constructor asks the two static
 * functions for the type's name and picture, fills the labels and lays them out in a grid. The
 * text getters read the labels back, so they return the translated text as displayed.
 * plotTypeName() decides which numbers are known, and plotTypeIcon() relies on it.
 */
#include <QuorvelPlots/about_window.h>

#include <QuorvelPlots/version.h>

#include <QColor>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <array>

namespace quorvel {

namespace {

constexpr int IconSize = 32;

/*! \brief "major.minor" of a "major.minor.patch" version text. */
QString majorMinor(const QString &version)
{
    // Sections 0 to 1 are kept, so "0.1.3" gives "0.1"; a text without a dot comes back whole.
    return version.section(QLatin1Char('.'), 0, 1);
}

} // namespace

AboutWindow::AboutWindow(int plotType, QWidget *parent)
    : QDialog(parent)
    , m_icon(plotTypeIcon(plotType, IconSize))
{
    setWindowTitle(tr("Quorvel.OCX ActiveX Control"));

    auto *iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("icon"));
    iconLabel->setPixmap(m_icon);
    iconLabel->setFixedSize(IconSize, IconSize);

    // An unknown number has an empty name, so the title then ends after the colon.
    m_title = new QLabel(tr("Quorvel.OCX Type: %1").arg(plotTypeName(plotType)), this);
    m_title->setObjectName(QStringLiteral("title"));
    m_version =
        new QLabel(tr("Version %1").arg(majorMinor(QString::fromLatin1(libraryVersion()))), this);
    m_version->setObjectName(QStringLiteral("version"));
    m_contactHeading = new QLabel(tr("For more information contact"), this);
    m_contactHeading->setObjectName(QStringLiteral("contactHeading"));
    const std::array contacts = {QStringLiteral("Quorvel Plots"),
                                 tr("Support: see the project README"),
                                 QStringLiteral("https://example.invalid/quorvel")};
    for (const QString &text : contacts)
        m_contactLines << new QLabel(text, this);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Escape rejects, which closes the box as OK does.

    auto *layout = new QGridLayout(this);
    // The box follows the layout's size hint and the user cannot resize it, so longer translated
    // texts widen it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(iconLabel, 0, 0, Qt::AlignTop);
    layout->addWidget(m_title, 0, 1);
    layout->addWidget(m_version, 1, 1);
    // Row 2 holds no widget; its 16 pixels separate the version from the contact details.
    layout->setRowMinimumHeight(2, IconSize / 2);
    layout->addWidget(m_contactHeading, 3, 1);
    // The three contact lines take rows 4 to 6, which leaves row 7 for the button; another line
    // moves it down by itself.
    int row = 4;
    for (QLabel *line : std::as_const(m_contactLines))
        layout->addWidget(line, row++, 1);
    layout->addWidget(ok, row, 1, Qt::AlignRight);
    // Without a picture the fixed-size label would still reserve its 32 pixels; hidden, it takes
    // no room in the layout.
    iconLabel->setVisible(!m_icon.isNull());
}

QString AboutWindow::plotTypeName(int plotType)
{
    // The order is the numbering: type n is entry n - 1. The macro only marks the texts for
    // extraction; the translation happens on return, so a translator installed later still takes
    // effect.
    static const std::array<const char *, 9> names = {
        QT_TRANSLATE_NOOP("quorvel::AboutWindow", "2D Plot"),
        QT_TRANSLATE_NOOP("quorvel::AboutWindow", "3D Plot"),
        QT_TRANSLATE_NOOP("quorvel::AboutWindow", "2D Sigma Range Plot"),
        QT_TRANSLATE_NOOP("quorvel::AboutWindow", "3D Sigma Range Plot"),
        QT_TRANSLATE_NOOP("quorvel::AboutWindow", "2D Contour Plot "),
        QT_TRANSLATE_NOOP("quorvel::AboutWindow", "Line Scan"),
        QT_TRANSLATE_NOOP("quorvel::AboutWindow", "Histogram"),
        QT_TRANSLATE_NOOP("quorvel::AboutWindow", "2D Value Plot"),
        QT_TRANSLATE_NOOP("quorvel::AboutWindow", "3D Bar Plot")};
    // Must come before the subtraction and cast below, where 0 would wrap to a huge index and make
    // at() throw.
    if (plotType < 1 || plotType > static_cast<int>(names.size()))
        return {};
    return QCoreApplication::translate("quorvel::AboutWindow",
                                       names.at(static_cast<std::size_t>(plotType - 1)));
}

QPixmap AboutWindow::plotTypeIcon(int plotType, int size)
{
    // A painter cannot start on an empty pixmap, so a size of 0 or less ends here too.
    if (plotTypeName(plotType).isEmpty() || size <= 0)
        return {};
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the outline inside the picture: at size 32 the disc runs from 0.5
    // to 31.5, and a pen 1 pixel wide covers 0 to 32.
    const QRectF disc(0.5, 0.5, size - 1.0, size - 1.0);
    QPainterPath outline;
    outline.addEllipse(disc);
    painter.setClipPath(outline);
    // Horizontal bands across the disc; the type turns the palette so each type differs.
    static const std::array<QColor, 5> bands = {QColor(0x80, 0, 0), QColor(0xFF, 0, 0),
                                                QColor(0xFF, 0xFF, 0), QColor(0, 0xFF, 0),
                                                QColor(0, 0, 0xFF)};
    // At size 32 the disc is 31 pixels high, so each band gets 6.2.
    const double bandHeight = disc.height() / static_cast<double>(bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Type 1 starts at index 1: red, yellow, green and blue, then the modulo wraps to dark
        // red.
        const QColor &color = bands.at((i + static_cast<std::size_t>(plotType)) % bands.size());
        painter.fillRect(QRectF(disc.left(), disc.top() + bandHeight * static_cast<double>(i),
                                disc.width(), bandHeight),
                         color);
    }
    // The clip follows the disc's edge and would cut off the outer half of the outline's pen.
    painter.setClipping(false);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawEllipse(disc);
    return pixmap;
}

QString AboutWindow::titleText() const
{
    return m_title->text();
}

QString AboutWindow::versionText() const
{
    return m_version->text();
}

QString AboutWindow::contactHeading() const
{
    return m_contactHeading->text();
}

QStringList AboutWindow::contactLines() const
{
    QStringList lines;
    for (const QLabel *line : m_contactLines)
        lines << line->text();
    return lines;
}

} // namespace quorvel
