// The column preview of the assistants and the preview texts (see assist_dialogs.h).
#include <windows.h>

#include <algorithm>

#include <fstream>
#include <iterator>

#include "assist_dialogs.h"

namespace xtra {

std::string previewText(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n' && (i == 0 || bytes[i - 1] != '\r')) text += '\r';
        text += c == 0 ? ' ' : c;
    }
    return text;
}

std::string previewLines(const CString& path, size_t room, WORD recordLength, int& longest)
{
    constexpr int maxLines = 100;
    longest = 0;
    std::ifstream in(win32HostPath(path), std::ios::binary);
    if (!in) return std::string();
    std::string preview;
    auto add = [&](std::string line) {
        if (room > 0 && line.size() > room - 1) line.resize(room - 1);
        for (char& c : line)
            if (c == 0) c = ' ';
        longest = std::max(longest, int(line.size()));
        preview += line + "\r\n";
    };
    int lines = 0;
    if (recordLength > 0) {
        std::string record(recordLength, '\0');
        while (lines < maxLines && in.read(record.data(), recordLength)) {
            add(record);
            ++lines;
        }
        return preview;
    }
    std::string line;
    while (lines < maxLines && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        add(line);
        ++lines;
    }
    return preview;
}

} // namespace xtra

BEGIN_MESSAGE_MAP(CColumnEdit, CEdit)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

void CColumnEdit::Init()
{
    HFONT font = HFONT(::GetStockObject(SYSTEM_FIXED_FONT));
    SendMessage(WM_SETFONT, WPARAM(font), TRUE);
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, font);
    INT width = 0;
    if (::GetCharWidth(dc, 'M', 'M', &width) && width > 0) m_nCharWidth = width;
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    ShowScrollBar(SB_BOTH, TRUE);
}

void CColumnEdit::AddSeparation(WORD position)
{
    if (position == 0) return;
    for (int i = 0; i < m_separations.GetSize(); ++i)
        if (m_separations[i] == position) return;
    m_separations.Add(position);
    if (m_hWnd != NULL) Invalidate();
}

BOOL CColumnEdit::RemoveSeparation(WORD position)
{
    for (int i = 0; i < m_separations.GetSize(); ++i)
        if (m_separations[i] == position) {
            m_separations.RemoveAt(i);
            if (m_hWnd != NULL) Invalidate();
            return TRUE;
        }
    return FALSE;
}

int CColumnEdit::GetColumnNumber() const
{
    int n = 1;
    for (int i = 0; i < m_separations.GetSize(); ++i)
        if (m_separations[i] <= m_nSelStart) ++n;
    return n;
}

int CColumnEdit::PositionAt(int x)
{
    const int scroll = m_hWnd != NULL ? GetScrollPos(SB_HORZ) : 0;
    return std::max(0, x + scroll) / std::max(1, m_nCharWidth);
}

void CColumnEdit::SelectColumnAt(int position)
{
    WORD start = 0, end = WORD(std::clamp(m_nLongest, 0, 0xFFFF));
    for (int i = 0; i < m_separations.GetSize(); ++i) {
        const WORD s = m_separations[i];
        if (s <= position && s > start) start = s;
        if (s > position && s < end) end = s;
    }
    if (start == m_nSelStart && end == m_nSelEnd) return;
    m_nSelStart = start;
    m_nSelEnd = end;
    if (m_hWnd != NULL) Invalidate();
}

void CColumnEdit::OnLButtonUp(UINT, CPoint point)
{
    Default();
    const int position = PositionAt(point.x);
    if (m_bEditSeparations && position <= m_nLongest) AddSeparation(WORD(position));
    if (m_bSelectColumns) SelectColumnAt(position);
}

void CColumnEdit::OnLButtonDblClk(UINT, CPoint point)
{
    Default();
    if (m_bEditSeparations) RemoveSeparation(WORD(std::min(PositionAt(point.x), 0xFFFF)));
}

// The edit draws its text; the separations and the selected column come over it.
void CColumnEdit::OnPaint()
{
    Default();
    CRect client;
    GetClientRect(&client);
    const int scroll = GetScrollPos(SB_HORZ);
    CDC* dc = GetDC();
    if (m_nSelEnd > m_nSelStart) {
        CRect column(m_nSelStart * m_nCharWidth - scroll, client.top, m_nSelEnd * m_nCharWidth - scroll, client.bottom);
        dc->InvertRect(&column);
    }
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* old = dc->SelectObject(&pen);
    for (int i = 0; i < m_separations.GetSize(); ++i) {
        const int x = m_separations[i] * m_nCharWidth - scroll;
        dc->MoveTo(x, client.top);
        dc->LineTo(x, client.bottom);
    }
    dc->SelectObject(old);
    ReleaseDC(dc);
}
