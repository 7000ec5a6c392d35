// Reading an object for an owner, or a mention of one for a place that shares it (layer
// helpers, not the class library's interface). Each object a load makes has exactly one
// owner, which deletes it; the archive's own ReadObject hands back an object read before
// as readily as a new one, and makes a collection that owns nothing it reads.
#pragma once

#include <initializer_list>

#include "mfc/archive.h"

namespace mfc {

// Reads an object the caller will own, of the class expected there (null allowed). The
// archive's next tag is looked at before anything is read: a mention of an object read
// before is refused (badIndex) without the object being touched; a new object of another
// class, of one of `refused`, or a collection of objects of the class library (CObArray,
// CObList, CMapStringToOb, CMapWordToOb: none owns what it holds) is refused (badClass)
// before it is made.
CObject* ReadOwnedObject(CArchive& ar, const CRuntimeClass* expected,
                         std::initializer_list<const CRuntimeClass*> refused = {});

// Whether the archive's next tag mentions an object read before (nothing is read).
bool NextIsMention(CArchive& ar);

// Reads a mention of an object this archive read whole before, of the class expected there
// (null allowed): an object that one place of the file owns and another refers to, which
// the caller shares and never deletes. A new object or a class is refused (badIndex) before
// anything is made, and so is a mention of an object whose own reading has not ended (its
// data is not all there yet, and its failure would delete it); an object of another class
// is refused (badClass).
CObject* ReadSharedObject(CArchive& ar, const CRuntimeClass* expected);

} // namespace mfc
