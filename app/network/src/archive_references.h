// Reading the AS-i part of the project file without trusting its object tags: an owned
// part must be made where it is read (a mention of an earlier object is refused before it
// is touched: it may be one the reading already let go), and the group map may only name
// groups the store brought.
#pragma once

#include <afx.h>

#include <unordered_set>

namespace network {
// An object of the expected class made by this read, or null; anything else fails with the
// archive's bad-index (an earlier object) or bad-class (another class) error.
CObject* LirePartie(CArchive& ar, const CRuntimeClass* expected);
// A mention of an object read before that is one of `allowed`, or null; a new object, a
// class or any other object fails with the archive's bad-index error, nothing touched.
CObject* LireReference(CArchive& ar, const std::unordered_set<const CObject*>& allowed);
}  // namespace network
