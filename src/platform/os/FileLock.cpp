#include "platform/os/FileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool FileLockedByOther(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty()) return false;
    struct stat st {};
    if (::stat(native.constData(), &st) != 0 || S_ISDIR(st.st_mode)) return false; // no such file

    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return true; // exists but cannot be opened for reading and writing

    bool locked = false;

    // Record locks (fcntl): ask whether an exclusive lock over the whole file would conflict.
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0;
    if (::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) locked = true;

    // Whole-file locks (flock): try to take an exclusive one without waiting, and give it back.
    if (!locked) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::flock(fd, LOCK_UN);
        else if (errno == EWOULDBLOCK) locked = true;
    }

    ::close(fd);
    return locked;
}

} // namespace platform
