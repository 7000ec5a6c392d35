// GetDriveType: the kind of the mount that holds a path. Drive letters are accepted and
// ignored, as for every path; a path that does not exist has no root folder. The mount is
// the longest mount point of /proc/self/mounts that holds the path, its kind told by its
// file system type and, for a block device, by the kernel's removable flag.
#include <windows.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// "/a/b" lies on the mount point "/a" (and "/"), not on "/ab".
bool mountHolds(const std::string& mountPoint, const std::string& path) {
    if (mountPoint == "/") return true;
    return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

// Mount points escape blanks and tabs as octal sequences.
std::string unescape(const std::string& field) {
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            text += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

UINT kindOf(const std::string& device, const std::string& type) {
    if (type == "iso9660" || type == "udf") return DRIVE_CDROM;
    if (type == "nfs" || type == "nfs4" || type == "cifs" || type == "smb3" || type == "smbfs" ||
        type == "fuse.sshfs" || type == "9p")
        return DRIVE_REMOTE;
    if (type == "tmpfs" || type == "ramfs") return DRIVE_RAMDISK;
    if (device.rfind("/dev/", 0) == 0) {
        // /dev/sdb1 -> /sys/class/block/sdb1/../removable or /sys/block/sdb/removable
        std::string name = device.substr(5);
        for (const std::string& flag : {"/sys/class/block/" + name + "/removable",
                                        "/sys/class/block/" + name + "/../removable"}) {
            std::ifstream in(flag);
            int removable = 0;
            if (in >> removable) return removable ? DRIVE_REMOVABLE : DRIVE_FIXED;
        }
    }
    return DRIVE_FIXED;
}

}  // namespace

UINT WINAPI GetDriveType(LPCSTR rootPath) {
    std::string path;
    if (rootPath && *rootPath) {
        path = win32HostPath(rootPath);
    } else {
        char current[4096];
        if (!getcwd(current, sizeof current)) return DRIVE_UNKNOWN;
        path = current;
    }
    if (path.empty()) path = "/";
    if (path[0] != '/') {
        char current[4096];
        if (!getcwd(current, sizeof current)) return DRIVE_UNKNOWN;
        path = std::string(current) + "/" + path;
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return DRIVE_NO_ROOT_DIR;
    char resolved[4096];
    if (realpath(path.c_str(), resolved)) path = resolved;
    std::ifstream mounts("/proc/self/mounts");
    std::string line, best, bestDevice, bestType;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, point, type;
        if (!(fields >> device >> point >> type)) continue;
        point = unescape(point);
        if (mountHolds(point, path) && point.size() >= best.size()) {
            best = point;
            bestDevice = device;
            bestType = type;
        }
    }
    if (best.empty()) return DRIVE_FIXED;
    return kindOf(bestDevice, bestType);
}
