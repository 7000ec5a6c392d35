// The request list, its file and its text import.
#include "cnavi/request_list.h"

#include "cnavi/program_start.h"

#include <navres_ids.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UINT kListArchiveBuffer = 4096;
// An import line is read in pieces of at most this many characters.
constexpr UINT kLineCharacters = 1023;
constexpr int kImportFields = 5;

// The number at the start of `text`, or `otherwise` when it does not start with one.
long decimalOr(const std::string& text, long otherwise)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const long value = std::strtol(begin, &end, 10);
    return end == begin ? otherwise : value;
}

void putImportText(char* field, size_t size, const std::string& text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), text.size() < size - 1 ? text.size() : size - 1);
}

// One request of an import line's five fields.
CRequete* importedRequest(const std::vector<std::string>& fields)
{
    auto request = std::make_unique<CRequete>();
    short counts[CRequete::kListCount] = {};
    counts[CATX_REFS] = 1;
    request->SetCounts(counts);
    request->AllocateLists();
    putImportText(request->GetModelBlock()->catCode, sizeof request->GetModelBlock()->catCode, fields[0]);
    CatxRefEntry* part = request->GetPartModel(0);
    putImportText(part->code, 18, fields[2]);
    putImportText(part->designation, sizeof part->designation, fields[3]);
    part->globalQuantity = LONG(decimalOr(fields[1], 1));
    part->batchQuantity = 0;
    request->GetRefLists().Append(LONG(decimalOr(fields[4], 0)), 0, 1, "", "");
    return request.release();
}

} // namespace

CRequestList::~CRequestList() { RemoveAll(); }

CRequete* CRequestList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_requests[size_t(index)] : nullptr;
}

void CRequestList::Add(CRequete* request)
{
    m_requests.push_back(request);
    m_modified = TRUE;
}

void CRequestList::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount()) return;
    m_requests.erase(m_requests.begin() + index);
    m_modified = TRUE;
}

void CRequestList::RemoveAll()
{
    for (CRequete* request : m_requests) delete request;
    m_requests.clear();
}

int CRequestList::Load(LPCSTR path)
{
    CFile file;
    if (path == nullptr || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return 0;
    RemoveAll();
    try {
        CArchive ar(&file, CArchive::load, kListArchiveBuffer);
        short count = 0;
        ar >> count;
        // Each request holds at least its counts and model block.
        if (count < 0 || DWORD(count) * (CRequete::kCountsSize + CRequete::kModelBlockSize) > file.GetLength()) return 0;
        // A request joins the list once it has loaded whole.
        for (int i = 0; i < count; ++i) {
            auto request = std::make_unique<CRequete>();
            request->Serialize(ar);
            Add(request.release());
        }
    } catch (CException* e) {
        e->Delete();
        return 0;
    }
    return 1;
}

int CRequestList::Save(LPCSTR path) const
{
    std::vector<const CRequete*> kept;
    for (const CRequete* request : m_requests)
        if (!cnavi::IsComposedEntry(*request)) kept.push_back(request);
    if (kept.empty()) return 1;
    CFile file;
    // Created beside the old file and renamed over it when closed.
    if (path == nullptr || !file.Open(path, CFile::modeCreate | CFile::modeWrite)) return 0;
    try {
        CArchive ar(&file, CArchive::store, kListArchiveBuffer);
        ar << WORD(kept.size());
        for (const CRequete* request : kept) request->StorePlain(ar);
        ar.Close();
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return 0;
    }
    return 1;
}

int CRequestList::ImportText(LPCSTR path)
{
    CStdioFile file;
    if (path == nullptr || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeText)) return 0;
    try {
        if (file.GetLength() == 0) return 0;
        RemoveAll();
        char piece[kLineCharacters + 1];
        while (file.ReadString(piece, kLineCharacters + 1)) {
            std::string line = piece;
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            std::vector<std::string> fields(1);
            for (char c : line) {
                if (c == '\t')
                    fields.emplace_back();
                else
                    fields.back() += c;
            }
            if (fields.size() < kImportFields) continue;
            Add(importedRequest(fields));
        }
    } catch (CFileException* e) {  // a folder, or a device that refuses to be read
        e->Delete();
    }
    return 1;
}

bool cnavi::IsComposedEntry(const CRequete& request)
{
    const CatxRefEntry* part = request.GetPartModel(0);
    return part != nullptr &&
           CString(part->designation, int(strnlen(part->designation, sizeof part->designation))) ==
               cnavi::LoadNavigatorString(IDS_NAV_COMPOSED_ENTRY);
}
