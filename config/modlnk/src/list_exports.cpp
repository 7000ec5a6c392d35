// Lists of a session's current model UI copied into the library's result buffers: the
// characteristics, the graphic characteristics and the tabs.
#include <algorithm>
#include <cstring>

#include "ihm_call.h"
#include "modlnk/call_tables.h"
#include "modlnk/gdc_app.h"
#include "modlnk/modlnk.h"

using namespace modlnk;

namespace {

// The configuration user interface's characteristic record: u16 id, 2 bytes, 40-character text.
constexpr size_t kUiCaractSize = 44;
constexpr size_t kUiCaractTextOffset = 4;
// Its tab record: 40-character text, u16 value.
constexpr size_t kUiOngletSize = 42;
constexpr size_t kTextRoom = 40;

// Copies a text of 40 characters of room into a record's field, always NUL-terminated.
void copyText(char* target, const BYTE* source)
{
    const size_t length = strnlen(reinterpret_cast<const char*>(source), kTextRoom - 1);
    memcpy(target, source, length);
    target[length] = '\0';
}

WORD wordAt(const BYTE* p) { return WORD(p[0] | p[1] << 8); }

// Asks the model UI for a list and copies its records (at most the buffer's 32) into the
// buffer with `copyRecord`. The count given out is the number of records in the buffer.
template <class Record, class Copy>
LONG copyList(LONG (*fetch)(DWORD, WORD*, BYTE**), BLBXSESSION session, WORD* count, Record** out, BYTE* buffer,
              size_t uiRecordSize, Copy copyRecord)
{
    if (!count || !out || !buffer) return 0;
    WORD fetched = 0;
    BYTE* list = NULL;
    if (!callOrZero(fetch, application()->GetCurrentUiId(session), &fetched, &list)) return 0;
    memset(buffer, 0, GDC_RESULT_BUFFER_SIZE);
    Record* records = reinterpret_cast<Record*>(buffer);
    const WORD kept = list ? std::min<WORD>(fetched, QGDC_LIST_CAPACITY) : 0;
    for (WORD i = 0; i < kept; ++i) copyRecord(records[i], list + size_t(i) * uiRecordSize);
    *count = kept;
    *out = records;
    return 1;
}

void copyCaract(GdcCaractRecord& record, const BYTE* source)
{
    record.id = wordAt(source);
    copyText(record.text, source + kUiCaractTextOffset);
}

void copyOnglet(GdcOngletRecord& record, const BYTE* source)
{
    copyText(record.text, source);
    record.value = wordAt(source + kTextRoom);
}

} // namespace

extern "C" {

LONG QGDC_GetAllCaract(BLBXSESSION session, WORD* count, GdcCaractRecord** list)
{
    return copyList(ihm().GetAllCaract, session, count, list, application()->m_pCaractBuffer, kUiCaractSize,
                    copyCaract);
}

LONG QGDC_GetAllCaractGraph(BLBXSESSION session, WORD* count, GdcCaractRecord** list)
{
    return copyList(ihm().GetAllCaractGraph, session, count, list, application()->m_pCaractGraphBuffer,
                    kUiCaractSize, copyCaract);
}

LONG QGDC_GetAllOnglet(BLBXSESSION session, WORD* count, GdcOngletRecord** list)
{
    return copyList(ihm().GetAllOnglet, session, count, list, application()->m_pOngletBuffer, kUiOngletSize,
                    copyOnglet);
}

} // extern "C"
