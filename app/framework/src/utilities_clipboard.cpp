// The clipboard through serialisation: an object goes out as the bytes of its archive,
// written through a temporary file, in a block of a 32-bit length and those bytes; object
// arrays come back the same way. Failures are traced and told by the results; nothing
// is thrown to the caller.
#include <cstring>
#include <set>
#include <vector>

#include <tracer/tracer.h>

#include "framework/utilities.h"
#include "foundation/byte_io.h"

using foundation::ByteReader;
using foundation::ByteWriter;

namespace {

const char traceNoTempFile[] = "!!!\timpossible d'ouvrir un fichier temporaire\n";
const char traceNoLock[] = "!!!\timpossible de verrouiller la mémoire\n";
const char traceNoData[] = "!!!\tpas de donnée au format demandé\n";

// Removes the temporary file when the operation ends, whichever way it ends.
class TemporaryFile {
public:
    explicit TemporaryFile(LPCTSTR prefix) { made_ = MakeTempFileName(name_, prefix); }
    ~TemporaryFile() {
        if (!name_.IsEmpty()) DeleteFile(name_);
    }
    bool made() const { return made_; }
    LPCTSTR name() const { return name_; }

private:
    CString name_;
    bool made_ = false;
};

// The archive of `object` as bytes, written through the temporary file.
bool serialiseThroughFile(const TemporaryFile& temporary, CObject* object, std::vector<BYTE>& bytes) {
    try {
        CFile out;
        if (!out.Open(temporary.name(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return false;
        {
            CArchive archive(&out, CArchive::store, 4096);
            object->Serialize(archive);
            archive.Close();
        }
        out.Close();
        CFile in;
        if (!in.Open(temporary.name(), CFile::modeRead | CFile::typeBinary)) return false;
        bytes.resize(in.GetLength());
        if (!bytes.empty() && in.Read(bytes.data(), UINT(bytes.size())) != bytes.size()) return false;
        return true;
    } catch (CException* error) {
        error->Delete();
        return false;
    }
}

}  // namespace

BOOL CopyTextToClipboard(LPCTSTR text, CWnd* owner) {
    if (owner) {
        if (!OpenClipboard(owner->GetSafeHwnd())) {
            MSG_Debug("!!!\timpossible d'ouvrir le Presse-papiers\n");
            return FALSE;
        }
        EmptyClipboard();
    }
    BOOL set = FALSE;
    if (text && *text) {
        size_t size = std::strlen(text) + 1;
        if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size)) {
            if (void* bytes = GlobalLock(block)) {
                std::memcpy(bytes, text, size);
                GlobalUnlock(block);
                set = SetClipboardData(CF_TEXT, block) != NULL;
            }
            if (!set) GlobalFree(block);
        }
    }
    if (owner) CloseClipboard();
    return set;
}

BOOL PutObjectOnClipboard(UINT format, CObject* object) {
    if (!object) return FALSE;
    TemporaryFile temporary("ced");
    std::vector<BYTE> bytes;
    if (!temporary.made() || !serialiseThroughFile(temporary, object, bytes)) {
        MSG_Debug(traceNoTempFile);
        return FALSE;
    }
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size() + 4);
    BYTE* locked = block ? static_cast<BYTE*>(GlobalLock(block)) : nullptr;
    if (!locked) {
        MSG_Debug(traceNoLock);
        if (block) GlobalFree(block);
        return FALSE;
    }
    std::vector<uint8_t> header;
    ByteWriter(header).u32(uint32_t(bytes.size()));
    std::memcpy(locked, header.data(), 4);
    if (!bytes.empty()) std::memcpy(locked + 4, bytes.data(), bytes.size());
    GlobalUnlock(block);
    if (!SetClipboardData(format, block)) {
        GlobalFree(block);
        return FALSE;
    }
    return TRUE;
}

int GetObjectsFromClipboard(UINT format, CObArray& objects) {
    DeleteAllObjects(objects);
    HANDLE block = GetClipboardData(format);
    if (!block) {
        MSG_Debug(traceNoData);
        return 0;
    }
    const BYTE* locked = static_cast<const BYTE*>(GlobalLock(block));
    if (!locked) {
        MSG_Debug(traceNoLock);
        return 0;
    }
    // The length must fit in what the block holds after it.
    ByteReader reader(locked, GlobalSize(block));
    uint32_t length = 0;
    const uint8_t* data = nullptr;
    bool whole = reader.u32(length) && reader.view(data, length);
    std::vector<BYTE> bytes;
    if (whole) bytes.assign(data, data + length);
    GlobalUnlock(block);
    if (!whole) return 0;

    TemporaryFile temporary("cbd");
    try {
        if (!temporary.made()) throw 0;
        CFile out;
        if (!out.Open(temporary.name(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) throw 0;
        if (!bytes.empty()) out.Write(bytes.data(), UINT(bytes.size()));
        out.Close();
    } catch (CException* error) {
        error->Delete();
        MSG_Debug(traceNoTempFile);
        return 0;
    } catch (int) {
        MSG_Debug(traceNoTempFile);
        return 0;
    }
    try {
        CFile in;
        if (!in.Open(temporary.name(), CFile::modeRead | CFile::typeBinary)) {
            MSG_Debug(traceNoTempFile);
            return 0;
        }
        CArchive archive(&in, CArchive::load, 4096);
        objects.Serialize(archive);
        archive.Close();
    } catch (CException* error) {
        // A block that does not read as an array gives nothing, not half an array.
        error->Delete();
        DeleteAllObjects(objects);
        return 0;
    }
    // The same object twice in the array would be deleted twice by its owner: refused.
    std::set<CObject*> distinct;
    bool repeated = false;
    for (int i = 0; i < objects.GetSize(); ++i)
        if (objects[i] && !distinct.insert(objects[i]).second) repeated = true;
    if (repeated) {
        for (CObject* object : distinct) delete object;
        objects.RemoveAll();
        return 0;
    }
    return int(objects.GetSize());
}
