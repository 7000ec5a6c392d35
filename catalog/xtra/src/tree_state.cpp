// The tree state file: the display state list of the part list, little-endian, version
// 100, the entries saved from the last to the first. Saving writes aside and renames, so
// a failed save leaves the previous file.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/byte_io.h"
#include "foundation/file_aside.h"
#include "format_file_text.h"
#include "xtra/add_catalogue.h"

namespace {

constexpr size_t entrySize = 16;

bool folderExists(const CString& folder)
{
    const DWORD attributes = GetFileAttributes(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

CString CAddCatalogue::DefaultTreeFileName() const
{
    CString name = m_strTreeDirectory;
    const int n = name.GetLength();
    if (n > 0 && name[n - 1] != '\\' && name[n - 1] != '/') name += "\\";
    return name + m_strTaskNameBase + "R." + m_strCode;
}

short CAddCatalogue::LoadTree(const char* fileName)
{
    if (fileName == nullptr && !m_strTreeDirectory.IsEmpty() && !folderExists(m_strTreeDirectory))
        return xtra::treeFileFailed;
    const CString name = fileName != nullptr ? CString(fileName) : DefaultTreeFileName();
    std::ifstream in(win32HostPath(name), std::ios::binary);
    if (!in) return xtra::treeFileFailed;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ClearHierList();
    foundation::ByteReader reader(bytes.data(), bytes.size());
    int32_t version = 0, count = 0;
    if (!reader.i32(version) || version != xtra::treeFileVersion || !reader.i32(count) || count < 0 ||
        size_t(count) > reader.remaining() / entrySize)
        return xtra::treeFileFailed;
    for (int32_t i = 0; i < count; ++i) {
        CEtatHier* entry = new CEtatHier;
        reader.u32(entry->m_bOpen);
        reader.u32(entry->m_bSelected);
        reader.u16(entry->m_nLevel);
        reader.u16(entry->m_nPosition);
        reader.u32(entry->m_address);
        m_hierList.InsertAt(0, entry);
    }
    return 0;
}

short CAddCatalogue::SaveTree(const char* fileName)
{
    if (fileName == nullptr && !m_strTreeDirectory.IsEmpty() && !folderExists(m_strTreeDirectory))
        return xtra::treeFileFailed;
    const CString name = fileName != nullptr ? CString(fileName) : DefaultTreeFileName();
    std::vector<uint8_t> bytes;
    foundation::ByteWriter writer(bytes);
    writer.i32(xtra::treeFileVersion);
    writer.i32(int32_t(m_hierList.GetSize()));
    for (int i = int(m_hierList.GetSize()) - 1; i >= 0; --i) {
        const CEtatHier* entry = static_cast<const CEtatHier*>(m_hierList[i]);
        writer.u32(entry->m_bOpen);
        writer.u32(entry->m_bSelected);
        writer.u16(entry->m_nLevel);
        writer.u16(entry->m_nPosition);
        writer.u32(entry->m_address);
    }
    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!foundation::writeBytesAside(name, text)) return xtra::treeFileFailed;
    return 0;
}
