// Objects read for an owner, and mentions read for a place that shares an object. The
// next tag of the archive is looked at before the archive reads anything: for an owner, a
// mention of an object read before (another owner's, or one the reading already let go)
// is refused without the object being touched, and so is a collection of objects, which
// owns none of the objects it would read (an object nobody deletes, or one that its owner
// frees while the collection still points at it); for a shared place, anything but a
// mention of an object whose reading has ended is refused.
#include "afx.h"
#include "afxcoll.h"
#include "mfc/owned_object.h"

namespace {

// The archive's object tags: a null object is 0, a known object its index below 0x7FFF
// (or 0x7FFF and 32 bits), a class 0x8000 with its index (0x80000000 in the 32 bits), a
// class seen for the first time 0xFFFF, its schema, the length of its name and the name.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
constexpr WORD kLongestClassName = 63;

// The archive's loading state, which the class library keeps to itself.
struct ArchiveAccess : CArchive {
    using CArchive::fillBuffer;
    using CArchive::LoadEntry;
    using CArchive::m_loadArray;
    using CArchive::m_lpBufCur;
};

const BYTE* lookAhead(CArchive& ar, UINT bytes) {
    (ar.*(&ArchiveAccess::fillBuffer))(bytes);
    return ar.*(&ArchiveAccess::m_lpBufCur);
}

WORD wordAt(const BYTE* at) { return WORD(at[0] | at[1] << 8); }

// What the archive holds next, read ahead without consuming anything.
struct NextTag {
    bool mention = false;                   // an object read before
    DWORD index = 0;                        // its index, for a mention
    const CRuntimeClass* newObject = nullptr;   // the class of a new object, when known
};

const CRuntimeClass* classAt(CArchive& ar, DWORD index) {
    const auto& loaded = ar.*(&ArchiveAccess::m_loadArray);
    if (index == 0 || index >= loaded.size() || loaded[index].kind != ArchiveAccess::LoadEntry::classEntry)
        return nullptr;   // the archive refuses it itself
    return static_cast<const CRuntimeClass*>(loaded[index].p);
}

NextTag peekNextTag(CArchive& ar) {
    NextTag next;
    const WORD tag = wordAt(lookAhead(ar, 2));
    if (tag == kNullTag) return next;
    if (tag == kNewClassTag) {
        const WORD length = wordAt(lookAhead(ar, 6) + 4);
        if (length > kLongestClassName) return next;   // the archive refuses the name itself
        const BYTE* at = lookAhead(ar, 6u + length);
        char name[kLongestClassName + 1] = {};
        for (WORD i = 0; i < length; ++i) name[i] = char(at[6 + i]);
        next.newObject = CRuntimeClass::FromName(name);
        return next;
    }
    DWORD index = tag & ~kClassTag;
    bool isClass = (tag & kClassTag) != 0;
    if (tag == kBigTag) {
        const BYTE* at = lookAhead(ar, 6);
        const DWORD big = DWORD(wordAt(at + 2)) | DWORD(wordAt(at + 4)) << 16;
        index = big & ~kBigClassTag;
        isClass = (big & kBigClassTag) != 0;
    }
    if (isClass) {
        next.newObject = classAt(ar, index);
    } else {
        next.mention = true;
        next.index = index;
    }
    return next;
}

bool derivesFromAny(const CRuntimeClass* kind, std::initializer_list<const CRuntimeClass*> bases) {
    for (const CRuntimeClass* base : bases)
        if (kind->IsDerivedFrom(base)) return true;
    return false;
}

} // namespace

CObject* mfc::ReadOwnedObject(CArchive& ar, const CRuntimeClass* expected,
                              std::initializer_list<const CRuntimeClass*> refused) {
    const NextTag next = peekNextTag(ar);
    if (next.mention) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    if (next.newObject && (derivesFromAny(next.newObject, {RUNTIME_CLASS(CObArray), RUNTIME_CLASS(CObList),
                                                           RUNTIME_CLASS(CMapStringToOb), RUNTIME_CLASS(CMapWordToOb)}) ||
                           derivesFromAny(next.newObject, refused)))
        AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    // The archive checks the class against the one expected before it makes the object.
    return ar.ReadObject(expected);
}

bool mfc::NextIsMention(CArchive& ar) { return peekNextTag(ar).mention; }

CObject* mfc::ReadSharedObject(CArchive& ar, const CRuntimeClass* expected) {
    if (wordAt(lookAhead(ar, 2)) == kNullTag) return ar.ReadObject(expected);
    const NextTag next = peekNextTag(ar);
    if (!next.mention) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    // An index past the table or naming a class is the archive's own refusal; an object
    // whose reading failed is gone.
    const auto& loaded = ar.*(&ArchiveAccess::m_loadArray);
    if (next.index < loaded.size() && (loaded[next.index].reading || loaded[next.index].p == NULL))
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    return ar.ReadObject(expected);
}
