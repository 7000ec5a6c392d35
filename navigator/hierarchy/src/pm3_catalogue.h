// What the product-code tree asks of the brands' article catalogues, each question inside
// a catalogue task opened for it with the session's task name and options.
#pragma once

#include <afx.h>
#include <afxcoll.h>

class CConfigur;

namespace cnavi {

// Appends the references of the brand's family to `references` in catalogue order: each
// one asked with the last entry of the list (none while it is empty). Ends at the end of
// the family, at an error, or when the catalogue answers a reference already listed.
void ListFamilyReferences(CConfigur& settings, const CString& brand, const CString& catalogue, const CString& family,
                          CStringArray& references);
// The first brand (in list order) whose catalogue knows the reference, with its family
// code; -1 when none does.
int FindFamilyOfReference(CConfigur& settings, const CStringArray& brands, const CStringArray& catalogues,
                          const CString& reference, CString& family);

} // namespace cnavi
