// Line reading of standard tables: fields split at TAB, lines ended by CR, LF or NUL, the
// CR and LF after a line skipped, scrambled lines unscrambled with their line key.
#include "std_line_reader.h"

#include <cstring>

#include "std_internal.h"

StdLineReader::StdLineReader(CCatStd& table, DWORD offset, DWORD limit) : table_(table), remaining_(limit)
{
    table_.m_nBufEnd = table_.m_nBufPos = 0;
    table_.m_dwLineOffset = offset;
    if (!stdtab::isOpen(table_.m_fileData)) {
        atEnd_ = true;
        return;
    }
    try {
        atEnd_ = table_.m_fileData.Seek(LONG(offset), CFile::begin) != LONG(offset);
    } catch (CException* e) {
        e->Delete();
        atEnd_ = true;
    }
}

bool StdLineReader::refill(size_t& scan)
{
    BYTE* buffer = stdtab::workBuffer();
    const size_t keep = table_.m_nBufEnd - table_.m_nBufPos;
    if (keep == STD_BUFFER_SIZE) return false;
    memmove(buffer, buffer + table_.m_nBufPos, keep);
    scan -= table_.m_nBufPos;
    table_.m_nBufPos = 0;
    table_.m_nBufEnd = WORD(keep);
    size_t want = STD_BUFFER_SIZE - keep;
    if (want > remaining_) want = remaining_;
    const long got = want == 0 ? 0 : stdtab::readSome(table_.m_fileData, buffer + keep, want);
    if (got < 0) return false;
    if (got == 0) atEnd_ = true;
    remaining_ -= DWORD(got);
    table_.m_nBufEnd = WORD(keep + size_t(got));
    return true;
}

int StdLineReader::next(CStringArray& fields)
{
    BYTE* buffer = stdtab::workBuffer();
    size_t scan = table_.m_nBufPos;
    for (;;) {
        while (scan < table_.m_nBufEnd && !endsLine(buffer[scan])) ++scan;
        if (scan < table_.m_nBufEnd || atEnd_) break;
        if (!refill(scan)) return STD_LINE_UNREADABLE;
    }
    const size_t begin = table_.m_nBufPos;
    const bool ended = scan < table_.m_nBufEnd;
    if (!ended && scan == begin) {
        fields.SetSize(0);
        return STD_LINE_END_OF_DATA;
    }
    lineStart_ = table_.m_dwLineOffset;
    if (table_.m_bScrambled) {
        const BYTE key = CCatStd::LineKey(lineStart_);
        for (size_t i = begin; i < scan; ++i)
            if (buffer[i] != '\t') buffer[i] = BYTE(buffer[i] + key);
    }
    // Each field is copied into the string already in its place, whose buffer is reused
    // from row to row.
    int count = 0;
    size_t fieldStart = begin;
    for (size_t i = begin; i <= scan; ++i) {
        if (i < scan && buffer[i] != BYTE(table_.m_chFieldSep)) continue;
        if (count == fields.GetSize()) fields.SetSize(count + 1);
        const int length = int(i - fieldStart);
        memcpy(fields.ElementAt(count++).GetBufferSetLength(length), buffer + fieldStart, size_t(length));
        fieldStart = i + 1;
    }
    fields.SetSize(count);

    size_t consumed = scan - begin + (ended ? 1 : 0);
    table_.m_nBufPos = WORD(scan + (ended ? 1 : 0));
    if (ended) {
        for (;;) {
            while (table_.m_nBufPos < table_.m_nBufEnd &&
                   (buffer[table_.m_nBufPos] == '\r' || buffer[table_.m_nBufPos] == '\n')) {
                ++table_.m_nBufPos;
                ++consumed;
            }
            if (table_.m_nBufPos < table_.m_nBufEnd || atEnd_) break;
            size_t unused = table_.m_nBufPos;
            if (!refill(unused)) break;
        }
    }
    table_.m_dwLineOffset += DWORD(consumed);
    return count;
}
