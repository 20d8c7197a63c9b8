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
// `replace` an existing file of that name is replaced: through a chain of
// symbolic links, the file at its end (a loop fails with ELOOP); a device or
// a pipe is written to directly, since there is nothing there to keep.
// Without it the name must stay free until the file takes it. A folder fails
// with EISDIR, a name that cannot be written as it was given (not valid in
// the system's encoding) with EILSEQ: never another file.
//
// The new file has no name until it is complete (O_TMPFILE) where the file
// system allows it, so an interrupted write leaves nothing. Elsewhere it is
// ".<name>.<pid>-<random>.tmp" beside the target, and such files of writers
// that are gone are removed by the next write of the same name. Names of up
// to 255 bytes work either way.
WholeFile writeWholeFile(const QString& path, bool replace, const std::function<bool(QIODevice&)>& write);

// Tests turn the unnamed files off to try the other way.
void setUnnamedTemporaryFiles(bool allowed);

} // namespace platform
