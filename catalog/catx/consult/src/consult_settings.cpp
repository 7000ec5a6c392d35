// The consultation settings files in the archive form: counts of 16 bits below 65535,
// else 65535 and 32 bits; strings with a length of one byte below 255, else 255 and 16
// bits (65535 and 32 bits beyond). Read whole and checked against their length first.
#include "consult/consult_settings.h"

#include "file_aside.h"

#include <foundation/byte_io.h>

#include <filesystem>

namespace catx::consult {
namespace {

using foundation::ByteReader;
using foundation::ByteWriter;

// No settings file of a page comes near this; a larger file is not one of ours.
constexpr size_t largestFile = 1u << 20;

void writeCount(ByteWriter& out, uint32_t count)
{
    if (count < 0xFFFF) {
        out.u16(uint16_t(count));
    } else {
        out.u16(0xFFFF);
        out.u32(count);
    }
}

bool readCount(ByteReader& in, uint32_t& count)
{
    uint16_t small = 0;
    if (!in.u16(small)) return false;
    if (small != 0xFFFF) return count = small, true;
    return in.u32(count);
}

void writeString(ByteWriter& out, const CString& text)
{
    const uint32_t length = uint32_t(text.GetLength());
    if (length < 0xFF) {
        out.u8(uint8_t(length));
    } else if (length < 0xFFFF) {
        out.u8(0xFF);
        out.u16(uint16_t(length));
    } else {
        out.u8(0xFF);
        out.u16(0xFFFF);
        out.u32(length);
    }
    out.bytes(LPCSTR(text), length);
}

bool readString(ByteReader& in, CString& text)
{
    uint8_t small = 0;
    if (!in.u8(small)) return false;
    uint32_t length = small;
    if (small == 0xFF) {
        uint16_t middle = 0;
        if (!in.u16(middle)) return false;
        length = middle;
        if (middle == 0xFFFF && !in.u32(length)) return false;
    }
    if (length > in.remaining()) return false;
    const uint8_t* chars = nullptr;
    if (!in.view(chars, length)) return false;
    text = CString(reinterpret_cast<const char*>(chars), int(length));
    return true;
}

bool save(LPCSTR path, const std::vector<uint8_t>& bytes)
{
    if (path == nullptr || *path == 0) return false;
    return writeWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

bool load(LPCSTR path, std::string& bytes)
{
    if (path == nullptr || *path == 0) return false;
    std::error_code error;
    const auto size = std::filesystem::file_size(win32HostPath(path), error);
    if (error || size > largestFile) return false;
    return readWholeFile(path, bytes);
}

// The elements of an array whose count the file's length covers.
template <class Array, class Read> bool parseArray(const std::string& bytes, Array& array, size_t width, Read read)
{
    array.RemoveAll();
    ByteReader in(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    uint32_t count = 0;
    if (!readCount(in, count) || count > in.remaining() / width) return false;
    array.SetSize(int(count));
    for (uint32_t i = 0; i < count; ++i) array[int(i)] = read(in);
    return in.ok();
}

} // namespace

CString SettingsFileName(const CString& folder, const CString& base, LPCSTR extension)
{
    // Codes come from the catalogues: one that would leave the folder names no file.
    if (base == "." || base == ".." || base.FindOneOf("\\/:") >= 0) return CString();
    CString name;
    if (folder.IsEmpty())
        name.Format("%s.%s", LPCSTR(base), extension);
    else
        name.Format("%s\\%s.%s", LPCSTR(folder), LPCSTR(base), extension);
    return name;
}

bool SaveWordArray(LPCSTR path, const CWordArray& words)
{
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    writeCount(out, uint32_t(words.GetSize()));
    for (int i = 0; i < words.GetSize(); ++i) out.u16(words[i]);
    return save(path, bytes);
}

bool SaveDWordArray(LPCSTR path, const CDWordArray& words)
{
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    writeCount(out, uint32_t(words.GetSize()));
    for (int i = 0; i < words.GetSize(); ++i) out.u32(words[i]);
    return save(path, bytes);
}

bool SavePageMark(LPCSTR path, const CString& reference, WORD row)
{
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    writeString(out, reference);
    out.u16(row);
    return save(path, bytes);
}

bool ParseWordArray(const std::string& bytes, CWordArray& words)
{
    const bool ok = parseArray(bytes, words, 2, [](ByteReader& in) {
        uint16_t w = 0;
        in.u16(w);
        return WORD(w);
    });
    if (!ok) words.RemoveAll();
    return ok;
}

bool ParseDWordArray(const std::string& bytes, CDWordArray& words)
{
    const bool ok = parseArray(bytes, words, 4, [](ByteReader& in) {
        uint32_t w = 0;
        in.u32(w);
        return DWORD(w);
    });
    if (!ok) words.RemoveAll();
    return ok;
}

bool ParsePageMark(const std::string& bytes, CString& reference, WORD& row, bool& hasRow)
{
    reference.Empty();
    row = 0;
    hasRow = false;
    ByteReader in(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!readString(in, reference)) return reference.Empty(), false;
    uint16_t word = 0;
    if (in.u16(word)) row = word, hasRow = true;
    return true;
}

bool LoadWordArray(LPCSTR path, CWordArray& words)
{
    std::string bytes;
    if (!load(path, bytes)) return words.RemoveAll(), false;
    return ParseWordArray(bytes, words);
}

bool LoadDWordArray(LPCSTR path, CDWordArray& words)
{
    std::string bytes;
    if (!load(path, bytes)) return words.RemoveAll(), false;
    return ParseDWordArray(bytes, words);
}

bool LoadPageMark(LPCSTR path, CString& reference, WORD& row, bool& hasRow)
{
    std::string bytes;
    if (!load(path, bytes)) {
        reference.Empty();
        row = 0;
        hasRow = false;
        return false;
    }
    return ParsePageMark(bytes, reference, row, hasRow);
}

} // namespace catx::consult
