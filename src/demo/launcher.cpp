/*
 * Builds the main window of the demonstration from one table of nine tabs and keeps track of the
 * windows its buttons open. Each tab number serves as index of the table, the page stack, the
 * header and button arrays and the window slots, so these must all keep one order. A click on a
 * header goes through the button group to setCurrentTab(), a click on a page's button to
 * openDemoWindow(). Opened or activated windows are recorded in m_activations, from which the File
 * menu's data and print actions find the one they work on.
 */
#include "demo/launcher.h"

#include "demo/demo_window.h"
#include "demo/demo_windows.h"
#include "demo/frm_print.h"
#include "demo/plot_icons.h"
#include "demo/plot_printing.h"
#include "forms/twips.h"
#include "surface/system_colors.h"
#include <QuorvelPlots/about_window.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/plot_control.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace quorvel::demo {

namespace {

// The tab control fills the window below the menu; three rows of three tabs head it. Places
// are given in 1/1440 inch relative to the tab control, as the form states them.
constexpr double TabControlWidth = 8775, TabControlHeight = 5655;
// The nine tabs divided by this give the three rows counted in TabHeaderHeight; a change here
// needs that factor changed too.
constexpr int TabsPerRow = 3;
constexpr double TabRowHeight = 360;
// 3 * 360 = 1080, so 5655 - 1080 = 4575 of the tab control's height remain for the page.
constexpr double TabHeaderHeight = 3 * TabRowHeight;
// A third of an inch, which is 32 pixels at 96 dpi.
constexpr double IconSide = 480;
constexpr double WindowLeft = 60, WindowTop = 630;
// Both are indexes for systemColor(), whose result resolveColor() turns into a color with the help
// of a palette.
constexpr std::uint8_t InactiveBorder = 11, ButtonFace = 15;

/*! \brief A place and size in 1/1440 inch. */
struct Place {
    // In LauncherTabs, top counts from the upper edge of the tab control, rows of tabs included;
    // placeOnPage() takes the header height off again.
    double left, top, width, height;
};

/*! \brief What one tab of the launcher shows. */
struct LauncherTab {
    // Both captions are kept untranslated, since the table is a compile-time constant;
    // QT_TRANSLATE_NOOP marks them for the translation tools, and buildTabs() looks them up in the
    // same context. A different context string in either place would leave the caption
    // untranslated.
    const char *caption;
    const char *buttonCaption;
    // Only the corner is stored, because each icon is a square of side IconSide.
    double iconLeft, iconTop;
    Place description;
    Place button;
    // The histogram tab, whose text consists of three passages, uses 8.25 points, the other tabs
    // 9.75.
    float descriptionPoints;
    // Not the tab number: the first tab (index 0) has type 6 and the third (index 2) type 1, so it
    // has to be read from the table and cannot be computed from the index.
    int plotType; // of the about box
};

// clang-format off
constexpr std::array<LauncherTab, 9> LauncherTabs{{
    // caption, button caption, icon, description, button, description points, plot type
    {QT_TRANSLATE_NOOP("quorvel::demo::Launcher", " Line Scan"),
     QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "Line Scan - Demonstration"),
     240, 2820, {960, 2220, 7215, 1815}, {960, 4140, 2055, 375}, 9.75f, 6},
    {QT_TRANSLATE_NOOP("quorvel::demo::Launcher", " Histogram "),
     QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "Histogram - Demonstration"),
     240, 2700, {960, 1380, 7215, 3615}, {960, 4980, 2055, 375}, 8.25f, 7},
    {QT_TRANSLATE_NOOP("quorvel::demo::Launcher", " 2D Colored Plot"),
     QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "2D Colored Plot  - Demonstration"),
     240, 2820, {960, 2220, 7215, 1455}, {960, 3660, 3015, 375}, 9.75f, 1},
    {QT_TRANSLATE_NOOP("quorvel::demo::Launcher", " Contour Plot"),
     QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "Contour Plot - Demonstration"),
     240, 2940, {960, 1260, 7215, 3735}, {960, 5100, 2415, 375}, 9.75f, 5},
    {QT_TRANSLATE_NOOP("quorvel::demo::Launcher", " 3D Colored Plot"),
     QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "3D Colored Plot - Demonstration"),
     240, 2700, {960, 1500, 7215, 3495}, {960, 4620, 2655, 375}, 9.75f, 2},
    {QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "2D Sigma Range Plot"),
     QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "2D Sigma Range Plot  - Demonstration"),
     360, 2700, {960, 1500, 7215, 3495}, {1080, 4980, 3135, 375}, 9.75f, 3},
    {QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "3D Sigma Range Plot"),
     QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "3D Sigma Range Plot  - Demonstration"),
     240, 2700, {960, 1140, 7215, 3735}, {960, 4920, 3135, 375}, 9.75f, 4},
    {QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "2D Value Plot"),
     QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "2D Value Plot  - Demonstration"),
     120, 2640, {840, 2280, 7215, 1455}, {840, 3840, 3135, 375}, 9.75f, 8},
    {QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "3D Bar Plot"),
     QT_TRANSLATE_NOOP("quorvel::demo::Launcher", "3D Bar Plot  - Demonstration"),
     240, 2640, {840, 2160, 7215, 1695}, {960, 3960, 3135, 375}, 9.75f, 9},
}};
// clang-format on

/*! \brief The description of tab \a tab, as one text its label wraps. */
QString description(std::size_t tab)
{
    // Indexed by tab number, so the order must be that of LauncherTabs. The entry for tab 1 is
    // never read; it is there to keep the later texts at their indexes. The strings are only
    // marked here and translated on each call.
    static const std::array<const char *, 9> texts{
        // Line Scan
        QT_TRANSLATE_NOOP(
            "quorvel::demo::Launcher",
            "The diagram represents a section through the center of the wafer. The abscissa "
            "represents the radial distance from the center of the wafer starting at (-test "
            "diameter/2) and ending at (+test diameter/2). The ordinate gives the measured value "
            "if there was a measurement site at this location. Otherwise it shows the value "
            "interpolated from the measurement sites. The direction of the section is visualized "
            "at the wafer symbol in the lower part. The section along this line is shown. The "
            "left corner of the diagram is marked by a small cross next to the line."),
        // Histogram: three passages, put together below
        "",
        // 2D Colored Plot
        QT_TRANSLATE_NOOP(
            "quorvel::demo::Launcher",
            "The diagram represents data sets with 2D color plots. The plot is coding specific "
            "ranges of the visualized values on the wafer by colors, either predefined or "
            "user-specified. The color scale at the right shows the range for each color used on "
            "the screen. The ranges are defined by the maximum and minimum values for the "
            "specific wafer or by the user-defined upper and lower plot limits. "),
        // Contour Plot
        QT_TRANSLATE_NOOP(
            "quorvel::demo::Launcher",
            "This plot shows lines of equal values at specified distances of these lines. The "
            "mean value is plotted green if the plot is set to be colored and thicker than the "
            "other lines. If the plot is done colored all lines at values higher than the mean "
            "are painted red, all lines at lower values are given in blue.The distance of the "
            "lines is determined by an user defined interval which usually is given in percent "
            "of the mean value. If the mean value is zero the interval is determined by the "
            "maximum. If the maximum vanishes as well, the interval is calculated from the "
            "minimum. If all three mean, max, and min vanish nothing can be plotted, because no "
            "values are different from zero. An error message will appear.After the selection of "
            "the 2D contour plot, a temporary conversion to a grid with a predefined plot "
            "resolution will be done for visualization purposes. Possible resolutions are "
            "\"Low\" (121 conversion points), \"High\" (441 conversion points) or \"Auto\" "
            "(between 9 and 441 conversion points, depending on the number of measurement "
            "sites). Quorvel.OCX allows to mark either the exact or the converted sites. \"+\" "
            "or \"-\" signs indicate the value of each site compared to the mean value."),
        // 3D Colored Plot
        QT_TRANSLATE_NOOP(
            "quorvel::demo::Launcher",
            "This plot is a mountainlike presentation of the measured values on the wafer. Peaks "
            "represent high values, valleys low ones. These visualized values additionally can "
            "be coded depending on their specific height by predefined colors. In this case the "
            "color scale at the right shows the range for each color used on the screen. The "
            "ranges are defined depending on the maximum and minimum of the values of the "
            "specific wafer. For the 3D plot the user can specify the resolution of the plot on "
            "the wafer in x and y direction independently. The unit for these entries is mm. "
            "Additionally the user can define the scaling of the z direction of the plot which "
            "represents the height of the values. The user can apply a specific angle which "
            "defines the rotation of the wafer in the plot. Also the user can change the "
            "rotation and the inclination of the plot grid. The rotation of the plot grid and "
            "the rotation of the wafer above this grid are independent! "),
        // 2D Sigma Range Plot
        QT_TRANSLATE_NOOP(
            "quorvel::demo::Launcher",
            "This plot enables the user to analyse data sets with regard to standard deviation "
            "(sigma). A 2D Color Plot together with a color coding of the sigma ranges "
            "(multiples of the standard deviation) of the data on the wafer allows for "
            "visualization of regions above and below these user defined ranges. The color scale "
            "at the right shows the range for each color used on the screen. Green color marks "
            "all points within the specified range of standard deviation (e.g. between -3 sigma "
            "and +3 sigma), red color is used for all points above the upper bound of this range "
            "(in this case above 3 sigma), and blue color for all points below the lower bound "
            "of it (below -3 sigma).Quorvel.OCX allows the user to mark or to hide the position "
            "of the measurement sites. \"+\" or \"-\" signs indicate the value of each site "
            "compared to the mean value. The user can also specify the resolution of the plot in "
            "mm on the actual wafer. This value is applied to the x and y direction. Quorvel.OCX "
            "calculates the plot based on these entries and the actual window size."),
        // 3D Sigma Range Plot
        QT_TRANSLATE_NOOP(
            "quorvel::demo::Launcher",
            "Quorvel.OCX enables the user to analyse data sets with regard to standard deviation "
            "(sigma). A 3D Color Plot together with a color coding of the sigma ranges "
            "(multiples of the standard deviation) of the data on the wafer allows for "
            "visualization of regions above and below these user defined ranges. The color scale "
            "at the right shows the range for each color used on the screen. Green color marks "
            "all points within the specified range of standard deviation (e.g. between -3 sigma "
            "and +3 sigma), red color is used for all points above the upper bound of this range "
            "(in this case above 3 sigma), and blue color for all points below the lower bound "
            "of it (below -3 sigma).For the 3D Sigma Range Plot the user can specify the "
            "resolution of the plot on the wafer in x and y direction independently. The unit "
            "for these entries is mm. Additionally the user can define the scaling of the z "
            "direction of the plot which represents the height of the values. The user can apply "
            "a specific angle which defines the rotation of the wafer in the plot. Also the user "
            "can change the rotation and the inclination of the plot grid. The rotation of the "
            "plot grid and the rotation of the wafer above this grid are independent! "),
        // 2D Value Plot
        QT_TRANSLATE_NOOP(
            "quorvel::demo::Launcher",
            "The diagram represents data sets in 2D value plots. Quorvel.OCX will then display a "
            "plot coding specific ranges of the printed values on the wafer with predefined "
            "colors. The color scale at the right shows the range for each color used on the "
            "screen. The ranges are determined by the maximum and minimum of the values of the "
            "specific wafer. "),
        // 3D Bar Plot
        QT_TRANSLATE_NOOP(
            "quorvel::demo::Launcher",
            "Quorvel.OCX allows for analysis of loaded data sets with 3D bar plots. Quorvel.OCX "
            "will then display the measured values on the wafer as bars. Higher values are shown "
            "as higher bars. The visualized values are also color-coded depending on their "
            "specific height by either predefined or user-defined colors. The color scale on the "
            "right shows the range for each color used on the screen. The ranges are determined "
            "by the maximum and minimum values on the specific wafer. "),
    };
    // Tab 1, the histogram, is assembled below from three separately translated passages. For the
    // rest at() checks the range and throws for a number above 8.
    if (tab != 1)
        return QCoreApplication::translate("quorvel::demo::Launcher", texts.at(tab));
    // The runs of spaces push the next passage onto a new line of the label.
    return QCoreApplication::translate(
               "quorvel::demo::Launcher",
               "A histogram is a convenient method of visualizing data to indicate simultaneously "
               "the smoothly varying nature of the parent distribution, of which the measured data "
               "represent a sample, and the fluctuating character of the finite collection of the "
               "data points. The abscissa of the histogram indicates the separation of the "
               "measurement range on the wafer (from the minimum to the maximum) into equal "
               "numerical intervals. The ordinate indicates the number of measurements made within "
               "the corresponding interval, this means the frequency of observations recorded for "
               "a specific range of values.") +
           QString(112, QLatin1Char(' ')) +
           QCoreApplication::translate(
               "quorvel::demo::Launcher",
               "Quorvel.OCX additionally allows for the comparison of the actual statistical "
               "distribution of the measurement data to a gaussian distribution. The gaussian "
               "distribution visualized in Quorvel.OCX is characterized by the same statistical "
               "parameters as the measurement distribution. Both the mean value and the standard "
               "deviation for the calculation of the gaussian distribution are taken from the "
               "actual data. The total area below this theoretical curve represents the number of "
               "measurements of the actual data.") +
           QString(74, QLatin1Char(' ')) +
           QCoreApplication::translate(
               "quorvel::demo::Launcher",
               "Beside the visualization of this gaussian distribution all multiples of the "
               "standard deviation within the measurement range are shown. Thus the user directly "
               "gets information on the frequency of measurement values above or below specific "
               "deviation ranges as ±1 Sigma,  ±2 Sigma, and ±3 Sigma.");
}

/*! \brief A tab of the tab control's rows of tabs: a checkable button drawn as a tab. */
class TabHeader : public QAbstractButton {
public:
    // The position within the row (beginning, middle, end) is fixed for good, because
    // arrangeTabRows() moves whole rows up and down but never changes a tab's column.
    TabHeader(const QString &caption, QStyleOptionTab::TabPosition position, QWidget *parent)
        : QAbstractButton(parent)
        , m_position(position)
    {
        setText(caption);
        setCheckable(true);
        // The header can be reached with the Tab key, while a mouse click switches the page
        // without moving the keyboard focus.
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionTab option;
        // Has to come before the state flags are added, as it sets the whole state from the
        // widget. It knows nothing of a button being checked, so the selected look is added by
        // hand below.
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.text = text();
        option.position = m_position;
        if (isChecked())
            option.state |= QStyle::State_Selected;
        if (hasFocus())
            option.state |= QStyle::State_HasFocus;
        // The style draws shape and label together, so the header looks like a tab of a QTabBar on
        // the platform in use.
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }

private:
    QStyleOptionTab::TabPosition m_position;
};

/*! \brief Places \a child on a tab page at (left, top) of the tab control. */
void placeOnPage(QWidget &child, const Place &place)
{
    // Pages begin below the rows of tabs, while the table counts from the top of the tab control.
    // A description at 2220 thus lands at 2220 - 1080 = 1140 on its page.
    placeTwips(child, place.left, place.top - TabHeaderHeight, place.width, place.height);
}

// Shared by the menu actions that need a demonstration window; frontWindowFor() shows it. The
// context is spelled out because a free function has no tr() of its own.
QString noWindowText()
{
    return QCoreApplication::translate(
        "quorvel::demo::Launcher",
        "No demonstration window is open. Open one with the button on its "
        "tab first.");
}

} // namespace

// The print window is made here, before any demonstration window can be opened, since
// openDemoWindow() hands each of them a reference to it.
Launcher::Launcher(DemoServices services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
    , m_chooseDataFile(standardDataFileChooser())
    , m_printWindow(std::make_unique<frmPrint>())
{
    setObjectName(QStringLiteral("Launcher"));
    setWindowTitle(tr("Quorvel.OCX - Demonstration"));
    setWindowIcon(applicationIcon());
    // Set before the menus and tabs are built; child widgets without a font of their own inherit
    // it.
    setFont(qtFont(SurfaceFont{}));
    QPalette background = palette();
    // Colors the launcher itself; the tab control in front of it gets its own background in
    // buildTabs().
    background.setColor(QPalette::Window, resolveColor(systemColor(InactiveBorder), background));
    setPalette(background);
    buildMenus();
    buildTabs();
    // Needs buildTabs() to have run, which sets the central widget and its size; before that there
    // is no central widget to measure. The menu bar is asked for its size hint because the window
    // has not been laid out yet.
    setFixedSize(centralWidget()->width(),
                 menuBar()->sizeHint().height() + centralWidget()->height());
    move(twipsToPixels(WindowLeft, *this), twipsToPixels(WindowTop, *this));
}

// The demonstration windows go first (members are destroyed in reverse order), then the
// print window they refer to.
Launcher::~Launcher() = default;

// The menu bar owns the menus and these own their actions, so nothing needs to be stored. The
// first two entries stay enabled without a demonstration window; their slots then show a message
// instead.
void Launcher::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("File"));
    file->addAction(tr("Open data file…"), this, &Launcher::openDataFile);
    file->addAction(tr("Print…"), this, &Launcher::printPlot);
    file->addSeparator();
    file->addAction(tr("Exit"), this, &Launcher::exitProgram);
    QMenu *help = menuBar()->addMenu(tr("Help"));
    help->addAction(tr("About"), this, &Launcher::showAbout);
}

// Runs once, from the constructor. It fills m_pages, m_tabHeaders and m_openButtons, which the
// other methods use without testing the pointers for null.
void Launcher::buildTabs()
{
    auto *tabControl = new QWidget(this);
    tabControl->setObjectName(QStringLiteral("SSTab1"));
    tabControl->resize(twipsToPixels(TabControlWidth, *this),
                       twipsToPixels(TabControlHeight, *this));
    QPalette face = tabControl->palette();
    face.setColor(QPalette::Window, resolveColor(systemColor(ButtonFace), face));
    tabControl->setPalette(face);
    // A plain child widget does not paint its background by itself; without this the launcher's
    // color would show instead of the button face.
    tabControl->setAutoFillBackground(true);
    setCentralWidget(tabControl);

    m_pages = new QStackedWidget(tabControl);
    m_pages->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    placeTwips(*m_pages, 0, TabHeaderHeight, TabControlWidth, TabControlHeight - TabHeaderHeight);
    // A button group is exclusive by default: checking one header unchecks the one before, so
    // exactly one tab looks selected once the first has been set.
    auto *headers = new QButtonGroup(this);
    // 8775 / 3 = 2925 for each tab.
    const double tabWidth = TabControlWidth / TabsPerRow;
    // Tab 5, for example, has column 5 % 3 = 2, hence the position End and a left edge of 2 * 2925
    // = 5850. All headers start at height 0; arrangeTabRows() gives them their row at the end.
    for (std::size_t k = 0; k < LauncherTabs.size(); ++k) {
        const LauncherTab &tab = LauncherTabs.at(k);
        const int index = static_cast<int>(k);
        const int column = index % TabsPerRow;
        const auto position = column == 0   ? QStyleOptionTab::Beginning
                              : column == 2 ? QStyleOptionTab::End
                                            : QStyleOptionTab::Middle;
        auto *header =
            new TabHeader(QCoreApplication::translate("quorvel::demo::Launcher", tab.caption),
                          position, tabControl);
        header->setObjectName(QStringLiteral("tab%1").arg(index));
        placeTwips(*header, column * tabWidth, 0, tabWidth, TabRowHeight);
        // With the index as id, idClicked delivers the tab number that setCurrentTab() expects.
        headers->addButton(header, index);
        m_tabHeaders.at(k) = header;

        // Made without a parent; the page stack takes ownership at addWidget() below, and the page
        // in turn owns its icon, text and button.
        auto *page = new QWidget;
        auto *icon = new QLabel(page);
        icon->setObjectName(QStringLiteral("Image%1").arg(index));
        placeOnPage(*icon, {tab.iconLeft, tab.iconTop, IconSide, IconSide});
        icon->setScaledContents(true);
        // The picture is drawn in device pixels to stay sharp on scaled screens: a label 32 wide
        // at ratio 2 asks for 64 pixels, and marking the pixmap with the ratio brings it back to
        // 32 in the layout. The label must already have its size here.
        const qreal ratio = devicePixelRatioF();
        QPixmap picture = plotIcon(index, qRound(icon->width() * ratio));
        picture.setDevicePixelRatio(ratio);
        icon->setPixmap(picture);

        auto *text = new QLabel(description(k), page);
        text->setObjectName(QStringLiteral("Label%1").arg(index));
        // Keeps the label from guessing the format. Rich text would collapse the runs of spaces
        // that separate the histogram's passages.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setFont(qtFont(SurfaceFont{"Arial", tab.descriptionPoints, false, false}));
        placeOnPage(*text, tab.description);

        auto *button = new QPushButton(
            QCoreApplication::translate("quorvel::demo::Launcher", tab.buttonCaption), page);
        // The button bears the name of the window it opens, so demoWindowInfos() must list the
        // windows in tab order as well.
        button->setObjectName(QString::fromUtf8(demoWindowInfos().at(k).name));
        placeOnPage(*button, tab.button);
        // The index is captured by value, as the loop variable is gone by the time of the click.
        connect(button, &QPushButton::clicked, this, [this, index] { openDemoWindow(index); });
        m_openButtons.at(k) = button;
        // Pages are added in tab order, which makes the stack's index the tab number; currentTab()
        // relies on this.
        m_pages->addWidget(page);
    }
    connect(headers, &QButtonGroup::idClicked, this, &Launcher::setCurrentTab);
    // Only after the loop, because arranging the rows touches all nine headers.
    setCurrentTab(0);
}

// The page stack is the only record of the tab shown; no separate number has to be kept in step.
int Launcher::currentTab() const
{
    return m_pages->currentIndex();
}

// Serves header clicks and direct calls alike. A number out of range changes nothing.
void Launcher::setCurrentTab(int tab)
{
    if (tab < 0 || tab >= m_pages->count())
        return;
    // Needed for direct calls, as a click has already checked the header. Checking in code does
    // not emit idClicked, so this does not call itself again.
    m_tabHeaders.at(static_cast<std::size_t>(tab))->setChecked(true);
    m_pages->setCurrentIndex(tab);
    // Must follow the change of page, since it reads currentTab().
    arrangeTabRows();
}

// Moves headers only vertically and may be called any number of times, as each place is computed
// afresh.
void Launcher::arrangeTabRows()
{
    const int rows = static_cast<int>(m_tabHeaders.size()) / TabsPerRow;
    const int shownRow = currentTab() / TabsPerRow;
    int place = 0;
    for (int row = 0; row < rows; ++row) {
        // The row shown goes to the bottom, the others fill the places from the top. With tab 4
        // shown, row 1 is at place 2, row 0 at place 0 and row 2 at place 1, that is at heights
        // 720, 0 and 360.
        const int at = row == shownRow ? rows - 1 : place++;
        for (int column = 0; column < TabsPerRow; ++column) {
            const int tab = row * TabsPerRow + column;
            QAbstractButton *header = m_tabHeaders.at(static_cast<std::size_t>(tab));
            header->move(header->x(), twipsToPixels(at * TabRowHeight, *header));
        }
    }
}

// Null for a number outside 0 .. 8. The header remains owned by the tab control.
QAbstractButton *Launcher::tabHeader(int tab) const
{
    return tab >= 0 && tab < static_cast<int>(m_tabHeaders.size())
               ? m_tabHeaders.at(static_cast<std::size_t>(tab))
               : nullptr;
}

QPushButton *Launcher::openButton(int tab) const
{
    return tab >= 0 && tab < static_cast<int>(m_openButtons.size())
               ? m_openButtons.at(static_cast<std::size_t>(tab))
               : nullptr;
}

// The window returned stays owned by its slot. A pointer kept by the caller becomes invalid when
// the tab is opened again after the window was closed.
DemoWindow *Launcher::openDemoWindow(int tab)
{
    if (tab < 0 || tab >= static_cast<int>(m_windows.size()))
        return nullptr;
    std::unique_ptr<DemoWindow> &slot = m_windows.at(static_cast<std::size_t>(tab));
    // A closed window is hidden but still occupies its slot, so visibility decides whether it can
    // be reused. A minimized window counts as visible and is kept.
    if (!slot || !slot->isVisible()) {
        // A closed window goes before its successor is made.
        slot.reset();
        slot = std::make_unique<DemoWindow>(demoWindowInfos().at(static_cast<std::size_t>(tab)),
                                            m_services, *m_printWindow);
        // Made anew for each window, because the connection ends with the window it belongs to.
        connect(slot.get(), &DemoWindow::activated, this, &Launcher::makeFront);
        slot->show();
    }
    slot->raise();
    slot->activateWindow();
    // Recorded directly rather than left to the signal: the window system may refuse the
    // activation, and the File menu should still work on the window just asked for.
    makeFront(slot.get());
    return slot.get();
}

DemoWindow *Launcher::demoWindow(int tab) const
{
    return tab >= 0 && tab < static_cast<int>(m_windows.size())
               ? m_windows.at(static_cast<std::size_t>(tab)).get()
               : nullptr;
}

// Moves the window to the back of the list: A, B, C becomes B, C, A when A is activated. Removing
// the old entry keeps each window in the list once, and entries of destroyed windows, whose
// QPointer has become null, are dropped on the way.
void Launcher::makeFront(DemoWindow *window)
{
    std::erase_if(m_activations,
                  [window](const QPointer<DemoWindow> &w) { return w.isNull() || w == window; });
    m_activations.emplace_back(window);
}

// Searches from the last activated backwards and skips closed windows, which stay in the list.
// With B, C, A and A closed, the result is C.
DemoWindow *Launcher::frontWindow() const
{
    for (auto it = m_activations.rbegin(); it != m_activations.rend(); ++it)
        if (!it->isNull() && (*it)->isVisible())
            return it->data();
    return nullptr;
}

// Callers need only test for null and do nothing, as the user has been told by then. The action's
// name goes to the message box along with the text.
DemoWindow *Launcher::frontWindowFor(const QString &action)
{
    DemoWindow *front = frontWindow();
    if (front == nullptr)
        m_services.host->messageBox(this, noWindowText(), action, MessageIcon::None);
    return front;
}

// Valid as long as the launcher lives; the print window is made in the constructor and never
// replaced.
frmPrint &Launcher::printWindow()
{
    return *m_printWindow;
}

void Launcher::setDataFileChooser(DataFileChooser chooser)
{
    m_chooseDataFile = std::move(chooser);
}

void Launcher::openDataFile()
{
    // The namespace is written out because the member function of the same name would hide the
    // free function.
    if (DemoWindow *front = frontWindowFor(tr("Open data file")))
        quorvel::demo::openDataFile(*front, m_chooseDataFile);
}

void Launcher::printPlot()
{
    if (DemoWindow *front = frontWindowFor(tr("Print")))
        printWithPreview(*front);
}

// Closes the windows one by one because they have no parent and would stay open if only the
// launcher closed. Empty slots belong to tabs not opened so far. The window objects remain until
// the launcher is destroyed.
void Launcher::exitProgram()
{
    for (const std::unique_ptr<DemoWindow> &window : m_windows)
        if (window)
            window->close();
    m_printWindow->close();
    close();
    QCoreApplication::quit();
}

void Launcher::showAbout()
{
    // The number comes from the table, so the first tab asks for type 6. The box lives on the
    // stack and is gone once showModal() has returned.
    AboutWindow about(LauncherTabs.at(static_cast<std::size_t>(currentTab())).plotType, this);
    m_services.host->showModal(about);
}

} // namespace quorvel::demo
