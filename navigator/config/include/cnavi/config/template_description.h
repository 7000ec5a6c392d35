// The template description file of a model dialog (an ini file, read without windows): a
// title, the characteristics split into tabs, and the graphic characteristics. Values that
// are not numbers, and tabs whose range is empty or malformed, count as absent.
#pragma once

#include <afx.h>

#include <vector>

namespace cnavi {

// A tab: its title and the indexes of its first and last characteristic.
struct TemplateTab {
    CString title;
    int first = 0;
    int last = 0;
    int Width() const { return last - first + 1; }
};

struct TemplateDescription {
    CString title;                  // "General"/"Titre"; empty to keep the window's own
    std::vector<TemplateTab> tabs;  // "Onglets"
    bool hasGraphics = false;       // "Caracteristique graphique"/"CaractGraph" is there
    std::vector<WORD> graphicIds;   // its ";"-separated characteristic ids
};

// More tabs than a model can have characteristics are not read.
constexpr int kMaxTemplateTabs = 256;

// Reads the file; `caractCount` cuts each tab's last index to count - 1.
TemplateDescription ReadTemplateDescription(LPCSTR path, int caractCount);

// Tabs of 18 characteristics for a model without a template file; the last tab's end is the
// count itself, as the choice guide takes it.
std::vector<TemplateTab> DefaultTemplateTabs(int caractCount);

// The widest tab's characteristic count (0 without tabs).
int WidestTab(const std::vector<TemplateTab>& tabs);

// A name from catalogue data as a file of `folder`: empty when the name is empty or holds a
// folder part, a drive or "..", since such a name would leave the folder.
CString PlainFileInFolder(LPCSTR folder, LPCSTR name);

// A decimal number of at most `maxDigits` digits with blanks around it; false otherwise.
bool ReadNumber(const CString& text, int maxDigits, long& value);

} // namespace cnavi
