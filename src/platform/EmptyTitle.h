#pragma once

class QWidget;

namespace platform {

// Keeps an empty window title empty on the screen. Qt's platform windows
// never show an empty title: they put the application's name there instead
// ("Numivo"). Windows whose caption is meant to be empty call this once;
// whenever the window is shown or its title changes and the title is empty,
// the title the window manager reads is emptied again.
void keepEmptyTitleEmpty(QWidget* window);

} // namespace platform
