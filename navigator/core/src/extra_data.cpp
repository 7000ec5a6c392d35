// The extra data of multi-brand nodes: the object, how a base keeps and applies it, and the
// loaders of the hidden-model and news lists with their cache files.
#include "cnavi/extra_data.h"

#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/nav_utils.h"
#include "archive_file.h"
#include "navdata/lbdmm.h"
#include "navigator_strings.h"
#include "navres_hierarchy_ids.h"

#include <afxwin.h>

#include <cstring>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

IMPLEMENT_SERIAL(CExtraData, CObject, 0)

void CExtraData::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_wFlags << m_strNewsText << m_strBitmap1 << m_strBitmap2 << m_nNodeNumber << DWORD(m_crColour);
    } else {
        DWORD colour = 0;
        ar >> m_wFlags >> m_strNewsText >> m_strBitmap1 >> m_strBitmap2 >> m_nNodeNumber >> colour;
        m_crColour = colour;
    }
}

CExtraData* CMMBase::FindExtraData(int32_t nodeNumber) const
{
    void* data = nullptr;
    if (!m_mapExtraData.Lookup(reinterpret_cast<void*>(intptr_t(nodeNumber)), data)) return nullptr;
    return static_cast<CExtraData*>(data);
}

int CMMBase::ApplyExtraData(CMMNode& node) const
{
    const CExtraData* data = FindExtraData(node.GetNodeNumber());
    if (data == nullptr) return 0;
    node.SetExtraFlags(data->GetFlags());
    node.SetNewsText(data->GetNewsText());
    node.SetNewsBitmaps(data->GetBitmap1(), data->GetBitmap2());
    node.SetNewsColour(data->GetColour());
    return 1;
}

void CMMBase::storeExtraData(CExtraData* data)
{
    void* const key = reinterpret_cast<void*>(intptr_t(data->GetNodeNumber()));
    void* held = nullptr;
    if (m_mapExtraData.Lookup(key, held) && held != data) delete static_cast<CExtraData*>(held);
    m_mapExtraData.SetAt(key, data);
}

void CMMBase::deleteExtraData()
{
    POSITION at = m_mapExtraData.GetStartPosition();
    while (at != nullptr) {
        void* key = nullptr;
        void* data = nullptr;
        m_mapExtraData.GetNextAssoc(at, key, data);
        delete static_cast<CExtraData*>(data);
    }
    m_mapExtraData.RemoveAll();
}

namespace {

// What tells the two lists apart.
struct ListKind {
    WORD bit;                 // the flag the list sets
    int pieceLength;          // a line is read in pieces of at most this many characters
    UINT noNodeMessage;       // the list names no node of the base
};
constexpr ListKind kHiddenModels{CMMNode::kHiddenModel, 255, IDS_NAV_HIDDEN_NO_NODE};
constexpr ListKind kNews{CMMNode::kNews, 2047, IDS_NAV_NEWS_NO_NODE};

// The bitmaps and colour of each news type (NEWS/TYPES, NEWS/<type>).
struct NewsType {
    CString bitmap1, bitmap2;
    COLORREF colour = 0;
};
using NewsTypes = std::map<std::string, NewsType>;

NewsTypes readNewsTypes(LPCSTR settingsFile)
{
    NewsTypes types;
    CString bitmapFolder, names, name;
    cnavi::IniGetString(settingsFile, bitmapFolder, "PATH", "BMP", "");
    cnavi::IniGetString(settingsFile, names, "NEWS", "TYPES", "");
    cnavi::TokenCursor cursor(names);
    while (cursor.Next(name, ',')) {
        // The splitter hands a last element over as it stands.
        cnavi::TrimBlanks(name);
        CString fields;
        cnavi::IniGetString(settingsFile, fields, "NEWS", name, "");
        NewsType type;
        CString parts[5];
        for (CString& part : parts) {
            part.Empty();
            cnavi::ExtractToken(fields, part, ',');
            cnavi::TrimBlanks(part);
        }
        type.bitmap1 = bitmapFolder + parts[0];
        type.bitmap1.MakeLower();
        type.bitmap2 = bitmapFolder + parts[1];
        type.bitmap2.MakeLower();
        const BYTE red = BYTE(atoi(parts[2])), green = BYTE(atoi(parts[3])), blue = BYTE(atoi(parts[4]));
        type.colour = RGB(red, green, blue);
        types[std::string(LPCSTR(name))] = type;
    }
    return types;
}

// The cache of a list in the temporary folder: the market code and '_', the list's file
// name up to ".txt" (whole when it has none), ".bin"; lower-cased. The market code keeps
// two markets whose lists share a file name from sharing a cache.
CString cacheFileOf(LPCSTR settingsFile, const CString& marketCode, const CString& listFile)
{
    CString folder;
    cnavi::IniGetString(settingsFile, folder, "PATH", "TMP", "");
    CString name = listFile;
    const int slash = name.ReverseFind('\\') > name.ReverseFind('/') ? name.ReverseFind('\\') : name.ReverseFind('/');
    name = name.Mid(slash + 1);
    if (const int txt = name.Find(".txt"); txt >= 0) name = name.Left(txt);
    CString cache = folder + marketCode + "_" + name + ".bin";
    cache.MakeLower();
    return cache;
}

bool lastWriteAndCreation(LPCSTR path, FILETIME& written, FILETIME& created)
{
    WIN32_FIND_DATA found;
    HANDLE search = ::FindFirstFile(path, &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    ::FindClose(search);
    written = found.ftLastWriteTime;
    created = found.ftCreationTime;
    return true;
}

bool extraOpensForReading(LPCSTR path)
{
    CFile probe;
    if (!probe.Open(path, CFile::modeRead | CFile::shareDenyNone)) return false;
    probe.Close();
    return true;
}

// The cache is fresh when both files open and it was created or written at or after the
// list's last write (to the file system's 100-nanosecond steps).
bool cacheIsFresh(const CString& cache, const CString& list)
{
    if (!extraOpensForReading(cache) || !extraOpensForReading(list)) return false;
    FILETIME cacheWritten, cacheCreated, listWritten, listCreated;
    if (!lastWriteAndCreation(cache, cacheWritten, cacheCreated) || !lastWriteAndCreation(list, listWritten, listCreated))
        return false;
    return ::CompareFileTime(&cacheCreated, &listWritten) >= 0 || ::CompareFileTime(&cacheWritten, &listWritten) >= 0;
}

// The objects of a cache in file order, each distinct one once (the cache names an object
// a second time when two lines of its list named the same node). Empty, and nothing left
// allocated, when the file does not hold together.
bool readCache(LPCSTR path, std::vector<CExtraData*>& objects)
{
    std::vector<CExtraData*> read;
    std::unordered_set<CObject*> distinct;
    const bool whole = cnavi::LoadArchiveFile(path, [&](CArchive& ar) {
        try {
            const DWORD count = ar.ReadCount();
            for (DWORD i = 0; i < count; ++i) {
                CObject* object = ar.ReadObject(RUNTIME_CLASS(CExtraData));
                if (object != nullptr && distinct.insert(object).second) read.push_back(static_cast<CExtraData*>(object));
            }
        } catch (...) {
            for (CExtraData* object : read) delete object;
            read.clear();
            throw;
        }
    });
    if (!whole) return false;
    objects = std::move(read);
    return true;
}

bool writeCache(LPCSTR path, const CObArray& objects)
{
    return cnavi::StoreArchiveFile(path, [&](CArchive& ar) { const_cast<CObArray&>(objects).Serialize(ar); });
}

// The list's lines in pieces of at most `length` characters, each with its line end when it
// reached it; false when the file cannot be read.
bool readPieces(LPCSTR path, int length, std::vector<CString>& pieces)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) return false;
    std::string text;
    char buffer[4096];
    try {
        for (UINT n; (n = file.Read(buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    } catch (CException* e) {
        e->Delete();
        return false;
    }
    for (size_t at = 0; at < text.size();) {
        size_t end = at;
        while (end < text.size() && end - at < size_t(length) && text[end] != '\n') ++end;
        if (end < text.size() && text[end] == '\n' && end - at < size_t(length)) ++end;
        pieces.emplace_back(text.data() + at, int(end - at));
        at = end;
    }
    return true;
}

CString withoutAny(const CString& text, LPCSTR removed)
{
    CString kept;
    for (int i = 0; i < text.GetLength(); ++i)
        if (std::strchr(removed, text[i]) == nullptr) kept += text[i];
    return kept;
}

} // namespace

int CMMBase::LoadHiddenModels(LPCSTR settingsFile, LPCSTR listFile)
{
    return loadMarks(settingsFile, listFile, CMMNode::kHiddenModel);
}

int CMMBase::LoadNews(LPCSTR settingsFile, LPCSTR listFile)
{
    return loadMarks(settingsFile, listFile, CMMNode::kNews);
}

int CMMBase::loadMarks(LPCSTR settingsFile, LPCSTR listFile, WORD bit)
{
    if (!m_bOpened) return 0;
    const ListKind& kind = bit == CMMNode::kNews ? kNews : kHiddenModels;
    const NewsTypes types = bit == CMMNode::kNews ? readNewsTypes(settingsFile) : NewsTypes();
    CString list = listFile != nullptr ? listFile : "";
    const CString cache = cacheFileOf(settingsFile, m_strCode, list);
    list.MakeLower();

    // A cache that does not hold together is passed over: the list is read again.
    std::vector<CExtraData*> cached;
    if (cacheIsFresh(cache, list) && readCache(cache, cached)) {
        if (m_mapExtraData.IsEmpty()) m_mapExtraData.InitHashTable(UINT(cached.size() + cached.size() / 4 + 17));
        for (CExtraData* data : cached) {
            storeExtraData(data);
            data->SetFlags(WORD(data->GetFlags() | bit));
        }
        return 1;
    }

    std::vector<CString> pieces;
    if (!readPieces(list, kind.pieceLength, pieces)) {
        if (!list.IsEmpty()) {
            CStringArray texts;
            texts.Add(list);
            TellNavigatorUser(IDS_NAV_LIST_UNREADABLE, texts);
        }
        return 0;
    }
    CObArray named;
    for (const CString& piece : pieces) {
        if (piece.Find("//") >= 0) continue;
        CString code, type, text;
        if (bit == CMMNode::kNews) {
            CString fields = withoutAny(piece, "\r\n");
            cnavi::ExtractToken(fields, code, '\t');
            cnavi::ExtractToken(fields, type, '\t');
            cnavi::ExtractToken(fields, text, '\t');
        } else {
            code = withoutAny(piece, "\t \r\n");
        }
        int32_t number = 0;
        if (LBDMM_FindNodeByCode(m_hSession, code, number) < 0) continue;
        CExtraData* data = FindExtraData(number);
        if (data != nullptr) {
            data->SetFlags(WORD(data->GetFlags() | bit));
        } else {
            data = new CExtraData(bit, number);
            storeExtraData(data);
        }
        if (bit == CMMNode::kNews) {
            const auto found = types.find(std::string(LPCSTR(type)));
            const NewsType news = found != types.end() ? found->second : NewsType();
            data->SetBitmaps(news.bitmap1, news.bitmap2);
            data->SetColour(news.colour);
            if (!text.IsEmpty()) data->SetNewsText(text);
        }
        named.Add(data);
    }
    if (named.GetSize() == 0) {
        CStringArray texts;
        texts.Add(list);
        TellNavigatorUser(kind.noNodeMessage, texts);
        return 0;
    }
    return writeCache(cache, named) ? 1 : 0;
}
