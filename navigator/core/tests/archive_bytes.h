// The core tests' byte and text helpers: the bytes a store writes, a load over given bytes
// that reports the archive exception's cause (none when the load went through), the bytes of
// a written file, and the texts of a string array.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

inline std::string storedBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
    }
    const UINT size = UINT(file.GetLength());
    BYTE* bytes = file.Detach();
    std::string out(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return out;
}

// Runs `read` over the bytes; CArchiveException::none when it finished, else the cause of
// the archive exception it raised (a file exception counts as endOfFile).
inline int loadBytes(const std::string& bytes, const std::function<void(CArchive&)>& read)
{
    std::string copy = bytes;
    CMemFile file(reinterpret_cast<BYTE*>(copy.data()), UINT(copy.size()));
    try {
        CArchive ar(&file, CArchive::load);
        read(ar);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    } catch (CFileException* e) {
        e->Delete();
        return CArchiveException::endOfFile;
    }
    return CArchiveException::none;
}

inline std::string le16(int v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; }
inline std::string le32(long v)
{
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
}

// The whole content of a file the test had written (empty when it is missing).
inline std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The texts of a string array, for comparing with expected ones.
inline std::vector<std::string> texts(const CStringArray& array)
{
    std::vector<std::string> out;
    for (int i = 0; i < array.GetSize(); ++i) out.emplace_back(LPCSTR(array[i]));
    return out;
}
