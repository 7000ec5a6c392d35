// A list box of lines (see list_lines.h).
#include "list_lines.h"

namespace modgui {

void ListLines::Show(CListBox& list, std::vector<std::string> lines)
{
    if (!list.GetSafeHwnd() || lines == m_shown) return;
    list.SetRedraw(FALSE);
    list.ResetContent();
    for (const std::string& line : lines) list.AddString(line.c_str());
    list.SetRedraw(TRUE);
    list.Invalidate();
    m_shown = std::move(lines);
}

std::vector<std::string> referenceLines(DWORD session)
{
    std::vector<std::string> lines;
    for (const RefView& r : readReferences(session))
        lines.push_back(r.reference + (r.designation.empty() ? "" : "  " + r.designation));
    return lines;
}

} // namespace modgui
