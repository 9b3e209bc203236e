// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well one colour reads against another, the way the accessibility guidelines
// for the web (WCAG 2.1) measure it, and the choice of a colour that reads well
// enough. Everything the program paints itself picks its ink here, so a dark or
// high-contrast desktop palette never leaves text or lines invisible.

#include <QColor>
#include <initializer_list>

namespace provisio {

// Text needs 4.5:1 against its background; lines and shapes that carry meaning 3:1.
constexpr double kTextContrast = 4.5;
constexpr double kGraphicsContrast = 3.0;

// The relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(const QColor& color);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);
// preferred when it reaches minRatio against every one of backgrounds; otherwise
// black or white, whichever stands out more against the worst of them.
QColor ReadableColor(const QColor& preferred, std::initializer_list<QColor> backgrounds, double minRatio);

}  // namespace provisio
