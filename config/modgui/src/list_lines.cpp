// A list box of lines (see list_lines.h).
#include "list_lines.h"

#include <algorithm>

namespace modgui {

namespace {
constexpr int kTextMargin = 4; // the list draws its lines 2 pixels in from either side
} // namespace

void ListLines::Show(CListBox& list, std::vector<std::string> lines)
{
    if (!list.GetSafeHwnd() || lines == m_shown) return;
    list.SetRedraw(FALSE);
    list.ResetContent();
    // A line wider than the list is reached through its horizontal scroll bar.
    CClientDC dc(&list);
    CFont* old = list.GetFont() ? dc.SelectObject(list.GetFont()) : nullptr;
    int widest = 0;
    for (const std::string& line : lines) {
        list.AddString(line.c_str());
        widest = std::max(widest, int(dc.GetTextExtent(line.c_str(), int(line.size())).cx));
    }
    if (old) dc.SelectObject(old);
    list.SendMessage(LB_SETHORIZONTALEXTENT, WPARAM(widest + kTextMargin));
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
