// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace provisio {

namespace {

// Undoes the sRGB transfer curve for one channel in 0..1. Values up to 0.04045 lie on the straight
// segment. Above it the power curve applies: 0.5 gives (0.555 / 1.055)^2.4 ≈ 0.214.
double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double WorstRatio(const QColor& color, std::initializer_list<QColor> backgrounds)
{
    // Starts at 21, the highest ratio there is, so an empty list of backgrounds yields 21 and any
    // colour passes.
    double worst = 21.0;
    for (const QColor& background : backgrounds)
        worst = std::min(worst, ContrastRatio(color, background));
    return worst;
}

}  // namespace

double RelativeLuminance(const QColor& color)
{
    // toRgb lets a colour given in another spec be read through the RGB accessors.
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Black on white: (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableColor(const QColor& preferred, std::initializer_list<QColor> backgrounds, double minRatio)
{
    if (WorstRatio(preferred, backgrounds) >= minRatio)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie, >= picks black.
    return WorstRatio(black, backgrounds) >= WorstRatio(white, backgrounds) ? black : white;
}

}  // namespace provisio
