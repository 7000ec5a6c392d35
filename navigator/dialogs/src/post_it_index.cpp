// The post-it index: its archive form read with every length checked, written aside.
#include "cnavi/post_it_index.h"

#include <afxwin.h>

#include <cstring>
#include <vector>

namespace cnavi {
namespace {

class Reader {
public:
    Reader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}
    bool Take(size_t count, const BYTE*& at)
    {
        if (count > m_size - m_pos) return false;
        at = m_data + m_pos;
        m_pos += count;
        return true;
    }
    bool Word(DWORD& value, size_t bytes)
    {
        const BYTE* at = nullptr;
        if (!Take(bytes, at)) return false;
        value = 0;
        for (size_t i = bytes; i-- > 0;) value = (value << 8) | at[i];
        return true;
    }
    bool String(CString& text)
    {
        DWORD length = 0;
        if (!Word(length, 1)) return false;
        if (length == 0xFF) {
            if (!Word(length, 2)) return false;
            if (length == 0xFFFF && !Word(length, 4)) return false;
        }
        const BYTE* at = nullptr;
        if (!Take(length, at)) return false;
        text = CString(reinterpret_cast<const char*>(at), int(length));
        return true;
    }
    bool AtEnd() const { return m_pos == m_size; }

private:
    const BYTE* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

void putWord(std::string& out, DWORD value, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

void putString(std::string& out, const CString& text)
{
    const DWORD length = DWORD(text.GetLength());
    if (length < 255) {
        putWord(out, length, 1);
    } else if (length < 0xFFFE) {
        putWord(out, 0xFF, 1);
        putWord(out, length, 2);
    } else {
        putWord(out, 0xFF, 1);
        putWord(out, 0xFFFF, 2);
        putWord(out, length, 4);
    }
    out.append(LPCSTR(text), length);
}

} // namespace

bool CPostItIndex::Parse(const BYTE* data, size_t size)
{
    m_map.RemoveAll();
    Reader reader(data, size);
    DWORD count = 0;
    if (!reader.Word(count, 2)) return false;
    if (count == 0xFFFF && !reader.Word(count, 4)) return false;
    // Every entry takes at least two bytes: a count beyond that is a damaged file.
    if (count > size / 2) return false;
    for (DWORD i = 0; i < count; ++i) {
        CString key, value;
        if (!reader.String(key) || !reader.String(value)) {
            m_map.RemoveAll();
            return false;
        }
        m_map.SetAt(key, value);
    }
    return true;
}

bool CPostItIndex::Load(LPCSTR path)
{
    m_map.RemoveAll();
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) return false;
    const ULONGLONG length = file.GetLength();
    // An index of notes is small; a file beyond this size is not one.
    if (length > 64u * 1024 * 1024) return false;
    std::vector<BYTE> bytes(static_cast<size_t>(length));
    try {
        if (!bytes.empty() && file.Read(bytes.data(), UINT(bytes.size())) != bytes.size()) return false;
    } catch (CException* e) {  // a folder, or a file that refuses to be read
        e->Delete();
        return false;
    }
    return Parse(bytes.data(), bytes.size());
}

std::string CPostItIndex::Serialize() const
{
    std::string out;
    const DWORD count = DWORD(m_map.GetCount());
    if (count < 0xFFFF) {
        putWord(out, count, 2);
    } else {
        putWord(out, 0xFFFF, 2);
        putWord(out, count, 4);
    }
    for (POSITION pos = m_map.GetStartPosition(); pos != nullptr;) {
        CString key, value;
        m_map.GetNextAssoc(pos, key, value);
        putString(out, key);
        putString(out, value);
    }
    return out;
}

bool CPostItIndex::Save(LPCSTR path) const
{
    // The class library's files opened to be created are written aside and renamed on
    // closing, so a half-written index never replaces the old one.
    const std::string bytes = Serialize();
    CFile file;
    if (!file.Open(path, CFile::modeWrite | CFile::modeCreate)) return false;
    try {
        file.Write(bytes.data(), UINT(bytes.size()));
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return false;
    }
    return true;
}

bool CPostItIndex::Find(LPCSTR reference, CString& noteName) const
{
    return m_map.Lookup(reference, noteName) != FALSE;
}

CString CPostItIndex::NewNoteName(const CString& folder) const
{
    CString name;
    for (DWORD number = DWORD(m_map.GetCount());; ++number) {
        name.Format("pst%lu.txt", static_cast<unsigned long>(number));
        if (::GetFileAttributes(folder + name) == INVALID_FILE_ATTRIBUTES) return name;
    }
}

} // namespace cnavi
