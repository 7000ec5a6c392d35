// CCatStd: opening a standard table, its names, the parent and child links of queries and
// results, and its archive form. The index file's handling is in std_index.cpp, rows and
// cells in std_rows.cpp.
#include "navdata/std_table.h"

#include <algorithm>

#include "navdata/std_key_index.h"
#include "std_internal.h"
#include "std_line_reader.h"

IMPLEMENT_SERIAL(CCatStd, CObject, 1)

namespace {
const char* const defaultRangeSeparator = "..";
} // namespace

CCatStd::CCatStd() { construct(); }

CCatStd::CCatStd(LPCTSTR path)
{
    construct();
    if (path && *path) Open(path);
}

CCatStd::CCatStd(CCatStd* parent)
{
    construct();
    Attach(parent);
}

void CCatStd::construct()
{
    stdtab::addBufferUser();
    m_pParent = nullptr;
    reset();
}

CCatStd::~CCatStd()
{
    Close();
    leaveParent();
    handOverChildren();
    reset();
    stdtab::dropBufferUser();
}

void CCatStd::reset()
{
    m_strFolder.Empty();
    m_strFileName.Empty();
    m_strIndexName.Empty();
    m_bOpen = FALSE;
    m_tData = 0;
    m_dwFirstRow = 0;
    m_dwRowTable = 0;
    m_names.RemoveAll();
    m_nameMap.RemoveAll();
    m_types.RemoveAll();
    m_widths.RemoveAll();
    m_blockOffsets.RemoveAll();
    m_attrFlags.RemoveAll();
    m_nRows = 0;
    m_dwLineOffset = 0;
    m_nBufEnd = m_nBufPos = 0;
    m_bScrambled = FALSE;
    m_chFieldSep = '\t';
    m_chOpen = '(';
    m_chClose = ')';
    m_strRangeSep = defaultRangeSeparator;
    m_chListSep = '*';
    m_chAnyValue = '*';
    m_pParent = nullptr;
    m_nPlace = -1;
    resetKeyIndexes();
    m_keyIndexes.RemoveAll();
    m_bIndexValid = FALSE;
    m_bIndexUnusable = FALSE;
}

CCatStd* CCatStd::GetRoot()
{
    CCatStd* root = this;
    // A child list never holds its own ancestor, so the walk ends; the bound guards it.
    for (int depth = 0; root->m_pParent && depth < 65536; ++depth) root = root->m_pParent;
    return root;
}

const CCatStd* CCatStd::GetRoot() const { return const_cast<CCatStd*>(this)->GetRoot(); }

CString CCatStd::IndexFileName(const CString& dataFileName)
{
    const int dot = dataFileName.ReverseFind('.');
    return dot < 0 ? CString("SDX") : dataFileName.Left(dot + 1) + "SDX";
}

// Lines of scrambled tables are stored as plain bytes minus this key. Keeping it between
// 1 and 17 means a text byte (0x20 and above) never becomes a TAB, CR, LF or NUL, which
// the reader must find unscrambled; bytes below 0x20 have no place in a table's cells.
BYTE CCatStd::LineKey(DWORD lineOffset) { return BYTE(1 + (uint64_t(lineOffset) * 7 + 3) % 17); }

CString CCatStd::indexPath() const { return m_strFolder + m_strIndexName; }

LONG CCatStd::dataFileTime()
{
    CFileStatus status;
    if (!m_fileData.GetStatus(status)) return 0;
    return LONG(status.m_mtime.GetTime() - stdtab::zoneBiasSeconds());
}

void CCatStd::sizeAttributeArrays(BOOL keepTypes)
{
    const int count = m_names.GetSize();
    if (!keepTypes) {
        m_types.RemoveAll();
        m_widths.RemoveAll();
    }
    m_types.SetSize(count);
    m_widths.SetSize(count);
    m_blockOffsets.RemoveAll();
    m_blockOffsets.SetSize(count);
    m_attrFlags.SetSize(count);
}

BOOL CCatStd::Open(LPCTSTR path)
{
    leaveParent();
    CString full;
    BOOL isNew = FALSE;
    if (path && *path) {
        full = path;
        isNew = full != m_strFolder + m_strFileName;
        if (isNew) {
            Close();
            m_tData = 0;
        }
    } else {
        if (m_strFileName.IsEmpty()) return FALSE;
        full = m_strFolder + m_strFileName;
    }

    LONG now = m_tData;
    if (!stdtab::isOpen(m_fileData)) {
        if (!m_fileData.Open(full, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return FALSE;
        now = dataFileTime();
        m_bOpen = TRUE;
    }
    if (isNew) {
        const int slash = std::max(full.ReverseFind('\\'), full.ReverseFind('/'));
        m_strFolder = full.Left(slash + 1);
        m_strFileName = full.Mid(slash + 1);
        m_strIndexName = IndexFileName(m_strFileName);
        const int dot = m_strFileName.ReverseFind('.');
        CString extension = dot < 0 ? CString() : m_strFileName.Mid(dot + 1);
        extension.MakeUpper();
        m_bScrambled = extension == "SDC";
        m_bIndexUnusable = FALSE;
    }

    if (isNew || (now == m_tData && !m_bIndexValid)) {
        if (stdtab::isOpen(m_fileIndex)) m_fileIndex.Close();
        m_bIndexValid = GetFileAttributes(indexPath()) != INVALID_FILE_ATTRIBUTES;
        if (m_bIndexValid && !openIndexShared()) {
            Close();
            return FALSE;
        }
    }

    if (isNew || now != m_tData) {
        CStringArray names;
        StdLineReader reader(*this, 0, 0xFFFFFFFFu);
        if (reader.next(names) <= 0) {
            Close();
            reset();
            return FALSE;
        }
        m_names.Copy(names);
        m_nameMap.RemoveAll();
        for (int i = 0; i < m_names.GetSize(); ++i) {
            CString upper = m_names[i];
            upper.MakeUpper();
            m_nameMap.SetAt(upper, reinterpret_cast<void*>(intptr_t(i)));
        }
        m_tData = now;
        m_dwFirstRow = m_dwLineOffset;
        if (!isNew) discardIndex();
    }

    if (stdtab::isOpen(m_fileIndex)) readIndexHeader();
    if (!m_bIndexValid) {
        sizeAttributeArrays(FALSE);
        m_nRows = 0;
    }
    if (isNew || !m_bIndexValid) {
        resetKeyIndexes();
        m_keyIndexes.SetSize(m_names.GetSize());
    }
    return m_bOpen;
}

void CCatStd::Close()
{
    for (CFile* file : {&m_fileData, &m_fileIndex}) {
        if (!stdtab::isOpen(*file)) continue;
        try {
            file->Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
    m_bOpen = FALSE;
    m_bIndexValid = FALSE;
}

BOOL CCatStd::IsOpen() const { return GetRoot()->m_bOpen; }

WORD CCatStd::GetAttrCount() const { return WORD(GetRoot()->m_names.GetSize()); }

int CCatStd::GetAttributeNames(CStringArray& names) const
{
    names.Copy(GetRoot()->m_names);
    return names.GetSize();
}

int CCatStd::GetAttrIndex(LPCTSTR name) const
{
    CString upper = name ? name : "";
    upper.MakeUpper();
    void* column;
    if (!GetRoot()->m_nameMap.Lookup(upper, column)) return -1;
    return int(reinterpret_cast<intptr_t>(column));
}

BYTE CCatStd::GetAttrType(int column)
{
    CCatStd* root = GetRoot();
    if (column < 0 || column >= root->m_types.GetSize()) return STD_TYPE_UNKNOWN;
    if (root->m_types[column] == STD_TYPE_UNKNOWN) root->BuildIndex();
    return column < root->m_types.GetSize() ? root->m_types[column] : STD_TYPE_UNKNOWN;
}

void CCatStd::SetAttrFlags(int column, BYTE flags)
{
    CCatStd* root = GetRoot();
    if (column < 0 || column >= root->m_attrFlags.GetSize()) return;
    BYTE& own = root->m_attrFlags.ElementAt(column);
    const bool hasBlock = column < root->m_blockOffsets.GetSize() && root->m_blockOffsets[column] != 0;
    if ((flags & STD_ATTR_KEYED) && !(own & STD_ATTR_KEYED)) root->m_bIndexValid = FALSE;
    if (!(flags & STD_ATTR_KEYED) && hasBlock) own &= BYTE(~STD_ATTR_KEYED);
    own |= flags;
}

void CCatStd::GetFullPath(CString& path) const
{
    const CCatStd* root = GetRoot();
    path = root->m_strFolder + root->m_strFileName;
}

void CCatStd::leaveParent()
{
    if (m_pParent == nullptr) return;
    CPtrArray& siblings = m_pParent->m_children;
    if (m_nPlace >= 0 && m_nPlace < siblings.GetSize() && siblings[m_nPlace] == this) siblings[m_nPlace] = nullptr;
    int used = siblings.GetSize();
    while (used > 0 && siblings[used - 1] == nullptr) --used;
    siblings.SetSize(used);
    m_pParent = nullptr;
    m_nPlace = -1;
}

BOOL CCatStd::Attach(CCatStd* parent)
{
    if (parent == m_pParent) return TRUE;
    // A table never hangs below its own descendant.
    for (CCatStd* up = parent; up; up = up->m_pParent)
        if (up == this) return FALSE;
    Close();
    leaveParent();
    m_pParent = parent;
    if (parent == nullptr) return FALSE;
    CPtrArray& siblings = parent->m_children;
    int place = 0;
    while (place < siblings.GetSize() && siblings[place] != nullptr) ++place;
    siblings.SetAtGrow(place, this);
    m_nPlace = short(place);
    return parent->IsOpen();
}

// A child of a table that goes moves up to the grandparent, or, at the root, opens the
// table's file itself and keeps the flags, types and widths it had.
void CCatStd::handOverChildren()
{
    CString path;
    GetFullPath(path);
    for (int i = 0; i < m_children.GetSize(); ++i) {
        CCatStd* child = static_cast<CCatStd*>(m_children[i]);
        if (child == nullptr) continue;
        child->m_pParent = nullptr;
        child->m_nPlace = -1;
        if (m_pParent) {
            child->Attach(m_pParent);
            continue;
        }
        Close();
        if (path.IsEmpty() || !child->Open(path)) continue;
        if (child->m_names.GetSize() != m_names.GetSize()) continue;
        for (int a = 0; a < m_names.GetSize(); ++a) child->m_attrFlags[a] |= m_attrFlags[a];
        if (!child->m_bIndexValid) {
            child->m_types.Copy(m_types);
            child->m_widths.Copy(m_widths);
        }
    }
    m_children.RemoveAll();
}

void CCatStd::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << WORD(m_bOpen ? 1 : 0);
        if (m_bOpen) ar << m_strFolder << m_strFileName;
        else ar.WriteObject(m_pParent);
        return;
    }
    Close();
    BYTE version;
    WORD open;
    ar >> version >> open;
    if (open) {
        CString folder, name;
        ar >> folder >> name;
        Open(folder + name);
        return;
    }
    CObject* parent = ar.ReadObject(RUNTIME_CLASS(CCatStd));
    if (parent) Attach(static_cast<CCatStd*>(parent));
}
