/*
 * Holds the constant descriptions of the demonstration windows and finds one by name. The table is
 * built once, on the first call, and callers get references or pointers into it instead of copies.
 * Since it has static storage and is const, a window can keep a reference to its entry for as long
 * as it lives. Each entry also carries a function pointer that creates the matching page, so code
 * using the table needs no switch over plot types.
 */
#include "demo/demo_windows.h"

#include "demo/control_page.h"

#include <algorithm>

namespace quorvel::demo {

const std::array<DemoWindowInfo, 9> &demoWindowInfos()
{
    // Values follow the member order of DemoWindowInfo, so the first rectangle is the control and
    // the second the frame. For form1D the control ends at 1680 + 7215 = 8895 and the frame at
    // 1560 + 7455 = 9015, which leaves 120 twips on that side. QT_TRANSLATE_NOOP only marks a
    // caption for translation; the lookup has to happen where it is shown.
    static const std::array<DemoWindowInfo, 9> infos{{
        {"form1D",
         QT_TRANSLATE_NOOP("quorvel::demo::DemoWindowInfo", "Line Scan"),
         "LineScan",
         {1680, 120, 7215, 5415},
         {1560, 0, 7455, 5655},
         false,
         9555,
         &createLineScanPage},
        {"formHist",
         QT_TRANSLATE_NOOP("quorvel::demo::DemoWindowInfo", "Histogram "),
         "Histo",
         {1680, 120, 7335, 5415},
         {1545, 15, 7605, 5610},
         false,
         9585,
         &createHistogramPage},
        {"form2D",
         QT_TRANSLATE_NOOP("quorvel::demo::DemoWindowInfo", "2D Colored Plot"),
         "Plot2D",
         {1200, 120, 7695, 5500},
         {1080, 0, 7935, 5655},
         true,
         9585,
         &createColoredMapPage},
        {"form2DC",
         QT_TRANSLATE_NOOP("quorvel::demo::DemoWindowInfo", "2D Contour Plot"),
         "Plot2DC",
         {1320, 120, 7695, 5415},
         {1185, 30, 7935, 5550},
         false,
         9585,
         &createContourPage},
        {"form3D",
         QT_TRANSLATE_NOOP("quorvel::demo::DemoWindowInfo", "3D Colored Plot"),
         "Plot3D",
         {1680, 120, 7335, 5480},
         {1560, 30, 7605, 5610},
         true,
         9585,
         &createReliefPage},
        {"form2DS",
         QT_TRANSLATE_NOOP("quorvel::demo::DemoWindowInfo", "2D Sigma Range Plot"),
         "Plot2DS",
         {1680, 120, 7335, 5460},
         {1575, 60, 7575, 5550},
         true,
         9585,
         &createSigmaMapPage},
        {"form3Ds",
         QT_TRANSLATE_NOOP("quorvel::demo::DemoWindowInfo", "3D Sigma Range Plot"),
         "Plot3DS",
         {1680, 120, 7335, 5470},
         {1530, 15, 7605, 5610},
         true,
         9585,
         &createSigmaReliefPage},
        {"form2DV",
         QT_TRANSLATE_NOOP("quorvel::demo::DemoWindowInfo", "2D Value Plot"),
         "Plot2DN",
         {1680, 120, 7335, 5415},
         {1560, 30, 7605, 5610},
         true,
         9585,
         &createValuePlotPage},
        {"form3DB",
         QT_TRANSLATE_NOOP("quorvel::demo::DemoWindowInfo", "3D Bar Plot"),
         "Plot3DB",
         {1680, 120, 7455, 5500},
         {1560, 30, 7605, 5610},
         true,
         9585,
         &createBarPlotPage},
    }};
    return infos;
}

// The comparison is exact and case-sensitive: "form3Ds" finds an entry, "form3DS" gives null.
const DemoWindowInfo *findDemoWindowInfo(const QString &name)
{
    const auto &infos = demoWindowInfos();
    const auto it = std::find_if(infos.begin(), infos.end(),
                                 [&](const DemoWindowInfo &info) { return name == info.name; });
    return it == infos.end() ? nullptr : &*it;
}

} // namespace quorvel::demo
