// The cross-reference table: loading the text files into sorted, indexed chunks, the
// searches, and the stored form.
#include "cnavi/cross_ref.h"

#include "cnavi/nav_utils.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/program_start.h"
#include "archive_file.h"

#include <navres_ids.h>

#include <cstring>
#include <memory>

IMPLEMENT_SERIAL(CCrossRef, CObject, 0)

namespace {

// A chunk's text stays below 64 KB: its characters and four more per line.
constexpr int kChunkLimit = 63488;
constexpr int kChunkGrowth = 200;
constexpr COLORREF kBarColour = RGB(0, 0, 0xFF);
constexpr COLORREF kTextColour = RGB(0xFF, 0xFF, 0xFF);

// The key of a line: its second tab-separated field.
CString keyOf(const CString& line)
{
    CString key;
    cnavi::GetSecondTabField(line, key);
    return key;
}

// The progress dialog as the line indexes drive it.
class DialogGauge : public cnavi::IProgressGauge {
public:
    explicit DialogGauge(cnavi::ProgressDialog& dialog) : dialog_(dialog) {}
    void SetRange(int count, COLORREF barColour, COLORREF textColour) override
    {
        dialog_.SetRange(count, barColour, textColour);
    }
    void SetPos(int position, LPCSTR) override { dialog_.SetPos(position); }

private:
    cnavi::ProgressDialog& dialog_;
};

[[noreturn]] void refuse(CArchive& ar) { AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName); }

} // namespace

// ---- CTextLineReader ----

BOOL CTextLineReader::Open(LPCSTR path)
{
    Close();
    // Read only: a cross-reference file the user may not write still loads.
    m_open = path != nullptr && m_file.Open(path, CFile::modeRead | CFile::shareDenyWrite);
    m_size = m_next = 0;
    return m_open;
}

void CTextLineReader::Close()
{
    if (m_open) m_file.Abort();
    m_open = FALSE;
}

BOOL CTextLineReader::fill()
{
    m_next = 0;
    try {
        m_size = m_file.Read(m_buffer, sizeof m_buffer);
    } catch (CFileException* e) {  // a folder, or a device that refuses to be read
        e->Delete();
        m_size = 0;
    }
    return m_size > 0;
}

BOOL CTextLineReader::ReadLine(CString& line)
{
    line.Empty();
    if (!m_open) return FALSE;
    for (;;) {
        if (m_next == m_size && !fill()) return !line.IsEmpty();  // the last line needs no end
        const BYTE* from = m_buffer + m_next;
        const BYTE* end = m_buffer + m_size;
        // CR and LF before any other character are skipped: CR LF pairs and empty lines
        // give no line.
        if (line.IsEmpty())
            while (from < end && (*from == '\r' || *from == '\n')) ++from;
        const BYTE* stop = from;
        while (stop < end && *stop != '\r' && *stop != '\n') ++stop;
        line += CString(reinterpret_cast<const char*>(from), int(stop - from));
        m_next = UINT(stop - m_buffer);
        if (stop < end && !line.IsEmpty()) return TRUE;
    }
}

// ---- CCrossRef ----

CCrossRef::CCrossRef()
{
    m_chunks.SetSize(0, kChunkGrowth);
}

CCrossRef::~CCrossRef() { Clear(); }

void CCrossRef::Clear()
{
    cnavi::DeleteChildren(m_chunks);
    cnavi::DeleteChildren(m_indexes);
}

CStringArray* CCrossRef::newChunk()
{
    auto* chunk = new CStringArray;
    chunk->SetSize(0, kChunkGrowth);
    m_chunks.Add(chunk);
    return chunk;
}

int CCrossRef::LoadFiles(const CStringArray& paths)
{
    std::unique_ptr<cnavi::ProgressDialog> dialog(cnavi::CreateProgressDialog(AfxGetMainWnd()));
    dialog->SetCaption(cnavi::LoadNavigatorString(IDS_NAV_CROSSREF_CAPTION));
    dialog->SetMessage(cnavi::LoadNavigatorString(IDS_NAV_CROSSREF_LOADING));
    dialog->SetRange(int(paths.GetSize()), kBarColour, kTextColour);
    Clear();
    bool every = true;
    for (int i = 0; i < paths.GetSize(); ++i) {
        if (every) every = LoadFile(paths[i], FALSE) != 0;
        dialog->SetPos(i);
    }
    DialogGauge gauge(*dialog);
    cnavi::BuildLineIndexes(&m_chunks, m_indexes, &gauge);
    return every ? 1 : 0;
}

int CCrossRef::LoadFile(LPCSTR path, BOOL clear)
{
    CTextLineReader reader;
    if (!reader.Open(path)) return 0;
    if (clear) Clear();
    CStringArray* chunk = newChunk();
    int running = 0;
    CString line;
    while (reader.ReadLine(line)) {
        cnavi::TrimBlanks(line);
        if (line.IsEmpty() || std::strncmp(line, "//", 2) == 0) continue;
        running += line.GetLength();
        if (running + 4 * int(chunk->GetSize()) > kChunkLimit) {
            chunk = newChunk();
            running = 0;  // the line that opens a chunk is not counted
        }
        chunk->Add(line);
    }
    return 1;
}

int CCrossRef::FindByPrefix(LPCSTR text, CStringArray& found) const
{
    found.RemoveAll();
    found.SetSize(0, 100);
    CString wanted = text;
    wanted.MakeUpper();
    for (int c = 0; c < GetChunkCount(); ++c) {
        const CStringArray& lines = *GetChunk(c);
        for (int i = 0; i < lines.GetSize(); ++i) {
            CString key = keyOf(lines[i]);
            if (key.GetLength() > wanted.GetLength()) key = key.Left(wanted.GetLength());
            key.MakeUpper();
            if (key == wanted) {
                found.Add(lines[i]);
                continue;
            }
            // The chunk is sorted: a greater key ends its scan.
            if (std::strcmp(key, wanted) > 0) break;
        }
    }
    return 1;
}

int CCrossRef::Lookup(LPCSTR key, CString& line) const
{
    for (int c = 0; c < m_indexes.GetSize() && c < GetChunkCount(); ++c) {
        void* position = nullptr;
        if (!static_cast<const CMapStringToPtr*>(m_indexes[c])->Lookup(key, position)) continue;
        line = GetChunk(c)->GetAt(INT_PTR(position));
        return 1;
    }
    return 0;
}

void CCrossRef::GetHeader(CString& first, CString& second) const
{
    if (GetChunkCount() > 0 && GetChunk(0)->GetSize() > 0) {
        CStringArray fields;
        cnavi::SplitFieldsKeepLast(GetChunk(0)->GetAt(0), fields, '\t');
        if (fields.GetSize() >= 2) {
            first = fields[1];
            second = fields.GetSize() >= 3 ? fields[2] : CString();
            cnavi::TrimBlanks(first);
            cnavi::TrimBlanks(second);
        } else {
            first.Empty();
        }
    }
    first.MakeUpper();
    second.MakeUpper();
}

void CCrossRef::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        if (GetChunkCount() > 0xFFFF) AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
        ar << WORD(GetChunkCount());
        for (int c = 0; c < GetChunkCount(); ++c) {
            const_cast<CStringArray*>(GetChunk(c))->Serialize(ar);
            CStringArray keys;
            CDWordArray positions;
            if (c < m_indexes.GetSize()) {
                const auto* index = static_cast<const CMapStringToPtr*>(m_indexes[c]);
                for (POSITION at = index->GetStartPosition(); at != nullptr;) {
                    CString key;
                    void* position = nullptr;
                    index->GetNextAssoc(at, key, position);
                    keys.Add(key);
                    positions.Add(DWORD(INT_PTR(position)));
                }
            }
            keys.Serialize(ar);
            positions.Serialize(ar);
        }
        return;
    }
    Clear();
    WORD count = 0;
    ar >> count;
    for (int c = 0; c < count; ++c) {
        CStringArray* lines = newChunk();
        lines->Serialize(ar);
        // The searches stop at the first greater key: only a sorted chunk answers right.
        for (int i = 1; i < lines->GetSize(); ++i)
            if (std::strcmp(lines->GetAt(i - 1), lines->GetAt(i)) > 0) refuse(ar);
        auto* index = new CMapStringToPtr(10);
        m_indexes.Add(index);
        CStringArray keys;
        CDWordArray positions;
        keys.Serialize(ar);
        positions.Serialize(ar);
        if (keys.GetSize() != positions.GetSize()) refuse(ar);
        for (int k = 0; k < keys.GetSize(); ++k) {
            void* known = nullptr;
            const DWORD position = positions[k];
            if (position >= DWORD(lines->GetSize()) || index->Lookup(keys[k], known) ||
                keyOf(lines->GetAt(INT_PTR(position))) != keys[k])
                refuse(ar);
            index->SetAt(keys[k], reinterpret_cast<void*>(INT_PTR(position)));
        }
    }
}

namespace cnavi {

CString CrossRefFile(LPCSTR folder) { return CString(folder ? folder : "") + "crossref.bin"; }

bool SaveCrossRef(LPCSTR path, const CCrossRef& table)
{
    return StoreArchiveFile(path, [&](CArchive& ar) { const_cast<CCrossRef&>(table).Serialize(ar); });
}

bool LoadCrossRef(LPCSTR path, CCrossRef& table)
{
    table.Clear();
    if (LoadArchiveFile(path, [&](CArchive& ar) { table.Serialize(ar); })) return true;
    table.Clear();
    return false;
}

} // namespace cnavi
