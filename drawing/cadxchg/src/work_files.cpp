// Work files of an export. Lines end with a line feed inside the system and with a carriage
// return and a line feed on disk, as text streams wrote them. The symbol and entities files
// live in a folder made for the export, so no file of the user's is ever replaced or
// deleted, and the folder goes with the export, on failure too.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <vector>

#include "work_files.h"

namespace cadxchg {
namespace {

bool setPath(WorkFile& f, const std::string& path) {
    if (path.size() > kMaxWorkPath) return false;
    std::memset(f.path, 0, sizeof f.path);
    std::memcpy(f.path, path.data(), path.size());
    return true;
}

// The folder of this library's file, where its templates are installed.
std::string libraryFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileName(instance, path, sizeof path);
    std::string p = path;
    size_t cut = p.find_last_of("\\/");
    return cut == std::string::npos ? std::string(".") : p.substr(0, cut);
}

bool slotValid(int slot) { return slot >= 0 && slot < kSlotCount; }

int refuse(int slot, int operation) {
    MSG_Debug("DXFFILE_OpOne : File(%d) Op(%d) errno=%d, Refus\xE9\n", slot, operation, errno);
    return 1;
}

FILE* openStream(const char* path, const char* mode) {
    FILE* f = std::fopen(win32HostPath(path).c_str(), mode);
    if (f) setvbuf(f, nullptr, _IOFBF, 1 << 16);
    return f;
}

} // namespace

bool freeBytes(const std::string& folder, uint64_t& bytes) {
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (!GetDiskFreeSpace(folder.empty() ? nullptr : folder.c_str(), &sectorsPerCluster, &bytesPerSector,
                          &freeClusters, &totalClusters))
        return false;
    bytes = uint64_t(sectorsPerCluster) * bytesPerSector * freeClusters;
    return true;
}

int prepareWorkFiles(ExportContext& c, const std::string& dxfPath) {
    char temp[MAX_PATH] = "";
    GetTempPath(sizeof temp, temp);
    std::string pattern = win32HostPath(temp) + "/cadxchg-XXXXXX";
    if (pattern.size() > kMaxWorkPath - 16) return 131;
    std::vector<char> folder(pattern.begin(), pattern.end());
    folder.push_back(0);
    if (!mkdtemp(folder.data())) return 132;
    std::memcpy(c.workFolder, folder.data(), folder.size());

    size_t cut = dxfPath.find_last_of("\\:/");
    std::string name = cut == std::string::npos ? dxfPath : dxfPath.substr(cut + 1);
    std::string base = name.substr(0, name.find('.'));
    std::string library = libraryFolder();
    // The DXF file is written under a fresh name beside its destination.
    std::string aside = win32HostPath(dxfPath.c_str()) + ".XXXXXX";
    if (aside.size() > kMaxWorkPath || dxfPath.size() > kMaxPath) return 131;
    std::vector<char> asideName(aside.begin(), aside.end());
    asideName.push_back(0);
    int descriptor = mkstemp(asideName.data());
    if (descriptor < 0) return 132;
    mode_t mask = umask(0);  // the file gets the rights a newly created file would get
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
    close(descriptor);
    std::memcpy(c.destination, dxfPath.data(), dxfPath.size());
    c.destination[dxfPath.size()] = 0;
    const std::string paths[kSlotCount] = {
        asideName.data(),
        std::string(c.workFolder) + "/blocsymb.tmp",
        std::string(c.workFolder) + "/" + (base.empty() ? std::string("entities") : base) + ".den",
        library + "/sketchx.dhd",
        library + "/sketchx.dtb",
    };
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (!setPath(c.files[slot], paths[slot])) return 131;
    return 0;
}

void closeWorkFile(ExportContext& c, int slot) {
    if (!slotValid(slot) || !c.files[slot].stream) return;
    std::fclose(c.files[slot].stream);
    c.files[slot].stream = nullptr;
}

void removeWorkFolder(ExportContext& c) {
    // A DXF file still beside its destination is an export that did not complete.
    if (c.destination[0] && c.files[kDxfSlot].path[0]) DeleteFile(c.files[kDxfSlot].path);
    c.destination[0] = 0;
    if (!c.workFolder[0]) return;
    std::error_code ignored;
    std::filesystem::remove_all(c.workFolder, ignored);
    c.workFolder[0] = 0;
}

int DXFFILE_OpOne(ExportContext& c, int slot, int operation) {
    if (!slotValid(slot)) {
        MSG_Debug("Identificateur de fichier incorrect\n");
        return refuse(slot, operation);
    }
    WorkFile& f = c.files[slot];
    if (operation == kExists) return GetFileAttributes(f.path) == INVALID_FILE_ATTRIBUTES ? -1 : 0;
    closeWorkFile(c, slot);
    switch (operation) {
    case kCreate:
        if (GetFileAttributes(f.path) != INVALID_FILE_ATTRIBUTES && !DeleteFile(f.path)) {
            MSG_Debug("Suppression '%s' impossible\n", f.path);
            return refuse(slot, operation);
        }
        if (FILE* created = openStream(f.path, "wb")) {
            std::fclose(created);
            return 0;
        }
        MSG_Debug("Creation '%s' impossible\n", f.path);
        return refuse(slot, operation);
    case kRead:
        if ((f.stream = openStream(f.path, "rb"))) return 0;
        MSG_Debug("Can't open '%s', errno=%d\n", f.path, errno);
        return refuse(slot, operation);
    case kAppend:
        if ((f.stream = openStream(f.path, "ab"))) return 0;
        MSG_Debug("Can't write '%s' errno=%d\n", f.path, errno);
        return refuse(slot, operation);
    case kDelete: return DeleteFile(f.path) ? 0 : refuse(slot, operation);
    case kReadAppend:
        if ((f.stream = openStream(f.path, "a+b"))) return 0;
        MSG_Debug("Can't read/write '%s', errno=%d\n", f.path, errno);
        return refuse(slot, operation);
    case kClose: return 0;
    default:
        MSG_Debug("Op\xE9ration fichier inconnue\n");
        return refuse(slot, operation);
    }
}

int DXFFILE_ReadLine(ExportContext& c, int slot, char line[256]) {
    if (!slotValid(slot)) {
        MSG_Debug("DXFFILE_ReadLine : Identificateur de fichier incorrect\n");
        return 1;
    }
    FILE* f = c.files[slot].stream;
    if (!f || !std::fgets(line, 256, f)) return 1;
    size_t n = std::strlen(line);
    if (n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n') line[n - 2] = '\n', line[n - 1] = 0;
    return 0;
}

int DXFFILE_WriteText(ExportContext& c, int slot, const char* text, size_t length) {
    FILE* f = slotValid(slot) ? c.files[slot].stream : nullptr;
    bool ok = f != nullptr;
    if (ok) {
        // Lines go out with CR LF in one write: the stream's lock is taken once per record.
        static thread_local std::string disk;
        disk.clear();
        for (const char* end = text + length; text < end;) {
            const char* lf = static_cast<const char*>(std::memchr(text, '\n', end - text));
            const char* stop = lf ? lf : end;
            disk.append(text, stop);
            if (lf) disk += "\r\n";
            text = stop + (lf ? 1 : 0);
        }
        ok = std::fwrite(disk.data(), 1, disk.size(), f) == disk.size();
    }
    if (ok) return 0;
    MSG_Debug("DXFFILE_WriteLine : Refus\xE9\n");
    return 1;
}

int DXFFILE_WriteLine(ExportContext& c, int slot, const char* text) {
    return DXFFILE_WriteText(c, slot, text, std::strlen(text));
}

// The source's lines are on disk as the target wants them, so they are copied as bytes.
int putInPlace(ExportContext& c) {
    closeWorkFile(c, kDxfSlot);
    if (std::rename(c.files[kDxfSlot].path, win32HostPath(c.destination).c_str()) != 0) {
        MSG_Debug("Renommage '%s' impossible, errno=%d\n", c.destination, errno);
        return 1;
    }
    c.destination[0] = 0;
    return 0;
}

int DXFFILE_Append(ExportContext& c, int source, int target) {
    bool ok = DXFFILE_OpOne(c, source, kRead) == 0 && slotValid(target) && c.files[target].stream;
    if (ok) {
        char buffer[1 << 16];
        FILE* in = c.files[source].stream;
        FILE* out = c.files[target].stream;
        while (ok) {
            size_t n = std::fread(buffer, 1, sizeof buffer, in);
            if (n == 0) {
                ok = !std::ferror(in);
                break;
            }
            ok = std::fwrite(buffer, 1, n, out) == n;
        }
    }
    if (slotValid(source)) closeWorkFile(c, source);
    if (ok) return 0;
    MSG_Debug("DXFFILE_Append : Refus\xE9\n");
    return 1;
}

} // namespace cadxchg
