// The tree view's view: the rows of expanded items, where each part of a row lies (the
// indent with its lines and button, the state image, the image, the label), hit tests,
// scrolling by rows and pixels, and painting with the NM_CUSTOMDRAW stages.
#include "treeview.h"
#include "item_views_shared.h"

#include <algorithm>

namespace comctl {
namespace {

// A DC of the tree with its font selected, for measuring labels.
class Measure {
public:
    Measure(HWND tree, const TreeViewState& s) : tree_(tree), dc_(GetDC(tree)) {
        old_ = SelectObject(dc_, controlFont(s.font));
    }
    ~Measure() {
        SelectObject(dc_, old_);
        ReleaseDC(tree_, dc_);
    }
    int width(const std::string& text) {
        SIZE size{};
        GetTextExtentPoint32(dc_, text.c_str(), int(text.size()), &size);
        return size.cx;
    }
private:
    HWND tree_;
    HDC dc_;
    HGDIOBJ old_;
};

// Where the parts of a row lie, in client coordinates.
struct RowLayout {
    bool hasColumn = false; // the indent column with lines and the button
    int columnLeft = 0;     // of that column
    int stateLeft = 0, stateRight = 0;
    int imageLeft = 0, imageRight = 0;
    int textLeft = 0, textRight = 0;
};

bool rootColumn(HWND tree) {
    LONG style = treeStyle(tree);
    return (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS));
}

int stateImageOf(const TreeItem& item) { return int((item.state & TVIS_STATEIMAGEMASK) >> 12); }

RowLayout layoutRow(HWND tree, TreeViewState& s, TreeItem& item, int textWidth) {
    RowLayout r;
    int columns = item.level + (rootColumn(tree) ? 1 : 0);
    int x = columns * s.indent - s.scrollX;
    r.hasColumn = columns > item.level || item.level > 0;
    r.columnLeft = x - s.indent;
    r.stateLeft = r.stateRight = x;
    if (s.stateImages && stateImageOf(item) > 0) r.stateRight = x += imageSize(s.stateImages).cx;
    r.imageLeft = r.imageRight = x;
    if (s.normalImages) r.imageRight = x += imageSize(s.normalImages).cx;
    r.textLeft = x;
    r.textRight = x + textWidth + 4;
    return r;
}

COLORREF orDefault(COLORREF colour, int system) { return colour == CLR_NONE ? GetSysColor(system) : colour; }

} // namespace

const std::vector<TreeItem*>& treeRows(TreeViewState& s) {
    if (!s.rowsStale) return s.rows;
    s.rows.clear();
    s.rows.reserve(s.items.size());
    // Depth first over the expanded items, without recursion.
    TreeItem* item = s.root.first;
    while (item) {
        s.rows.push_back(item);
        if ((item->state & TVIS_EXPANDED) && item->first) {
            item = item->first;
            continue;
        }
        while (item && !item->next) item = item->parent == &s.root ? nullptr : item->parent;
        if (item) item = item->next;
    }
    s.rowsStale = false;
    return s.rows;
}

int rowOf(TreeViewState& s, const TreeItem* item) {
    const std::vector<TreeItem*>& rows = treeRows(s);
    auto found = std::find(rows.begin(), rows.end(), item);
    return found == rows.end() ? -1 : int(found - rows.begin());
}

void updateMetrics(HWND tree, TreeViewState& s) {
    if (s.fixedHeight) return;
    int height = controlFontHeight(tree, s.font) + 3;
    if (s.normalImages) height = std::max<int>(height, imageSize(s.normalImages).cy);
    if (s.stateImages) height = std::max<int>(height, imageSize(s.stateImages).cy);
    if (!(treeStyle(tree) & TVS_NONEVENHEIGHT)) height += height & 1;
    s.itemHeight = height;
}

int visibleRowCount(HWND tree, const TreeViewState& s) {
    RECT client;
    GetClientRect(tree, &client);
    return std::max(0, int(client.bottom) / std::max(1, s.itemHeight));
}

bool itemRect(HWND tree, TreeViewState& s, TreeItem* item, bool textOnly, RECT& rect) {
    syncScrollBars(tree, s);
    int row = rowOf(s, item);
    if (row < 0) return false;
    int y = (row - s.top) * s.itemHeight;
    if (textOnly) {
        Measure m(tree, s);
        RowLayout r = layoutRow(tree, s, *item, m.width(itemText(tree, *item)));
        rect = RECT{r.textLeft, y, r.textRight, y + s.itemHeight};
    } else {
        RECT client;
        GetClientRect(tree, &client);
        rect = RECT{0, y, client.right, y + s.itemHeight};
    }
    return true;
}

TreeItem* hitTest(HWND tree, TreeViewState& s, POINT p, UINT& flags) {
    syncScrollBars(tree, s);
    flags = outsideFlags(tree, p, {TVHT_TOLEFT, TVHT_TORIGHT, TVHT_ABOVE, TVHT_BELOW});
    if (flags) return nullptr;
    const std::vector<TreeItem*>& rows = treeRows(s);
    int row = s.top + p.y / std::max(1, s.itemHeight);
    if (row >= int(rows.size())) {
        flags = TVHT_NOWHERE;
        return nullptr;
    }
    TreeItem* item = rows[size_t(row)];
    Measure m(tree, s);
    RowLayout r = layoutRow(tree, s, *item, m.width(itemText(tree, *item)));
    bool button = (treeStyle(tree) & TVS_HASBUTTONS) && hasChildren(*item) && r.hasColumn;
    if (p.x < r.stateLeft) flags = button && p.x >= r.columnLeft ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    else if (p.x < r.stateRight) flags = TVHT_ONITEMSTATEICON;
    else if (p.x < r.imageRight) flags = TVHT_ONITEMICON;
    else if (p.x < r.textRight) flags = TVHT_ONITEMLABEL;
    else flags = TVHT_ONITEMRIGHT;
    return item;
}

void syncScrollBars(HWND tree, TreeViewState& s) {
    if (s.barsStale) updateScrollBars(tree, s);
}

void updateScrollBars(HWND tree, TreeViewState& s) {
    if (!s.redraw || s.updatingBars) return;
    s.barsStale = false;
    if (treeStyle(tree) & TVS_NOSCROLL) return;
    s.updatingBars = true;
    const std::vector<TreeItem*>& rows = treeRows(s);
    {
        Measure m(tree, s);
        int width = 0;
        for (TreeItem* item : rows) width = std::max(width, layoutRow(tree, s, *item, m.width(itemText(tree, *item))).textRight);
        s.contentWidth = width + s.scrollX;
    }
    // Twice: a bar that appears narrows the client area, which may call for the other.
    for (int pass = 0; pass < 2; ++pass) {
        RECT client;
        GetClientRect(tree, &client);
        int visible = std::max(1, int(client.bottom) / std::max(1, s.itemHeight));
        s.top = std::clamp(s.top, 0, std::max(0, int(rows.size()) - visible));
        s.scrollX = std::clamp(s.scrollX, 0, std::max(0, s.contentWidth - int(client.right)));
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, int(rows.size()) - 1), UINT(visible),
                        s.top, 0};
        SetScrollInfo(tree, SB_VERT, &info, TRUE);
        SCROLLINFO across{sizeof across, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, s.contentWidth - 1),
                          UINT(std::max<LONG>(1, client.right)), s.scrollX, 0};
        SetScrollInfo(tree, SB_HORZ, &across, TRUE);
    }
    s.updatingBars = false;
}

void scrollToRow(HWND tree, TreeViewState& s, int top) {
    int before = s.top;
    s.top = std::max(0, top);
    updateScrollBars(tree, s);
    if (s.top != before) InvalidateRect(tree, nullptr, TRUE);
}

bool ensureVisible(HWND tree, TreeViewState& s, TreeItem* item) {
    bool expanded = false;
    std::vector<TreeItem*> closed;
    for (TreeItem* up = item->parent; up && up != &s.root; up = up->parent)
        if (!(up->state & TVIS_EXPANDED)) closed.push_back(up);
    for (auto it = closed.rbegin(); it != closed.rend(); ++it) expanded |= expandItem(tree, s, *it, TVE_EXPAND, true);
    syncScrollBars(tree, s);
    int row = rowOf(s, item);
    if (row < 0) return false;
    int visible = std::max(1, visibleRowCount(tree, s));
    int before = s.top;
    if (row < s.top) scrollToRow(tree, s, row);
    else if (row >= s.top + visible) scrollToRow(tree, s, row - visible + 1);
    return s.top != before && !expanded;
}

void invalidateItem(HWND tree, TreeViewState& s, TreeItem* item) {
    // Once the shape changed the whole tree is invalid already, and placing the item would
    // lay out every row again: a fill that sets each new item would grow with its square.
    if (!s.redraw || s.barsStale) return;
    RECT r;
    if (itemRect(tree, s, item, false, r)) InvalidateRect(tree, &r, TRUE);
}

// The insert mark sits on the line between two rows, reaching this far into each.
constexpr int kInsertMarkReach = 2;

void invalidateInsertMark(HWND tree, TreeViewState& s) {
    if (!s.insertMark || !s.redraw || s.barsStale) return;
    RECT r;
    if (!itemRect(tree, s, s.insertMark, false, r)) return;
    InflateRect(&r, 0, kInsertMarkReach);
    InvalidateRect(tree, &r, TRUE);
}

void shapeChanged(HWND tree, TreeViewState& s) {
    s.rowsStale = true;
    s.barsStale = true;
    if (s.redraw) InvalidateRect(tree, nullptr, TRUE);
}

namespace {

// Windows 95 tree lines: every other pixel, on even coordinates so that lines meet.
void dottedLine(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
    if (x0 == x1)
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
            if (((x0 + y) & 1) == 0) SetPixel(dc, x0, y, colour);
        }
    else
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
            if (((x + y0) & 1) == 0) SetPixel(dc, x, y0, colour);
}

void drawExpandButton(HDC dc, int cx, int cy, bool expanded) {
    RECT box{cx - 4, cy - 4, cx + 5, cy + 5};
    FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
    RECT minus{cx - 2, cy, cx + 3, cy + 1};
    FillRect(dc, &minus, GetSysColorBrush(COLOR_WINDOWTEXT));
    if (!expanded) {
        RECT plus{cx, cy - 2, cx + 1, cy + 3};
        FillRect(dc, &plus, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
}

struct PaintContext {
    HWND tree;
    TreeViewState& s;
    HDC dc;
    LONG style;
    bool focused;
    COLORREF background, text, lines;
};

void drawLines(PaintContext& c, TreeItem& item, const RowLayout& r, int y) {
    int h = c.s.itemHeight;
    int mid = y + h / 2;
    int cx = r.columnLeft + c.s.indent / 2;
    if (c.style & TVS_HASLINES) {
        int top = item.prev || item.parent != &c.s.root ? y : mid;
        dottedLine(c.dc, cx, top, cx, item.next ? y + h - 1 : mid, c.lines);
        dottedLine(c.dc, cx, mid, r.stateLeft - 1, mid, c.lines);
        // The ancestors' lines run on past this row to their next siblings.
        int x = cx;
        for (TreeItem* up = item.parent; up && up != &c.s.root; up = up->parent) {
            x -= c.s.indent;
            if (up->next && (up->level > 0 || rootColumn(c.tree))) dottedLine(c.dc, x, y, x, y + h - 1, c.lines);
        }
    }
    if ((c.style & TVS_HASBUTTONS) && hasChildren(item))
        drawExpandButton(c.dc, cx, mid, (item.state & TVIS_EXPANDED) != 0);
}

// Draws one row with the colours custom draw settled on.
void drawRow(PaintContext& c, TreeItem& item, int y, COLORREF textColour, COLORREF textBack, int textWidth,
             const std::string& text) {
    RowLayout r = layoutRow(c.tree, c.s, item, textWidth);
    int h = c.s.itemHeight;
    if (r.hasColumn) drawLines(c, item, r, y);
    if (c.s.stateImages && stateImageOf(item) > 0)
        ImageList_Draw(c.s.stateImages, stateImageOf(item), c.dc, r.stateLeft,
                       y + (h - imageSize(c.s.stateImages).cy) / 2, ILD_TRANSPARENT);
    if (c.s.normalImages) {
        bool selected = (item.state & TVIS_SELECTED) != 0;
        int image = itemImage(c.tree, item, selected);
        UINT overlay = item.state & TVIS_OVERLAYMASK;
        UINT style = ILD_TRANSPARENT | overlay | ((item.state & TVIS_CUT) ? ILD_BLEND50 : 0);
        if (image >= 0)
            ImageList_Draw(c.s.normalImages, image, c.dc, r.imageLeft, y + (h - imageSize(c.s.normalImages).cy) / 2, style);
    }
    RECT label{r.textLeft, y, r.textRight, y + h};
    if (textBack != c.background) {
        HBRUSH brush = CreateSolidBrush(textBack);
        FillRect(c.dc, &label, brush);
        DeleteObject(brush);
    }
    TEXTMETRIC tm{};
    GetTextMetrics(c.dc, &tm);
    SetTextColor(c.dc, textColour);
    SetBkMode(c.dc, TRANSPARENT);
    TextOut(c.dc, r.textLeft + 2, y + (h - tm.tmHeight) / 2, text.c_str(), int(text.size()));
    if (&item == c.s.caret && c.focused) DrawFocusRect(c.dc, &label);
    if (&item == c.s.insertMark) {
        // On the line between this row and the one before or after it, as far into each.
        int markY = c.s.insertAfter ? y + h : y;
        RECT mark{r.imageLeft, markY - 1, r.textRight, markY + 1};
        HBRUSH brush = CreateSolidBrush(c.s.insertMarkColour);
        FillRect(c.dc, &mark, brush);
        RECT ends[2] = {{mark.left, markY - kInsertMarkReach, mark.left + 1, markY + kInsertMarkReach},
                        {mark.right - 1, markY - kInsertMarkReach, mark.right, markY + kInsertMarkReach}};
        for (RECT& e : ends) FillRect(c.dc, &e, brush);
        DeleteObject(brush);
    }
}

HFONT boldFontOf(HFONT font) {
    LOGFONT lf{};
    GetObject(font, sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    return CreateFontIndirect(&lf);
}

} // namespace

void paintTree(HWND tree, TreeViewState& s, HDC dc) {
    RECT client;
    GetClientRect(tree, &client);
    bool enabled = IsWindowEnabled(tree);
    PaintContext c{tree, s, dc, treeStyle(tree), GetFocus() == tree, orDefault(s.background, COLOR_WINDOW),
                   enabled ? orDefault(s.textColour, COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT),
                   s.lineColour == CLR_DEFAULT || s.lineColour == CLR_NONE ? GetSysColor(COLOR_BTNSHADOW) : s.lineColour};
    HBRUSH background = CreateSolidBrush(c.background);
    FillRect(dc, &client, background);
    DeleteObject(background);
    HFONT font = controlFont(s.font);
    HGDIOBJ oldFont = SelectObject(dc, font);
    HFONT bold = nullptr;
    NMTVCUSTOMDRAW cd{};
    cd.nmcd.hdc = dc;
    cd.nmcd.rc = client;
    LRESULT paintAnswer = customDraw(tree, &cd.nmcd, CDDS_PREPAINT);
    if (!(paintAnswer & CDRF_SKIPDEFAULT)) {
        const std::vector<TreeItem*>& rows = treeRows(s);
        for (int row = s.top; row < int(rows.size()); ++row) {
            int y = (row - s.top) * s.itemHeight;
            if (y >= client.bottom) break;
            TreeItem& item = *rows[size_t(row)];
            // A drop target hides the caret's highlight while it lasts; unfocused trees show
            // their selection only with TVS_SHOWSELALWAYS, in the face colour.
            bool drop = (item.state & TVIS_DROPHILITED) != 0;
            bool selected = (item.state & TVIS_SELECTED) && !(&item == s.caret && s.dropTarget);
            bool strong = drop || (selected && c.focused);
            bool weak = !strong && selected && (c.style & TVS_SHOWSELALWAYS);
            cd.clrText = strong ? GetSysColor(COLOR_HIGHLIGHTTEXT) : c.text;
            cd.clrTextBk = strong ? GetSysColor(COLOR_HIGHLIGHT) : weak ? GetSysColor(COLOR_BTNFACE) : c.background;
            HGDIOBJ rowFont = nullptr;
            if (item.state & TVIS_BOLD) {
                if (!bold) bold = boldFontOf(font);
                rowFont = SelectObject(dc, bold);
            }
            LRESULT itemAnswer = CDRF_DODEFAULT;
            // A handler answering CDRF_NEWFONT selected a font for this item only.
            HGDIOBJ itemFont = GetCurrentObject(dc, OBJ_FONT);
            if (paintAnswer & CDRF_NOTIFYITEMDRAW) {
                cd.nmcd.dwItemSpec = DWORD_PTR(item.id);
                cd.nmcd.uItemState = ((item.state & TVIS_SELECTED) ? CDIS_SELECTED : 0) |
                                     (&item == s.caret && c.focused ? CDIS_FOCUS : 0) | (enabled ? 0 : CDIS_DISABLED);
                cd.nmcd.lItemlParam = item.lParam;
                cd.nmcd.rc = RECT{0, y, client.right, y + s.itemHeight};
                cd.iLevel = item.level;
                itemAnswer = customDraw(tree, &cd.nmcd, CDDS_ITEMPREPAINT);
            }
            if (!(itemAnswer & CDRF_SKIPDEFAULT)) {
                std::string text = itemText(tree, item);
                SIZE size{};
                GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &size);
                drawRow(c, item, y, cd.clrText, cd.clrTextBk, size.cx, text);
            }
            if (itemAnswer & CDRF_NOTIFYPOSTPAINT) {
                cd.nmcd.rc = RECT{0, y, client.right, y + s.itemHeight};
                customDraw(tree, &cd.nmcd, CDDS_ITEMPOSTPAINT);
            }
            if (GetCurrentObject(dc, OBJ_FONT) != itemFont) SelectObject(dc, itemFont);
            if (rowFont) SelectObject(dc, rowFont);
        }
        if (paintAnswer & CDRF_NOTIFYPOSTPAINT) {
            cd.nmcd.rc = client;
            customDraw(tree, &cd.nmcd, CDDS_POSTPAINT);
        }
    }
    SelectObject(dc, oldFont);
    if (bold) DeleteObject(bold);
}

} // namespace comctl
