// Files of the navigator: the copy its dialogs use, and the header of saved list files.
//
// List-file header (little-endian):
// | offset | size | meaning              |
// | 0      | 4    | magic 0x01A6FF00     |
// | 4      | 2    | version              |
#include "cnavi/nav_utils.h"

#include <win32/byte_io.h>

namespace cnavi {
namespace {

const uint32_t listFileMagic = 0x01A6FF00;
const UINT listFileHeaderSize = 6;

} // namespace

int CopyFileTo(LPCSTR source, LPCSTR destination)
{
    // The layer's copy reads the source whole into a file written aside in the destination's
    // folder and renames it over the destination: a failed or short copy leaves the
    // destination as it was, and a file is never copied onto itself.
    if (source == nullptr || destination == nullptr) return 0;
    return ::CopyFile(source, destination, FALSE) ? 1 : 0;
}

long ReadListFileVersion(LPCSTR path)
{
    CFile file;
    if (path == nullptr || !file.Open(path, CFile::modeRead | CFile::shareDenyNone)) return -1;
    uint8_t header[listFileHeaderSize];
    UINT read = 0;
    try {
        read = file.Read(header, listFileHeaderSize);
    } catch (CFileException* e) {  // a folder, or a device that refuses to be read
        e->Delete();
        return -1;
    }
    win32::ByteReader reader(header, read);
    uint32_t magic = 0;
    uint16_t version = 0;
    if (!reader.u32(magic) || magic != listFileMagic || !reader.u16(version)) return -2;
    return long(version);
}

void SkipListFileHeader(CArchive& archive)
{
    uint8_t header[listFileHeaderSize];
    archive.Read(header, listFileHeaderSize);
}

} // namespace cnavi
