// The host's status of a file and the creation time Windows callers see: one statx call
// gives both the usual fields and, on file systems that keep it, the birth time.
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "win32/file_status.h"

namespace {

timespec timeOf(const struct statx_timestamp& t) { return {time_t(t.tv_sec), long(t.tv_nsec)}; }

// The fields of a stat result that statx answered (the basic ones are always there).
void fillStat(const struct statx& x, struct stat& info) {
    info = {};
    info.st_dev = makedev(x.stx_dev_major, x.stx_dev_minor);
    info.st_ino = x.stx_ino;
    info.st_mode = x.stx_mode;
    info.st_nlink = x.stx_nlink;
    info.st_uid = x.stx_uid;
    info.st_gid = x.stx_gid;
    info.st_rdev = makedev(x.stx_rdev_major, x.stx_rdev_minor);
    info.st_size = off_t(x.stx_size);
    info.st_blksize = blksize_t(x.stx_blksize);
    info.st_blocks = blkcnt_t(x.stx_blocks);
    info.st_atim = timeOf(x.stx_atime);
    info.st_mtim = timeOf(x.stx_mtime);
    info.st_ctim = timeOf(x.stx_ctime);
}

} // namespace

bool win32FileStatus(int folder, const char* path, int flags, struct stat& info, timespec& created) {
    // Birth times are read as the file system last knew them: no network round trip.
    struct statx x;
    if (statx(folder, path, flags | AT_STATX_DONT_SYNC, STATX_BASIC_STATS | STATX_BTIME, &x) == 0) {
        fillStat(x, info);
        created = (x.stx_mask & STATX_BTIME) ? timeOf(x.stx_btime) : info.st_mtim;
        return true;
    }
    // A kernel or sandbox without statx: the plain call, and no birth time.
    if (errno != ENOSYS && errno != EPERM) return false;
    if (fstatat(folder, path, &info, flags) != 0) return false;
    created = info.st_mtim;
    return true;
}
