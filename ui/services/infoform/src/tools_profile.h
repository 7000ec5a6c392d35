// The tools as the application profile's section "OUTILS" holds them.
#pragma once

#include <afxwin.h>

#include <vector>

namespace infoform {

struct ToolEntry {
    CString titre;
    CString nom;
    CString commande;
    CString arguments;
    UINT protege = 0;
};

// The application's profile file (the class library's profile of the running program).
LPCTSTR toolsProfile();
// The tools listed by "NBOUTILS" (at most maxTools of them; a missing key reads empty or 0).
std::vector<ToolEntry> readTools();
// Replaces the section with these tools in one write, so that a failure leaves the old
// section whole; FALSE when the profile refused it (a text holding a line break, say).
BOOL writeTools(const std::vector<ToolEntry>& tools);

// More tools than any menu shows are not read: the count in the profile is outside data.
const int maxTools = 1000;

} // namespace infoform
