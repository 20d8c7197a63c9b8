#include "files/WholeFile.h"

#include "files/FileErrors.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The longest file name most Linux file systems take, in bytes.
constexpr qsizetype kMaxNameBytes = 255;

bool& unnamedAllowed()
{
    static bool allowed = true;
    return allowed;
}

WholeFile failed(int error, const QString& why = {})
{
    WholeFile r;
    r.outcome = WholeFile::Failed;
    r.error = error;
    r.why = why.isEmpty() && error ? QString::fromLocal8Bit(std::strerror(error)) : why;
    return r;
}

WholeFile written()
{
    WholeFile r;
    r.outcome = WholeFile::Written;
    return r;
}

// Writes to a file descriptor through a buffer and keeps the first failure:
// a writer that ignores what write() returned (as a PDF engine does) cannot
// hide a short or failed write. Once a write failed, every later one fails.
class CheckedWriter : public QIODevice {
  public:
    explicit CheckedWriter(int fd) : fd_(fd) { open(QIODevice::WriteOnly); }
    ~CheckedWriter() override { close(); }
    bool isSequential() const override { return true; }
    // Writes what is buffered; the errno of the first failure, or 0.
    int finish()
    {
        drain();
        return error_;
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (error_)
            return -1;
        buffer_.append(data, size);
        if (buffer_.size() >= kBuffer)
            drain();
        return error_ ? -1 : size;
    }

  private:
    static constexpr qsizetype kBuffer = 64 * 1024;
    void drain()
    {
        if (!error_)
            error_ = writeAll(fd_, buffer_.constData(), buffer_.size());
        buffer_.clear();
    }
    int fd_;
    int error_ = 0;
    QByteArray buffer_;
};

// Fills the file through a CheckedWriter; the errno of the first failure.
int fill(int fd, const std::function<bool(QIODevice&)>& write, bool* filled)
{
    CheckedWriter out(fd);
    *filled = write(out);
    return out.finish();
}

// Fills the file, flushes it to disk when asked, and closes it: the failure,
// or nothing when all of it was written.
std::optional<WholeFile> fillAndClose(int fd, const std::function<bool(QIODevice&)>& write, bool toDisk)
{
    bool filled = false;
    int e = fill(fd, write, &filled);
    if (toDisk && !e && ::fsync(fd) != 0 && errno != EINVAL)
        e = errno;
    if (::close(fd) != 0 && !e)
        e = errno;
    if (e)
        return failed(e);
    if (!filled)
        return failed(0, QStringLiteral("the document could not be drawn"));
    return std::nullopt;
}

// A device or a pipe: nothing to keep, so no temporary file; still every
// write and the close are checked. Opening does not wait for a reader.
WholeFile writeDirectly(const QByteArray& name, const std::function<bool(QIODevice&)>& write)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return failed(errno == ENXIO ? EPIPE : errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (auto failure = fillAndClose(fd, write, false))
        return *failure;
    return written();
}

void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // best effort: the file itself is on disk already
        ::close(fd);
    }
}

// Puts `from` at `to` only if `to` does not exist, atomically where the
// file system can.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    // A file system without hard links: the name is checked, then taken.
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// A path split at its last separator: the folder ("." for none) and the name.
struct Place {
    QByteArray folder;
    QByteArray name;
};

Place split(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// The final target of a chain of symbolic links, resolved link by link (a
// relative link from its own folder): the file that a write through the name
// must change. A loop, or a chain longer than the system follows, is an error.
int resolveLinks(QByteArray& path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0)
            return errno == ENOENT ? 0 : errno; // a name to create
        if (!S_ISLNK(st.st_mode))
            return 0;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
        if (n < 0)
            return errno;
        target.truncate(n);
        path = target.startsWith('/') ? target : split(path).folder + '/' + target;
    }
    return ELOOP;
}

// The hidden name a temporary file gets beside `name`, marked with this
// process's id so that one left by a writer that is gone can be told from one
// being written: ".<name>.<pid>-<random>.tmp", the name shortened (never
// inside a UTF-8 character) so that the whole stays within 255 bytes.
QByteArray temporaryStem(const QByteArray& name)
{
    // The longest tail: a process id of 10 digits, "-", 7 base-36 digits of
    // a 32-bit random number, ".tmp".
    constexpr qsizetype kTail = 10 + 1 + 7 + 4;
    qsizetype keep = std::min<qsizetype>(name.size(), kMaxNameBytes - 2 - kTail);
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return '.' + name.left(keep) + '.';
}

QByteArray temporaryName(const QByteArray& name)
{
    return temporaryStem(name) + QByteArray::number(::getpid()) + '-' +
           QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
}

// Removes the temporary files of earlier writes of `name` whose writer is
// gone (killed, or the computer stopped): only regular files of this user's
// that carry the hidden pattern, and only when the process named in them no
// longer runs, or, for the pattern without a process id, after an hour.
void removeStaleTemporaries(const Place& target)
{
    DIR* dir = ::opendir(target.folder.constData());
    if (!dir)
        return;
    const QByteArray prefix = temporaryStem(target.name);
    const QByteArray oldPrefix = '.' + target.name + '.';
    const auto isAlnum = [](const QByteArray& s) {
        return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c));
        });
    };
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        if (!entryName.endsWith(".tmp"))
            continue;
        const bool marked = entryName.startsWith(prefix);
        if (!marked && !entryName.startsWith(oldPrefix))
            continue;
        const QByteArray middle = entryName.mid((marked ? prefix : oldPrefix).size(),
                                                entryName.size() - (marked ? prefix : oldPrefix).size() - 4);
        const QByteArray path = target.folder + '/' + entryName;
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const qsizetype dash = middle.indexOf('-');
        bool stale = false;
        if (dash > 0 && isAlnum(middle.mid(dash + 1))) {
            bool number = false;
            const long pid = middle.left(dash).toLong(&number);
            stale = number && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        } else if (isAlnum(middle)) {
            stale = std::time(nullptr) - st.st_mtime > 3600;
        }
        if (stale)
            ::unlink(path.constData());
    }
    ::closedir(dir);
}

// An unnamed file in `folder` (O_TMPFILE) that gets its name only when it is
// complete; -1 where the file system or the system cannot do it.
int openUnnamed(const QByteArray& folder)
{
#ifdef O_TMPFILE
    if (!unnamedAllowed() || ::access("/proc/self/fd", X_OK) != 0)
        return -1;
    return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
    Q_UNUSED(folder);
    return -1;
#endif
}

// Gives the unnamed file `fd` the name `to`; fails with EEXIST when it is taken.
int linkUnnamed(int fd, const QByteArray& to)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    return errno;
}

WholeFile nameTaken()
{
    WholeFile r;
    r.outcome = WholeFile::NameTaken;
    r.error = EEXIST;
    return r;
}

} // namespace

void setUnnamedTemporaryFiles(bool allowed)
{
    unnamedAllowed() = allowed;
}

WholeFile writeWholeFile(const QString& path, bool replace, const std::function<bool(QIODevice&)>& write)
{
    // A name the system cannot take as it was given (not valid in its
    // encoding) would be written under another name: refused.
    QByteArray finalName = QFile::encodeName(path);
    if (path.isEmpty() || QFile::decodeName(finalName) != path)
        return failed(EILSEQ, QStringLiteral("the name cannot be written as it was given"));
    if (!finalName.startsWith('/'))
        finalName = QFile::encodeName(QDir::currentPath()) + '/' + finalName;
    // Through symbolic links the file at the end of the chain is written;
    // replacing a link itself would leave its target as it was.
    if (replace) {
        if (const int e = resolveLinks(finalName))
            return failed(e, e == ELOOP ? QStringLiteral("a loop of symbolic links, or too long a chain")
                                        : QString());
    }
    if (finalName.endsWith('/'))
        return failed(EISDIR, QStringLiteral("it is a folder"));
    struct stat old {};
    const bool exists = ::stat(finalName.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return failed(EISDIR, QStringLiteral("it is a folder"));
    if (replace && exists && !S_ISREG(old.st_mode))
        return writeDirectly(finalName, write);
    const Place target = split(finalName);
    if (target.name.size() > kMaxNameBytes)
        return failed(ENAMETOOLONG);
    removeStaleTemporaries(target);

    // Preferably a file without a name until it is complete: an interrupted
    // write (kill -9, a logout) then leaves nothing behind.
    if (const int fd = openUnnamed(target.folder); fd >= 0) {
        if (replace && exists)
            ::fchmod(fd, old.st_mode & 07777);
        bool filled = false;
        int e = fill(fd, write, &filled);
        if (!e && ::fsync(fd) != 0 && errno != EINVAL)
            e = errno;
        if (!e && filled) {
            if (!replace) {
                e = linkUnnamed(fd, finalName);
            } else {
                // A name of its own first, for a moment, then over the target.
                const QByteArray temporary = target.folder + '/' + temporaryName(target.name);
                e = linkUnnamed(fd, temporary);
                if (!e && ::rename(temporary.constData(), finalName.constData()) != 0) {
                    e = errno;
                    ::unlink(temporary.constData());
                }
            }
        }
        if (::close(fd) != 0 && !e)
            e = errno;
        if (e == EEXIST && !replace)
            return nameTaken();
        if (e)
            return failed(e);
        if (!filled)
            return failed(0, QStringLiteral("the document could not be drawn"));
        syncFolder(target.folder);
        return written();
    }

    // Elsewhere a hidden file beside the target; created with the usual
    // permissions (the umask applies), or the replaced file's.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target.folder + '/' + temporaryName(target.name);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            return failed(errno);
    }
    if (fd < 0)
        return failed(EEXIST);
    struct Cleanup {
        QByteArray name;
        ~Cleanup()
        {
            if (!name.isEmpty())
                ::unlink(name.constData());
        }
    } cleanup{temporary};

    if (replace && exists)
        ::fchmod(fd, old.st_mode & 07777);

    if (auto failure = fillAndClose(fd, write, true))
        return *failure;

    if (replace) {
        if (::rename(temporary.constData(), finalName.constData()) != 0)
            return failed(errno);
    } else if (const int taken = renameNoReplace(temporary, finalName); taken != 0) {
        if (taken == EEXIST)
            return nameTaken();
        return failed(taken);
    }
    cleanup.name.clear();
    syncFolder(target.folder);
    return written();
}

} // namespace platform
