#pragma once

namespace app {

// Brings the program up through the main window's load handler and runs it
// until it ends; the result is the process's exit code. When start-up is
// left before the main window could be shown (the answer "cancel" to a
// report in the load handler), nothing would be left on the screen to end the
// program with: it ends at once with 1 and says why on stderr.
int run();

} // namespace app
