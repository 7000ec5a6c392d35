// From the references of a selection row to results: "refdef.txt" completes a reference by
// control circuit, "ptentree.txt" gives a product described by standard attributes its
// multi-brand entry point and attributes, and the result builder makes the results.
#pragma once

#include <afxwin.h>

#include <vector>

#include "qryset/requete.h"

class CConfigur;
class CResult;

namespace cnavi {

class CGestResult;

// "POINT_ENTREE" of the section (empty when missing).
void ReadEntryPoint(LPCSTR file, LPCSTR section, CString& entryPoint);

// The standard attributes of the section's "ATTRIBUT" key ("attribute:name:context:value"
// items separated by ";"): one entry per item (the first the catalogue gives for it, else a
// zeroed one) and the fourth field of the first item as `code`.
void ReadStdAttributes(LPCSTR file, LPCSTR section, std::vector<StdAttrEntry>& entries, CString& code);

// The entries of `value` for the standard attribute `attribute` of the catalogue "STD", in
// the catalogue context `context`; 0 when the catalogue does not know the attribute.
int QueryStdAttribute(std::vector<StdAttrEntry>& list, LPCSTR attribute, LPCSTR name, LPCSTR context, LPCSTR value);

// The first line after the line `sectionLine` (from the start when it is empty) that holds
// `key`; lines are read up to 1023 characters. 1 when found.
int FindRefDefLine(LPCSTR file, LPCSTR sectionLine, LPCSTR key, CString& line);

// A result of `quantity` for the reference: opened for editing with `edit` (null when the
// user cancels), else refreshed against the catalogue.
CResult* CreateResultFromReference(CWnd* dialog, CGestResult& builder, int quantity, const CString& reference,
                                   BOOL edit);
// A model result of the first base of the settings that holds the entry point, with the
// standard attributes; null when no base knows it.
CResult* CreateResultFromEntryPoint(CWnd* dialog, CGestResult& builder, CConfigur* settings, LPCSTR entryPoint,
                                    const std::vector<StdAttrEntry>& attributes, LPCSTR code, BOOL edit);

// One result per reference that is not "-" (results appended to `results`, owned by the
// caller), their labels, and the prefixes of the references completed by "refdef.txt".
void BuildAssistantResults(CWnd* dialog, CConfigur* settings, const CStringArray& quantities,
                           const CStringArray& references, CStringArray& labels, CStringArray& prefixes,
                           CObArray& results, LPCSTR ptentreePath, LPCSTR controlCircuit);

} // namespace cnavi
