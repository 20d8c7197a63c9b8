#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace platform {

// Writes a file all or nothing: into a new file beside the target, every
// write, the flush to disk and the close checked, and only then put in the
// target's place. On failure the target is as it was and nothing is left
// behind.
struct WholeFile {
    enum Outcome {
        Written,
        NameTaken, // only without replacing: the name was taken meanwhile
        Failed,
    };
    Outcome outcome = Failed;
    int error = 0; // errno of the failed step, 0 when the content failed
    QString why;   // the system's words for it
};

// `write` fills the device and returns false when it could not. With
// `replace` an existing file of that name is replaced (through a symbolic
// link, its target; a device or a pipe is written to directly, since there
// is nothing there to keep); without it the name must stay free until the
// file takes it.
WholeFile writeWholeFile(const QString& path, bool replace, const std::function<bool(QIODevice&)>& write);

} // namespace platform
