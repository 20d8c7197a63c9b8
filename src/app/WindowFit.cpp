/*
 * Works out the window's first inner size from its design size, the screen's free area and the
 * minimum size.
 */
#include "app/WindowFit.h"

#include <algorithm>

namespace app {

QSize firstInnerSize(QSize design, QSize minimum, QSize available)
{
    const QSize room = (available - kFrameAllowance).expandedTo(QSize(0, 0));
    // For example, a design of 696x512 with 640x480 available leaves 624x440 of room, which is
    // used unless the minimum is larger.
    return design.boundedTo(room).expandedTo(minimum);
}

} // namespace app
