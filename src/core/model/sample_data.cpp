/*
 * Builds a fixed sample wafer of 121 sites: one at the centre and five rings 19 mm apart, out to a
 * radius of 95 mm. The coordinates are computed, the values come from a table, and the two are
 * matched by position alone, so the loops must visit the sites in the order of the table.
 */
#include <QuorvelPlots/sample_data.h>

#include <array>
#include <cmath>
#include <numbers>

namespace quorvel {

namespace {

// Ring n holds 8n values, so the total is 1 + 8 + 16 + 24 + 32 + 40 = 121. Changing the number of
// rings or sites means changing this table as well.
constexpr std::array<float, 121> sampleValues = {
    // centre
    94.98999f,
    // ring 1
    90.88999f,
    91.48999f,
    93.11f,
    95.37999f,
    95.87f,
    94.62999f,
    92.07f,
    90.98f,
    // ring 2
    89.57f,
    89.66f,
    89.38999f,
    89.22f,
    91.36f,
    92.3f,
    92.58999f,
    92.37f,
    91.62999f,
    91.4f,
    91.58999f,
    90.02999f,
    89.82f,
    88.45999f,
    87.86f,
    88.87f,
    // ring 3
    89.48999f,
    89.63999f,
    89.86f,
    88.76f,
    88.79f,
    88.48999f,
    89.43f,
    90.58f,
    90.09999f,
    89.94999f,
    90.45999f,
    90.91f,
    90.84999f,
    90.26f,
    88.91999f,
    88.62f,
    89.84999f,
    88.84999f,
    88.65f,
    88.12f,
    87.62999f,
    87.37f,
    88.9f,
    89.4f,
    // ring 4
    91.01f,
    92.44f,
    90.76999f,
    89.97f,
    88.97f,
    88.51f,
    87.95999f,
    87.41f,
    88.58f,
    89.12f,
    89.37f,
    89.12f,
    90.41f,
    91.25f,
    92.65f,
    93.22f,
    92.62999f,
    92.18f,
    91.94999f,
    90.41f,
    88.94999f,
    88.41f,
    88.75f,
    89.3f,
    87.83f,
    86.73f,
    87.01999f,
    87.73f,
    88.30999f,
    89.12999f,
    90.19f,
    90.36f,
    // ring 5
    89.07f,
    89.25f,
    88.29f,
    89.37f,
    88.69999f,
    89.43f,
    87.58f,
    86.05999f,
    85.33f,
    84.62f,
    85.23999f,
    86.62f,
    86.66f,
    86.76999f,
    88.62f,
    90.9f,
    91.4f,
    92.05f,
    91.93f,
    91.25f,
    90.37999f,
    91.5f,
    91.11f,
    91.45999f,
    91.32f,
    91.38999f,
    88.62f,
    86.76999f,
    87.76f,
    87.23999f,
    85.94999f,
    85.72f,
    86.13999f,
    86.87f,
    88.12f,
    90.38999f,
    89.04f,
    89.0f,
    88.58f,
    88.84999f,
};

// Coordinates are kept to 0.0001 mm, as a site table written with seven significant digits
// has them; points on the axes then lie exactly on them.
float toTenthMicron(double mm)
{
    // The cosine of -90 degrees comes out as a tiny nonzero number; rounding in double before the
    // cast makes it exactly 0.
    return static_cast<float>(std::round(mm * 1e4) / 1e4);
}

} // namespace

SiteArrays sampleWaferData()
{
    // The centre site goes in first, to match the first value.
    std::vector<float> x{0.0f};
    std::vector<float> y{0.0f};
    for (int ring = 1; ring <= 5; ++ring) {
        const int sites = 8 * ring;
        const double radius = 19.0 * ring;
        for (int j = 0; j < sites; ++j) {
            // Each ring starts at the bottom and runs counter-clockwise. Ring 1 steps by 45
            // degrees: (0, -19), then (13.435, -13.435).
            const double degrees = -90.0 + j * 360.0 / sites;
            const double radians = degrees * std::numbers::pi / 180.0;
            x.push_back(toTenthMicron(radius * std::cos(radians)));
            y.push_back(toTenthMicron(radius * std::sin(radians)));
        }
    }
    return {BoundedArray<float>(1, std::move(x)), BoundedArray<float>(1, std::move(y)),
            BoundedArray<float>(1, {sampleValues.begin(), sampleValues.end()})};
}

} // namespace quorvel
