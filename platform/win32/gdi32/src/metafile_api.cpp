// The metafile calls: recording DCs, metafile objects, their bytes and files.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "byte_io.h"
#include "metafile.h"

namespace gdi32 {

namespace {

// Largest metafile file read: far above any picture the system draws.
constexpr size_t maxMetaFileBytes = 256u << 20;

HGDIOBJ addMetaFile(DWORD type, std::vector<uint8_t> bytes) {
    auto m = std::make_unique<MetaFileObject>(type);
    m->bytes = std::move(bytes);
    return addObject(std::move(m));
}

MetaFileObject* findMeta(HGDIOBJ h, DWORD type) {
    MetaFileObject* m = find<MetaFileObject>(h, type);
    if (!m) SetLastError(ERROR_INVALID_HANDLE);
    return m;
}

HDC createRecordingDC(DcKind kind, const DeviceCaps& caps, LPCSTR file, const RECT* frame, const std::string& description) {
    auto dc = std::make_unique<DeviceContext>(kind);
    dc->caps = caps;
    if (file) dc->metaFilePath = file;
    DeviceContext& d = *dc;
    d.recorder = kind == DcKind::MetaFile ? makeWmfRecorder(d) : makeEmfRecorder(d, frame, description);
    openRecorders().push_back(d.recorder.get());
    return newDC(std::move(dc));
}

// Ends recording: the bytes, written to the DC's file when it has one, become the metafile.
HGDIOBJ closeRecording(HDC hdc, DcKind kind) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || dc->kind != kind || !dc->recorder) return nullptr;
    std::vector<uint8_t> bytes = kind == DcKind::MetaFile ? finishWmf(*dc->recorder) : finishEmf(*dc->recorder);
    std::string path = dc->metaFilePath;
    DeleteDC(hdc);
    if (!path.empty()) {
        if (kind == DcKind::MetaFile) bytes[0] = 2; // a disk metafile
        if (!writeFileAtomically(path.c_str(), {}, bytes)) return nullptr;
    }
    return addMetaFile(kind == DcKind::MetaFile ? OBJ_METAFILE : OBJ_ENHMETAFILE, std::move(bytes));
}

UINT copyBytes(const std::vector<uint8_t>& bytes, UINT size, void* buffer) {
    if (!buffer) return UINT(bytes.size());
    if (size < bytes.size()) return 0;
    std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(buffer));
    return UINT(bytes.size());
}

} // namespace

int stockIndexOf(HGDIOBJ object) {
    Object* o = findObject(object);
    if (!o || !o->stock) return -1;
    for (int i = 0; i <= DEFAULT_GUI_FONT; ++i)
        if (stockObject(i) == object) return i;
    return -1;
}

bool readWholeFile(const char* path, std::vector<uint8_t>& out) {
    if (!path) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0 || size_t(size) > maxMetaFileBytes) return false;
    in.seekg(0);
    out.resize(size_t(size));
    return bool(in.read(reinterpret_cast<char*>(out.data()), size));
}

bool writeFileAtomically(const char* path, const std::vector<uint8_t>& prefix, const std::vector<uint8_t>& bytes) {
    if (!path || !*path) return false;
    std::string temporary = std::string(path) + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    // mkstemp makes the file private; the finished file gets the usual permissions.
    mode_t mask = umask(0);
    umask(mask);
    bool ok = fchmod(fd, 0666 & ~mask) == 0;
    for (const std::vector<uint8_t>* part : {&prefix, &bytes}) {
        size_t done = 0;
        while (ok && done < part->size()) {
            ssize_t n = write(fd, part->data() + done, part->size() - done);
            if (n <= 0) ok = false;
            else done += size_t(n);
        }
    }
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), path) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        SetLastError(ERROR_WRITE_PROTECT);
    }
    return ok;
}

} // namespace gdi32

using namespace gdi32;

HDC WINAPI CreateMetaFile(LPCSTR file) { return createRecordingDC(DcKind::MetaFile, screenCaps(), file, nullptr, {}); }

HMETAFILE WINAPI CloseMetaFile(HDC hdc) { return static_cast<HMETAFILE>(closeRecording(hdc, DcKind::MetaFile)); }

BOOL WINAPI DeleteMetaFile(HMETAFILE metafile) { return findMeta(metafile, OBJ_METAFILE) && removeObject(metafile); }

// The DC comes back as it was, clip region, modes, mapping and objects included, whatever
// the records changed and however many SaveDC records they left unmatched.
BOOL WINAPI PlayMetaFile(HDC hdc, HMETAFILE metafile) {
    MetaFileObject* m = findMeta(metafile, OBJ_METAFILE);
    if (!m || !findDC(hdc)) return FALSE;
    const int level = SaveDC(hdc);
    const bool played = playWmf(hdc, m->bytes, nullptr, 0);
    RestoreDC(hdc, level);
    return played;
}

BOOL WINAPI EnumMetaFile(HDC hdc, HMETAFILE metafile, MFENUMPROC callback, LPARAM data) {
    MetaFileObject* m = findMeta(metafile, OBJ_METAFILE);
    return m && callback && playWmf(hdc, m->bytes, callback, data);
}

UINT WINAPI GetMetaFileBitsEx(HMETAFILE metafile, UINT size, LPVOID buffer) {
    MetaFileObject* m = findMeta(metafile, OBJ_METAFILE);
    return m ? copyBytes(m->bytes, size, buffer) : 0;
}

HMETAFILE WINAPI SetMetaFileBitsEx(UINT size, const BYTE* bytes) {
    if (!validWmf(bytes, size)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return static_cast<HMETAFILE>(addMetaFile(OBJ_METAFILE, std::vector<uint8_t>(bytes, bytes + size)));
}

HMETAFILE WINAPI CopyMetaFile(HMETAFILE metafile, LPCSTR file) {
    MetaFileObject* m = findMeta(metafile, OBJ_METAFILE);
    if (!m) return nullptr;
    std::vector<uint8_t> bytes = m->bytes;
    if (file) {
        bytes[0] = 2;
        if (!writeFileAtomically(file, {}, bytes)) return nullptr;
    }
    return static_cast<HMETAFILE>(addMetaFile(OBJ_METAFILE, std::move(bytes)));
}

HMETAFILE WINAPI GetMetaFile(LPCSTR file) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(file, bytes)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    // A file with the placeable header in front is not a metafile to this call.
    return SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
}

BOOL WINAPI win32WritePlaceableMetaFile(HMETAFILE metafile, LPCSTR file, const RECT* box, WORD unitsPerInch) {
    MetaFileObject* m = findMeta(metafile, OBJ_METAFILE);
    if (!m || !file || !box || unitsPerInch == 0) return FALSE;
    ByteWriter h;
    h.u32(0x9AC6CDD7);
    h.u16(0);
    h.i16(int16_t(box->left));
    h.i16(int16_t(box->top));
    h.i16(int16_t(box->right));
    h.i16(int16_t(box->bottom));
    h.u16(unitsPerInch);
    h.u32(0);
    // The checksum is the XOR of the ten words before it.
    uint16_t sum = 0;
    for (size_t i = 0; i < 20; i += 2) sum ^= uint16_t(h.data()[i] | h.data()[i + 1] << 8);
    h.u16(sum);
    std::vector<uint8_t> bytes = m->bytes;
    bytes[0] = 2;
    return writeFileAtomically(file, h.data(), bytes);
}

HDC WINAPI CreateEnhMetaFile(HDC reference, LPCSTR file, const RECT* frame, LPCSTR description) {
    DeviceCaps caps = screenCaps();
    if (reference) {
        DeviceContext* ref = findDC(reference);
        if (!ref) return nullptr;
        caps = ref->caps;
    }
    std::string desc;
    if (description) {
        // "program\0picture\0\0": up to and including the double null.
        const char* p = description;
        while (p[0] || p[1]) ++p;
        desc.assign(description, size_t(p - description) + 2);
    }
    return createRecordingDC(DcKind::EnhMetaFile, caps, file, frame, desc);
}

HENHMETAFILE WINAPI CloseEnhMetaFile(HDC hdc) { return static_cast<HENHMETAFILE>(closeRecording(hdc, DcKind::EnhMetaFile)); }

BOOL WINAPI DeleteEnhMetaFile(HENHMETAFILE metafile) { return findMeta(metafile, OBJ_ENHMETAFILE) && removeObject(metafile); }

BOOL WINAPI PlayEnhMetaFile(HDC hdc, HENHMETAFILE metafile, const RECT* rect) {
    MetaFileObject* m = findMeta(metafile, OBJ_ENHMETAFILE);
    return m && playEmf(hdc, m->bytes, rect);
}

UINT WINAPI GetEnhMetaFileHeader(HENHMETAFILE metafile, UINT size, LPENHMETAHEADER header) {
    MetaFileObject* m = findMeta(metafile, OBJ_ENHMETAFILE);
    if (!m) return 0;
    if (!header) return UINT(sizeof(ENHMETAHEADER));
    ByteReader r(m->bytes.data(), m->bytes.size());
    ENHMETAHEADER h{};
    r.u32(h.iType); r.u32(h.nSize);
    for (LONG* v : {&h.rclBounds.left, &h.rclBounds.top, &h.rclBounds.right, &h.rclBounds.bottom,
                    &h.rclFrame.left, &h.rclFrame.top, &h.rclFrame.right, &h.rclFrame.bottom})
        r.i32(*v);
    r.u32(h.dSignature); r.u32(h.nVersion); r.u32(h.nBytes); r.u32(h.nRecords);
    r.u16(h.nHandles); r.u16(h.sReserved);
    r.u32(h.nDescription); r.u32(h.offDescription); r.u32(h.nPalEntries);
    r.i32(h.szlDevice.cx); r.i32(h.szlDevice.cy); r.i32(h.szlMillimeters.cx); r.i32(h.szlMillimeters.cy);
    if (!r.ok()) return 0;
    UINT n = std::min<UINT>(size, UINT(sizeof h));
    memcpy(header, &h, n);
    return n;
}

UINT WINAPI GetEnhMetaFileBits(HENHMETAFILE metafile, UINT size, LPBYTE buffer) {
    MetaFileObject* m = findMeta(metafile, OBJ_ENHMETAFILE);
    return m ? copyBytes(m->bytes, size, buffer) : 0;
}

HENHMETAFILE WINAPI SetEnhMetaFileBits(UINT size, const BYTE* bytes) {
    if (!validEmf(bytes, size)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return static_cast<HENHMETAFILE>(addMetaFile(OBJ_ENHMETAFILE, std::vector<uint8_t>(bytes, bytes + size)));
}

HENHMETAFILE WINAPI GetEnhMetaFile(LPCSTR file) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(file, bytes)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
}

HENHMETAFILE WINAPI CopyEnhMetaFile(HENHMETAFILE metafile, LPCSTR file) {
    MetaFileObject* m = findMeta(metafile, OBJ_ENHMETAFILE);
    if (!m) return nullptr;
    if (file && !writeFileAtomically(file, {}, m->bytes)) return nullptr;
    return static_cast<HENHMETAFILE>(addMetaFile(OBJ_ENHMETAFILE, m->bytes));
}
