#include "files/OwnerOnlyFile.h"

#include "files/RegularFile.h"

#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QDir>
#include <QFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_UNIX

OwnerOnlyFile::~OwnerOnlyFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool OwnerOnlyFile::isOpen() const
{
    return fd_ >= 0;
}

void OwnerOnlyFile::open(const QString& path)
{
    close();
    int fd = openRegularFile(path, O_WRONLY | O_CREAT, 0600, FileOwner::Me, false);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        raiseFileError(path, e);
    }
    if (st.st_nlink != 1) {
        // A second name for this file (a hard link planted at our name, or
        // ours planted elsewhere): writing would change the other file too.
        // Our name is taken away and made anew, refusing any file that
        // appears in between.
        ::close(fd);
        if (::unlink(QFile::encodeName(path).constData()) != 0)
            raiseFileError(path, errno);
        fd = openRegularFile(path, O_WRONLY | O_CREAT | O_EXCL, 0600, FileOwner::Me, true);
    }
    fd_ = fd;
    path_ = path;
}

void OwnerOnlyFile::replace(const QByteArray& bytes)
{
    if (fd_ < 0)
        rt::raise(rt::ErrBadFileNameOrNumber);
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)
        raiseFileError(path_, errno);
    if (const int e = writeAll(fd_, bytes.constData(), bytes.size()))
        raiseFileError(path_, e);
}

void OwnerOnlyFile::close()
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    fd_ = -1;
    // A failing close can mean that written data never reached the disk.
    if (::close(fd) != 0 && errno != EINTR)
        raiseFileError(path_, errno);
}

#else

OwnerOnlyFile::~OwnerOnlyFile()
{
    delete file_;
}

bool OwnerOnlyFile::isOpen() const
{
    return file_ != nullptr;
}

void OwnerOnlyFile::open(const QString& path)
{
    delete file_;
    file_ = new QFile(path);
    if (!file_->open(QIODevice::ReadWrite)) {
        delete file_;
        file_ = nullptr;
        raiseFileError(path, EACCES);
    }
}

void OwnerOnlyFile::replace(const QByteArray& bytes)
{
    if (!file_)
        rt::raise(rt::ErrBadFileNameOrNumber);
    if (!file_->resize(0) || !file_->seek(0) || file_->write(bytes) != bytes.size())
        raiseFileError(file_->fileName(), EIO);
}

void OwnerOnlyFile::close()
{
    if (!file_)
        return;
    const bool ok = file_->flush();
    const QString name = file_->fileName();
    delete file_;
    file_ = nullptr;
    if (!ok)
        raiseFileError(name, EIO);
}

#endif

} // namespace platform
