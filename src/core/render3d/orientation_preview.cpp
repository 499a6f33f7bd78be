#include "render3d/orientation_preview.h"

#include "model/steps.h"
#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_surface.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace quorvel {

namespace {

constexpr std::int32_t HalfCells = 5; // cells to either side of the centre
constexpr double CellSize = 5;
constexpr Color MarkedCell = paletteColor(4); // dark red

} // namespace

void drawOrientationPreview(PlotSurface &box, float alpha, float theta)
{
    box.setForeColor(Black);
    box.setFillColor(White);
    box.Cls();
    const double left = box.ScaleLeft();
    const double top = box.ScaleTop();
    const double width = box.ScaleWidth() - 2.0;
    const double height = box.ScaleHeight() - 2.0;
    const double pi = 4.0 * std::atan(1.0);
    const double cosA = std::cos(alpha * pi / 180.0);
    const double sinA = std::sin(alpha * pi / 180.0);
    const double sinT = std::sin(theta * pi / 180.0);
    const double n = HalfCells;
    const double c = CellSize;

    // The grid is fitted to the width alone. Where the fit fails (cos + sin of the rotation
    // exactly 0) no cell is drawn; where it is so large that a node leaves the 32-bit range
    // (rotations close to 135 or 315 degrees) that cell is left out.
    StepRunner step([] {});
    const auto scale = step.value(std::optional<double>{}, [&] {
        return std::optional{checkedDivide(width / 2.0, n * c * cosA + n * c * sinA)};
    });
    if (scale) {
        const double s = *scale;
        const auto node = [&](std::int32_t i, std::int32_t j) {
            const double x = left + width / 2.0 + s * (c * (n - i) * cosA - c * (n - j) * sinA);
            const double y =
                top + height - sinT * s * (c * (2 * n - i) * sinA + c * (2 * n - j) * cosA);
            return DevicePoint{toInt32(x), toInt32(y)};
        };
        for (std::int32_t j = 0; j < 2 * HalfCells; ++j) {
            for (std::int32_t i = 0; i < 2 * HalfCells; ++i) {
                const bool marked = i == 2 * HalfCells - 1 && j == 2 * HalfCells - 1;
                box.setFillColor(marked ? MarkedCell : White);
                step([&] {
                    const std::array<DevicePoint, 4> cell = {node(i, j), node(i + 1, j),
                                                             node(i + 1, j + 1), node(i, j + 1)};
                    box.Polygon(cell);
                });
            }
        }
    }
    box.Refresh();
}

} // namespace quorvel
