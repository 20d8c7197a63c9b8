#include "files/RegularFile.h"

#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_UNIX

namespace {

// A folder where others may create files: what is found there may be planted.
bool inSharedFolder(const QString& path)
{
    struct stat st {};
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(folder.constData(), &st) != 0)
        return true; // unknown: assume the worst
    return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// A folder of ours that no one else can write to; raises the file error that
// says what is wrong with it. A symbolic link in its place counts only when
// it is ours or the administrator's: one planted by another user in a shared
// folder could lead to any folder of ours.
void requirePrivateFolder(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray name = QFile::encodeName(folder);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        raiseFileError(path, errno);
    if (S_ISLNK(st.st_mode) && st.st_uid != ::geteuid() && st.st_uid != 0)
        raiseFileError(path, EACCES, QStringLiteral("the folder is a link of another user"));
    if (::stat(name.constData(), &st) != 0)
        raiseFileError(path, errno);
    if (!S_ISDIR(st.st_mode))
        raiseFileError(path, ENOTDIR);
    if (st.st_uid != ::geteuid())
        raiseFileError(path, EACCES, QStringLiteral("the folder belongs to another user"));
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        raiseFileError(path, EACCES, QStringLiteral("others can write to the folder"));
}

bool acceptableOwner(const QString& path, uid_t uid, FileOwner owner)
{
    if (uid == ::geteuid())
        return true;
    if (owner == FileOwner::Me)
        return false;
    return uid == 0 || !inSharedFolder(path);
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

} // namespace

int openRegularFile(const QString& path, int flags, unsigned mode, FileOwner owner, bool singleLink)
{
    if (owner == FileOwner::Me)
        requirePrivateFolder(path);
    const QByteArray name = QFile::encodeName(path);
    int raw = -1;
    do {
        raw =
            ::open(name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    } while (raw < 0 && errno == EINTR);
    if (raw < 0) {
        const int e = errno;
        raiseFileError(path, e, e == ELOOP ? QStringLiteral("a symbolic link is not followed") : QString());
    }
    Descriptor fd(raw);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        raiseFileError(path, errno);
    if (!S_ISREG(st.st_mode))
        raiseFileError(path, EINVAL, QStringLiteral("not a regular file"));
    if (!acceptableOwner(path, st.st_uid, owner))
        raiseFileError(path, EACCES, QStringLiteral("the file belongs to another user"));
    if (singleLink && st.st_nlink != 1)
        raiseFileError(path, EMLINK, QStringLiteral("the file has another hard link"));
    // Back to blocking reads and writes: on a regular file they never wait
    // for a peer, and a full disk must show as an error, not as EAGAIN.
    const int status = ::fcntl(fd.get(), F_GETFL);
    if (status >= 0)
        ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK);
    return fd.release();
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 cap, FileOwner owner)
{
    int raw = -1;
    try {
        raw = openRegularFile(path, O_RDONLY, 0, owner, false);
    } catch (const rt::VbError& e) {
        if (e.number() == rt::ErrPathNotFound)
            return std::nullopt;
        throw;
    }
    Descriptor fd(raw);
    const auto tooLarge = [&] {
        raiseFileError(path, EFBIG, QStringLiteral("larger than %1 KiB").arg(cap / 1024));
    };
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        raiseFileError(path, errno);
    if (st.st_size > cap)
        tooLarge();
    // The size can change while it is read: one byte more than allowed is
    // asked for, so a file that grew is caught too.
    QByteArray bytes(static_cast<qsizetype>(cap) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            raiseFileError(path, errno);
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > cap)
        tooLarge();
    bytes.truncate(got);
    return bytes;
}

void appendToRegularFile(const QString& path, const QByteArray& bytes, FileOwner owner)
{
    Descriptor fd(openRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, 0644, owner, true));
    if (const int e = writeAll(fd.get(), bytes.constData(), bytes.size()))
        raiseFileError(path, e);
    if (::close(fd.release()) != 0 && errno != EINTR)
        raiseFileError(path, errno);
}

#else

std::optional<QByteArray> readRegularFile(const QString& path, qint64 cap, FileOwner)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        raiseFileError(path, EACCES);
    if (file.size() > cap)
        raiseFileError(path, EFBIG, QStringLiteral("larger than %1 KiB").arg(cap / 1024));
    QByteArray bytes = file.read(cap + 1);
    if (bytes.size() > cap)
        raiseFileError(path, EFBIG, QStringLiteral("larger than %1 KiB").arg(cap / 1024));
    return bytes;
}

void appendToRegularFile(const QString& path, const QByteArray& bytes, FileOwner)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        raiseFileError(path, EACCES);
    if (file.write(bytes) != bytes.size() || !file.flush())
        raiseFileError(path, EIO);
}

#endif

} // namespace platform
