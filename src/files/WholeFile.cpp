#include "files/WholeFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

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
        const char* p = buffer_.constData();
        qsizetype left = buffer_.size();
        while (left > 0 && !error_) {
            const ssize_t n = ::write(fd_, p, static_cast<size_t>(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                error_ = n < 0 ? errno : EIO;
            else {
                p += n;
                left -= n;
            }
        }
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
WholeFile writeDirectly(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    const QByteArray name = QFile::encodeName(path);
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

} // namespace

WholeFile writeWholeFile(const QString& path, bool replace, const std::function<bool(QIODevice&)>& write)
{
    QFileInfo target(path);
    QString finalPath = target.absoluteFilePath();
    if (replace && target.isSymLink())
        finalPath = target.symLinkTarget();
    const QFileInfo finalInfo(finalPath);
    if (replace && finalInfo.exists() && !finalInfo.isFile())
        return finalInfo.isDir() ? failed(EISDIR) : writeDirectly(finalPath, write);
    const QByteArray finalName = QFile::encodeName(finalPath);
    const QByteArray folder = QFile::encodeName(finalInfo.absolutePath());

    // The new file, hidden beside the target; created with the usual
    // permissions (the umask applies), or the replaced file's.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + "/." + QFile::encodeName(finalInfo.fileName()) + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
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

    struct stat old {};
    if (replace && ::stat(finalName.constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);

    if (auto failure = fillAndClose(fd, write, true))
        return *failure;

    if (replace) {
        if (::rename(temporary.constData(), finalName.constData()) != 0)
            return failed(errno);
    } else if (const int taken = renameNoReplace(temporary, finalName); taken != 0) {
        if (taken == EEXIST) {
            WholeFile r;
            r.outcome = WholeFile::NameTaken;
            r.error = taken;
            return r;
        }
        return failed(taken);
    }
    cleanup.name.clear();
    syncFolder(folder);
    return written();
}

} // namespace platform
