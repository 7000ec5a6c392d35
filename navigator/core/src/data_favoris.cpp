// The favourites tree, the resolution of its access paths and the favourites file.
#include "cnavi/data_favoris.h"

#include "archive_file.h"
#include "cnavi/mm_base.h"

#include <navdata/lbdmm.h>

#include <cctype>

IMPLEMENT_SERIAL(CDataFavoris, CObject, 0)

namespace {

constexpr char kPathSeparator = '|';
constexpr char kLabelMark = '\xB2';
// Node numbers, handles and positions are 32-bit: more digits cannot be one.
constexpr int kMaxDigits = 9;

// The decimal number that is the whole of `text`; false for anything else.
bool wholeNumber(const CString& text, long& value)
{
    if (text.IsEmpty() || text.GetLength() > kMaxDigits) return false;
    value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Cuts the text before the next separator off `rest`; false when there is none.
bool cutField(CString& rest, CString& field)
{
    const int at = rest.Find(kPathSeparator);
    if (at < 0) return false;
    field = rest.Left(at);
    rest = rest.Mid(at + 1);
    return true;
}

// A level of the path: "position\xB2label\xB2" (the closing mark may be missing).
bool splitSegment(const CString& segment, long& position, CString& label)
{
    const int mark = segment.Find(kLabelMark);
    if (mark < 0 || !wholeNumber(segment.Left(mark), position)) return false;
    label = segment.Mid(mark + 1);
    const int close = label.Find(kLabelMark);
    if (close >= 0) label = label.Left(close);
    return true;
}

} // namespace

CDataFavoris::~CDataFavoris() { RemoveAllChildren(); }

void CDataFavoris::RemoveAllChildren() { cnavi::DeleteChildren(m_children); }

void CDataFavoris::TakeOver(CDataFavoris& other)
{
    RemoveAllChildren();
    m_path = other.m_path;
    m_label = other.m_label;
    m_itemValue = other.m_itemValue;
    m_state = other.m_state;
    m_children.Append(other.m_children);
    other.m_children.RemoveAll();
}

int CDataFavoris::CountFavourites() const
{
    if (m_resolvedNode != 0) return 1;
    int count = 0;
    for (int i = 0; i < GetChildCount(); ++i) count += GetChild(i)->CountFavourites();
    return count;
}

DWORD CDataFavoris::ResolvePath() { return resolve(nullptr); }

DWORD CDataFavoris::ResolvePathIn(int32_t handle) { return resolve(&handle); }

DWORD CDataFavoris::resolve(const int32_t* liveHandle)
{
    if (m_path.IsEmpty() || m_resolvedNode != 0 || m_unresolved) return m_resolvedNode;
    m_unresolved = TRUE;  // until the walk reaches the last level
    CString rest = m_path, field;
    long start = 0, handle = 0;
    if (!cutField(rest, field) || !wholeNumber(field, start)) return 0;
    if (!cutField(rest, field) || !wholeNumber(field, handle)) return 0;
    if (liveHandle) handle = *liveHandle;
    CDWordArray children;
    if (LBDMM_GetChildren(int32_t(handle), int32_t(start), 0, children) < 0) return 0;
    // Each level moves one separator further, so the walk ends with the text.
    while (!rest.IsEmpty() && children.GetSize() > 0) {
        CString segment;
        const bool last = !cutField(rest, segment);
        if (last) {
            segment = rest;
            rest.Empty();
        }
        long position = 0;
        CString label;
        CMMNodeInfo info;
        if (!splitSegment(segment, position, label) || position >= children.GetSize()) return 0;
        const int32_t child = int32_t(children[int(position)]);
        if (LBDMM_GetNodeInfo(int32_t(handle), child, info) != LBDMM_OK || info.label != label) return 0;
        if (last) {
            m_resolvedNode = DWORD(child);
            m_baseHandle = DWORD(handle);
            m_unresolved = FALSE;
            return m_resolvedNode;
        }
        children.RemoveAll();
        if (LBDMM_GetChildren(int32_t(handle), child, 0, children) < 0) return 0;
    }
    return 0;  // the path ran out before its last level, or a node had no children left
}

void CDataFavoris::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_path << m_label << m_itemValue << m_state;
        cnavi::StoreChildren(ar, m_children);
    } else {
        RemoveAllChildren();
        ar >> m_path >> m_label >> m_itemValue >> m_state;
        cnavi::LoadChildren(ar, m_children, RUNTIME_CLASS(CDataFavoris));
    }
}

namespace cnavi {

CString FavouritesFile(LPCSTR temporaryFolder) { return CString(temporaryFolder ? temporaryFolder : "") + "FAV00.BIN"; }

bool SaveFavourites(LPCSTR path, const CDataFavoris& root, WORD selection)
{
    return StoreArchiveFile(path, [&](CArchive& ar) {
        ar << kFavouritesMagic << kFavouritesVersion;
        const_cast<CDataFavoris&>(root).Serialize(ar);
        ar << selection;
    });
}

bool LoadFavourites(LPCSTR path, CDataFavoris& root, WORD& selection)
{
    CDataFavoris loaded;
    WORD loadedSelection = 0;
    if (!LoadArchiveFile(path, [&](CArchive& ar) {
            DWORD magic = 0, version = 0;
            ar >> magic;
            if (magic != kFavouritesMagic) AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
            ar >> version;
            loaded.Serialize(ar);
            ar >> loadedSelection;
        }))
        return false;
    root.TakeOver(loaded);
    selection = loadedSelection;
    return true;
}

int BaseIndexOfNumber(const CObArray& bases, long number)
{
    for (int i = 0; i < bases.GetSize(); ++i) {
        const auto* base = static_cast<const CMMBase*>(bases[i]);
        if (base != nullptr && base->IsOpen() && base->GetKeyNumber() == number) return i;
    }
    return -1;
}

bool AccessKeyBaseField(const CString& key, long& number)
{
    CString rest = key, field;
    if (!cutField(rest, field)) return false;  // the start node
    if (!cutField(rest, field)) field = rest;  // the base, alone or followed by the positions
    return wholeNumber(field, number);
}

} // namespace cnavi
