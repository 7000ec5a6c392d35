// Drawing blocks inside document files and the program's unique temporary file names.
#include <cstring>
#include <vector>

#include <sketch/sketch.h>

#include "framework/utilities.h"
#include "foundation/byte_io.h"

using foundation::ByteReader;
using foundation::ByteWriter;

namespace {

void writeLength(CFile& file, uint32_t length) {
    std::vector<uint8_t> bytes;
    ByteWriter(bytes).u32(length);
    file.Write(bytes.data(), UINT(bytes.size()));
}

}  // namespace

BOOL MakeTempFileName(CString& name, LPCTSTR prefix) {
    name.Empty();
    char folder[256] = "";
    GetTempPath(sizeof folder, folder);
    char* buffer = name.GetBuffer(MAX_PATH);
    buffer[0] = '\0';
    UINT unique = GetTempFileName(folder, prefix ? prefix : "", 0, buffer);
    name.ReleaseBuffer();
    return unique != 0;
}

void WriteSketchBlock(CFile& file, WORD drawing) {
    HGLOBAL block = drawing ? EG_WriteMemSketch(drawing) : NULL;
    SIZE_T size = block ? GlobalSize(block) : 0;
    const BYTE* bytes = size ? static_cast<const BYTE*>(GlobalLock(block)) : nullptr;
    if (!bytes || size > 0xFFFFFFFFu) {
        writeLength(file, 0);
    } else {
        writeLength(file, uint32_t(size));
        file.Write(bytes, UINT(size));
    }
    if (bytes) GlobalUnlock(block);
    if (block) GlobalFree(block);
}

WORD ReadSketchBlock(CFile& file) {
    uint8_t header[4];
    if (file.Read(header, 4) != 4) return 0;
    uint32_t length = 0;
    ByteReader(header, 4).u32(length);
    if (!length) return 0;
    // A length past the end of the file is damage: refuse it before allocating.
    DWORD position = file.GetPosition();
    DWORD end = file.GetLength();
    if (position > end || length > end - position) return 0;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, length);
    if (!block) return 0;
    WORD drawing = 0;
    if (BYTE* bytes = static_cast<BYTE*>(GlobalLock(block))) {
        bool read = file.Read(bytes, length) == length;
        GlobalUnlock(block);
        if (read) drawing = EG_ReadMemSketch(block);
    }
    GlobalFree(block);
    return drawing;
}
