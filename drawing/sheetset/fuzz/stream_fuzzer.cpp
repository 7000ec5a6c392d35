// Reads a folio file (device stream, prefix, flattened folio) from outside bytes, then
// uses what was read: records and connections walked, the folio painted, duplicated,
// written again and deleted.
#include <cstdint>
#include <cstring>
#include <string>

#include <windows.h>

#include "recsto/recsto.h"
#include "sheetset/sheetset.h"
#include "win32/gdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One scratch file of this process in the temporary folder, never where the fuzzer runs.
    static const std::string path = [] {
        char folder[MAX_PATH] = {};
        GetTempPath(MAX_PATH, folder);
        return std::string(folder) + "sheetset_fuzz_" + std::to_string(GetCurrentProcessId()) + ".fol";
    }();
    const char* const kPath = path.c_str();
    HFILE file = _lcreat(kPath, 0);
    if (file == HFILE_ERROR) return 0;
    _lwrite(file, reinterpret_cast<LPCSTR>(data), UINT(size));
    _lclose(file);
    POINT origin{};
    BYTE updated = 0;
    const WORD folio = FL_FolFicRst(kPath, 0, TRUE, &origin, &updated);
    if (!folio) {
        DeleteFile(kPath);
        return 0;
    }
    DWORD id = 0;
    for (int type = FL_TYPE_ATT; type <= FL_TYPE_GRP; ++type) {
        id = 0;
        for (int left = 2000; left > 0 && (id = FL_FolRecNxt(folio, type, id)) != 0; --left) {
            WORD count = 0;
            DWORD answers[8];
            FL_FolGetConnex(folio, id, 1, 8, &count, answers);
            FL_FolGetUID(folio, id);
        }
    }
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 64, 64);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT area{0, 32767, 32767, 0};
    FL_GraReDrawRect(dc, folio, 0, &area);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    WORD copy = FL_FolDuplicate(folio);
    if (copy) FL_FolDelete(copy, TRUE);
    FL_FolFicSav(kPath, 0, folio, TRUE, &origin, nullptr);
    FL_FolDelete(folio, TRUE);
    DeleteFile(kPath);
    return 0;
}
