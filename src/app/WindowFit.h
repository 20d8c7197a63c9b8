#pragma once

#include <QRect>
#include <QSize>

namespace app {

// How the main window's layout keeps its parts apart on small, narrow or
// tall windows. At the design size and on larger windows of like shape the
// layout is untouched; these only come in where it would overlap.

// The height the preview's size is taken from: the window's inner height,
// unless the width could then not hold the preview, the panel and the
// toolbar side by side, or the sheet would run below the window's bottom.
double previewBasis(double innerWidth, double innerHeight, double toolbarWidth, double panelWidth,
                    double pageRatio);

// The panel keeps its designed rows while the window leaves room for its
// designed height; below that its rows close up, by this factor at least.
constexpr double kPanelMinimumScale = 0.8;
double panelScale(double innerHeight, double panelDesignHeight);

// The smallest inner size at which the toolbar, the preview, the panel and
// its copies box stand apart, for toolbar buttons of buttonSize pixels and a
// panel of panelDesign's size.
QSize minimumInnerSize(int buttonSize, QSize panelDesign);

// The window's first inner size: the design size when it fits the screen's
// free area with room for the window's frame, else as much as fits, but
// never below the minimum.
QSize firstInnerSize(QSize design, QSize minimum, QSize available);

// Room left for a window frame and title bar that are not known before the
// window is first shown.
constexpr QSize kFrameAllowance{16, 40};

} // namespace app
