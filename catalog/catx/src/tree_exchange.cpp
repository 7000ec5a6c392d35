// The tree state of a catalogue's consultation: its ".m03" file (one array of 32-bit
// values in archive form) exported to and imported from a tree exchange file (version,
// five bytes of catalogue code, count, values; little-endian).
#include "catx/catx_settings_exports.h"

#include "file_aside.h"
#include "task_prologue.h"

#include "foundation/byte_io.h"

#include <afxcoll.h>

#include <cstring>
#include <vector>

namespace {

constexpr size_t codeBytes = 5, headerBytes = 4 + codeBytes + 4;

// A code that may name a tree-state file: 1 to 3 letters or digits, ending within
// `room` bytes.
bool validTreeCode(const char* code, size_t room)
{
    size_t length = 0;
    while (length < room && code[length] != '\0') {
        if (length == 3 || !IsCharAlphaNumeric(code[length])) return false;
        ++length;
    }
    return length > 0 && length < room;
}

CString treeStateFile(const CAdminTask& task, const CString& code)
{
    const CString& folder = task.GetTreeDir();
    return folder.IsEmpty() ? code + ".m03" : folder + "\\" + code + ".m03";
}

// The values of a tree-state file; false when it cannot be read or is no such array.
bool readTreeState(const CString& path, CDWordArray& values)
{
    std::string bytes;
    if (!catx::readWholeFile(path, bytes)) return false;
    CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
    try {
        CArchive archive(&file, CArchive::load);
        values.Serialize(archive);
        archive.Close();
    } catch (CException* e) {
        e->Delete();
        return false;
    }
    return true;
}

// The archive form of the values.
std::string treeStateBytes(CDWordArray& values)
{
    CMemFile file;
    {
        CArchive archive(&file, CArchive::store);
        values.Serialize(archive);
        archive.Close();
    }
    std::string bytes(file.GetLength(), '\0');
    file.Seek(0, CFile::begin);
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

} // namespace

extern "C" {

short CATX_CstrSaveTree(LPCSTR code, LPCSTR fileName)
{
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    // The code becomes a file name: only codes a catalogue can have are taken.
    if (code == nullptr || !validTreeCode(code, codeBytes)) return -901;
    CDWordArray values;
    if (!readTreeState(treeStateFile(*task, code), values)) return -901;
    std::vector<uint8_t> out;
    foundation::ByteWriter w(out);
    w.u32(CATX_TREE_VERSION);
    char field[codeBytes] = {};
    strncpy(field, code, codeBytes - 1);
    w.bytes(field, codeBytes);
    w.u32(DWORD(values.GetSize()));
    for (INT_PTR i = 0; i < values.GetSize(); ++i) w.u32(values[i]);
    const std::string bytes(out.begin(), out.end());
    return fileName != nullptr && catx::writeWholeFile(fileName, bytes) ? 0 : -300;
}

short CATX_CstrLoadTree(LPCSTR fileName)
{
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    std::string bytes;
    if (fileName == nullptr || !catx::readWholeFile(fileName, bytes)) return -300;
    if (bytes.size() < headerBytes) return -901;
    foundation::ByteReader r(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    uint32_t version = 0, count = 0;
    char code[codeBytes];
    r.u32(version), r.bytes(code, codeBytes), r.u32(count);
    if (version != CATX_TREE_VERSION) return -901;
    if (!validTreeCode(code, codeBytes) || count > r.remaining() / 4) return -901;
    CDWordArray values;
    values.SetSize(INT_PTR(count));
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t value = 0;
        r.u32(value);
        values[INT_PTR(i)] = value;
    }
    return catx::writeWholeFile(treeStateFile(*task, code), treeStateBytes(values)) ? 0 : -901;
}

} // extern "C"
