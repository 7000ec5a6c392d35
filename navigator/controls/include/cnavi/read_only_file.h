// A file opened for reading with the Windows run-time's _lopen (the handle the bitmap and
// metafile readers take), closed when the object goes.
#pragma once

#include <afxwin.h>

namespace cnavi {

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(LPCSTR path) : m_file(::_lopen(path, OF_READ)) {}
    ~ReadOnlyFile()
    {
        if (m_file != HFILE_ERROR) ::_lclose(m_file);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool IsOpen() const { return m_file != HFILE_ERROR; }
    HFILE Handle() const { return m_file; }

private:
    HFILE m_file;
};

} // namespace cnavi
