// Object tags read ahead of the class library's own reading: a null object is 0, a known
// object its index below 0x7FFF (or 0x7FFF and 32 bits), classes carry 0x8000 (or
// 0x80000000 in the 32 bits).
#include "archive_references.h"

#include <vector>

#include "framework/project_file.h"

namespace {

constexpr WORD kTagGrand = 0x7FFF;
constexpr WORD kTagClasse = 0x8000;
constexpr DWORD kTagGrandeClasse = 0x80000000;

// The archive's loading state, which the class library keeps to itself.
struct ArchiveAccess : CArchive {
    using CArchive::fillBuffer;
    using CArchive::LoadEntry;
    using CArchive::m_loadArray;
    using CArchive::m_lpBufCur;
};

void refuse() { AfxThrowArchiveException(CArchiveException::badIndex); }

// The next tag without consuming it: whether it names a class (a new object) and its index.
bool peekTag(CArchive& ar, DWORD& index) {
    (ar.*(&ArchiveAccess::fillBuffer))(2);
    const BYTE* at = ar.*(&ArchiveAccess::m_lpBufCur);
    const WORD tag = WORD(at[0] | at[1] << 8);
    if (tag != kTagGrand) {
        index = tag & ~kTagClasse;
        return (tag & kTagClasse) != 0;
    }
    (ar.*(&ArchiveAccess::fillBuffer))(6);
    at = ar.*(&ArchiveAccess::m_lpBufCur);
    const DWORD big = DWORD(at[2]) | DWORD(at[3]) << 8 | DWORD(at[4]) << 16 | DWORD(at[5]) << 24;
    index = big & ~kTagGrandeClasse;
    return (big & kTagGrandeClasse) != 0;
}

}  // namespace

CObject* network::LirePartie(CArchive& ar, const CRuntimeClass* expected) {
    DWORD index = 0;
    if (!peekTag(ar, index) && index != 0) refuse();
    return framework::ReadOwnedObject(ar, expected);
}

CObject* network::LireReference(CArchive& ar, const std::unordered_set<const CObject*>& allowed) {
    DWORD index = 0;
    if (peekTag(ar, index)) refuse();
    WORD tag = 0;
    ar >> tag;
    if (tag == kTagGrand) {
        DWORD big = 0;
        ar >> big;
    }
    if (index == 0) return nullptr;
    const auto& loaded = ar.*(&ArchiveAccess::m_loadArray);
    if (index >= loaded.size() || loaded[index].kind != ArchiveAccess::LoadEntry::objectEntry) refuse();
    auto* object = static_cast<CObject*>(loaded[index].p);
    if (!allowed.count(object)) refuse();
    return object;
}
