// The result grid's clipboard: whole results in the private format "VANTRIXRESULT" (the
// class library's archive of the results and the session's group data) beside their rows
// as plain text; a paste takes whole results, or part numbers from plain text.
#include "cnavi/grille_resultat.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/list_file_version.h"
#include "cnavi/list_result.h"
#include "cnavi/nav_utils.h"
#include "navres_resultgrid_ids.h"

namespace cnavi {

namespace {

constexpr WORD kClipboardArchiveVersion = 2;
constexpr UINT kMemoryFileGrowth = 1024;
constexpr int kArchiveBuffer = 4096;
// A pasted text line with this quantity or more is no order line.
constexpr long kQuantityLimit = 9999;

// Sets the library-wide archive version for the life of the object.
class ArchiveVersion {
public:
    explicit ArchiveVersion(WORD version) : m_old(ListFileVersion) { ListFileVersion = version; }
    ~ArchiveVersion() { ListFileVersion = m_old; }
    ArchiveVersion(const ArchiveVersion&) = delete;
    ArchiveVersion& operator=(const ArchiveVersion&) = delete;

private:
    WORD m_old;
};

// Lets a list go of the results it holds without deleting them.
void releaseAll(CListResult& list)
{
    while (list.GetCount() > 0) list.Extract(list.GetCount() - 1);
}

HGLOBAL copyToGlobal(const void* bytes, size_t size)
{
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (block == nullptr) return nullptr;
    void* target = ::GlobalLock(block);
    if (target == nullptr) {
        ::GlobalFree(block);
        return nullptr;
    }
    if (size > 0) std::memcpy(target, bytes, size);
    ::GlobalUnlock(block);
    return block;
}

std::vector<BYTE> copyFromGlobal(HANDLE block)
{
    std::vector<BYTE> bytes;
    if (block == nullptr) return bytes;
    const SIZE_T size = ::GlobalSize(block);
    const void* source = ::GlobalLock(block);
    if (source == nullptr) return bytes;
    bytes.assign(static_cast<const BYTE*>(source), static_cast<const BYTE*>(source) + size);
    ::GlobalUnlock(block);
    return bytes;
}

// The text without any of the characters of `drop`.
CString without(const CString& text, const char* drop)
{
    std::string kept;
    for (const char* c = text; *c != 0; ++c)
        if (std::strchr(drop, *c) == nullptr) kept += *c;
    return CString(kept.c_str());
}

// The text with every character of `from` made `to`.
CString replaced(const CString& text, const char* from, char to)
{
    std::string result{LPCSTR(text)};
    for (char& c : result)
        if (std::strchr(from, c) != nullptr) c = to;
    return CString(result.c_str());
}

} // namespace

UINT CGrilleResultat::ResultClipboardFormat()
{
    static const UINT format = ::RegisterClipboardFormat("VANTRIXRESULT");
    return format;
}

CString CGrilleResultat::clipboardText(const CWordArray& rows)
{
    std::string text;
    const int count = resultCount();
    const UINT columns = GetColCount();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const UINT row = rows[i];
        if (row < 1 || int(row) > count) continue;
        std::vector<std::string> lines(1);
        bool multiLineSeen = false;
        for (UINT col = 1; col < columns; ++col) {
            CString cell;
            GetCellText(row, col, cell);
            if (col == 1) cell = without(cell, "+ ");
            if (cell.Find('\n') < 0) {
                (lines[0] += LPCSTR(cell)) += '\t';
                continue;
            }
            CStringArray parts;
            SplitFieldsKeepLast(cell, parts, '\n');
            if (!multiLineSeen) {
                lines.resize(size_t(parts.GetSize()));
                multiLineSeen = true;
            }
            for (size_t k = 0; k < lines.size() && INT_PTR(k) < parts.GetSize(); ++k)
                (lines[k] += LPCSTR(parts[INT_PTR(k)])) += '\t';
        }
        for (const std::string& line : lines) (text += line) += "\r\n";
    }
    return CString(text.c_str());
}

bool CGrilleResultat::putOnClipboard(const CWordArray& rows, const CString& text)
{
    CListResult* list = results();
    std::vector<int> indexes;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        if (rows[i] >= 1 && int(rows[i]) <= list->GetCount()) indexes.push_back(int(rows[i]) - 1);

    CMemFile memory(kMemoryFileGrowth);
    {
        ArchiveVersion version(kClipboardArchiveVersion);
        CListResult copied;
        for (int index : indexes) copied.Add(list->GetAt(index));
        CArchive archive(&memory, CArchive::store, kArchiveBuffer);
        copied.Serialize(archive);
        m_pSettings->Serialize(archive);
        archive.Close();
        releaseAll(copied);
    }
    const DWORD size = memory.GetLength();
    BYTE* bytes = memory.Detach();
    HGLOBAL results = copyToGlobal(bytes, size);
    std::free(bytes);
    HGLOBAL plain = copyToGlobal(LPCSTR(text), size_t(text.GetLength()) + 1);
    if (results == nullptr || plain == nullptr) {
        if (results != nullptr) ::GlobalFree(results);
        if (plain != nullptr) ::GlobalFree(plain);
        return false;
    }
    if (!::OpenClipboard(GetSafeHwnd())) {
        ::GlobalFree(results);
        ::GlobalFree(plain);
        return false;
    }
    ::EmptyClipboard();
    const bool resultsSet = ::SetClipboardData(ResultClipboardFormat(), results) != nullptr;
    if (!resultsSet) ::GlobalFree(results);
    const bool plainSet = ::SetClipboardData(CF_TEXT, plain) != nullptr;
    if (!plainSet) ::GlobalFree(plain);
    ::CloseClipboard();
    return resultsSet && plainSet;
}

void CGrilleResultat::CopyRows(BOOL keep)
{
    if (resultCount() == 0) {
        if (::OpenClipboard(GetSafeHwnd())) {
            ::EmptyClipboard();
            ::CloseClipboard();
        }
        return;
    }
    if (m_selectedRows.GetSize() == 0) return;
    CWordArray rows;
    rows.Copy(m_selectedRows);
    const int answer = askAboutGroups(rows, keep ? IDS_NAV_GROUP_COPY : IDS_NAV_GROUP_CUT);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
        SetSelectedRows(rows, TRUE);
        m_selectedRows.Copy(rows);
    }
    const CString text = clipboardText(m_selectedRows);
    // A cut takes the results away only once the clipboard holds them.
    if (!putOnClipboard(m_selectedRows, text) || keep) return;
    std::vector<int> indexes;
    resultIndexes(m_selectedRows, indexes);
    deleteIndexesFromTop(indexes);
    m_selectedRows.RemoveAll();
    Remplir();
}

bool CGrilleResultat::pasteResults(const std::vector<BYTE>& block)
{
    CListResult pasted;
    CConfigur pastedSettings;
    {
        ArchiveVersion version(kClipboardArchiveVersion);
        CMemFile memory(const_cast<BYTE*>(block.data()), UINT(block.size()));
        try {
            CArchive archive(&memory, CArchive::load, kArchiveBuffer);
            pasted.Serialize(archive);
            pastedSettings.Serialize(archive);
            archive.Close();
        } catch (CException* e) {
            // Whatever was read goes with the temporary list and settings.
            e->Delete();
            return false;
        }
    }
    CListResult* list = results();
    // Group numbers are 16 bits: one flag each for the numbers the session's results carry
    // and the pasted groups took; 0 is no group.
    std::vector<bool> used(0x10000, false);
    used[0] = true;
    for (int i = 0; i < list->GetCount(); ++i) used[WORD(list->GetAt(i)->GetGroup())] = true;
    // A number no result of the session carries, no group pasted so far took, and under
    // which the session keeps no group data; 0 once every number is taken. Numbers only
    // ever become taken, so the search goes on from the last one instead of from 1.
    WORD nextGroup = 1;
    int searched = 0;
    auto freeGroup = [&]() -> short {
        for (; searched < 0x10000; ++searched, ++nextGroup)
            if (!used[nextGroup] && m_pSettings->GetGroupData(nextGroup) == nullptr) {
                used[nextGroup] = true;
                return short(nextGroup);
            }
        return 0;
    };
    // The members of each pasted group in their order, so that a group is moved whole when
    // its first member is reached, in one pass over the pasted results.
    std::map<short, std::vector<int>> members;
    for (int i = 0; i < pasted.GetCount(); ++i)
        if (const short group = pasted.GetAt(i)->GetGroup(); group != 0) members[group].push_back(i);
    std::vector<bool> taken(size_t(pasted.GetCount()), false);
    CListResult moved;
    for (int i = 0; i < pasted.GetCount(); ++i) {
        if (taken[size_t(i)]) continue;
        CResult* first = pasted.GetAt(i);
        const short oldGroup = first->GetGroup();
        CObject* data = oldGroup != 0 ? pastedSettings.GetGroupData(WORD(oldGroup)) : nullptr;
        const short group = data != nullptr ? freeGroup() : 0;
        if (group == 0) {
            // No data, or no number left for the group: the result comes without one.
            first->SetGroup(0);
            moved.Add(first);
            continue;
        }
        pastedSettings.DetachGroupData(WORD(oldGroup));
        m_pSettings->AddGroupData(WORD(group), data);
        for (int index : members[oldGroup]) {
            CResult* member = pasted.GetAt(index);
            member->SetGroup(group);
            moved.Add(member);
            taken[size_t(index)] = true;
        }
    }
    // Every pasted result is in `moved` now: the temporary list lets them go.
    releaseAll(pasted);
    list->Append(moved);
    releaseAll(moved);
    Remplir();
    return true;
}

void CGrilleResultat::pasteText(const char* text)
{
    const CString all = replaced(text, ",;@", '\t');
    CStringArray lines;
    SplitFields(all, lines, '\n');
    CListResult* list = results();
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        CString line = without(lines[i], " .\r\n");
        CString quantityField, partNumber;
        ExtractToken(line, quantityField, '\t');
        ExtractToken(line, partNumber, '\t');
        // Taken as 16 bits without sign, so a negative number counts as a large one.
        WORD quantity = WORD(std::atol(quantityField));
        if (quantity == 0) quantity = 1;
        if (quantity >= kQuantityLimit || partNumber.IsEmpty()) continue;
        if (CResult* result = CreateResultFromReference(int(quantity), partNumber)) list->Add(result);
    }
    loadReferenceData();
    Remplir();
}

void CGrilleResultat::loadReferenceData()
{
    CListResult* list = results();
    CTaskCATX task;
    openTask(task);
    for (int i = 0; i < list->GetCount(); ++i) list->GetAt(i)->LoadRefData();
    task.Close();
}

void CGrilleResultat::Paste()
{
    if (results() == nullptr || !::OpenClipboard(GetSafeHwnd())) return;
    // The blocks are copied out and the clipboard closed before the catalogues are asked.
    std::vector<BYTE> block;
    bool whole = false, plain = false;
    if (::IsClipboardFormatAvailable(ResultClipboardFormat())) {
        block = copyFromGlobal(::GetClipboardData(ResultClipboardFormat()));
        whole = true;
    } else if (::IsClipboardFormatAvailable(CF_TEXT)) {
        block = copyFromGlobal(::GetClipboardData(CF_TEXT));
        block.push_back(0);
        plain = true;
    }
    ::CloseClipboard();
    if (whole) pasteResults(block);
    else if (plain) pasteText(reinterpret_cast<const char*>(block.data()));
}

} // namespace cnavi
