#pragma once

namespace quorvel {

class PlotSurface;

/*!
 * \brief Draws the orientation preview of the 3D option dialogs and pages on \a box: a flat
 *        grid of 10 × 10 cells turned by \a alpha degrees and tilted by \a theta degrees with
 *        the relief's parallel projection, the near left cell (at alpha 0) in dark red.
 */
void drawOrientationPreview(PlotSurface &box, float alpha, float theta);

} // namespace quorvel
