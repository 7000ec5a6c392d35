// The "SysHeader32" class: its window procedure and the HDM_ messages (items by index,
// their display order, layout within a parent rectangle, hit tests, the image list).
#include "header.h"

#include <algorithm>
#include <cstring>

#include "control_classes.h"
#include "register_control.h"

namespace comctl {

HeaderState* headerState(HWND header) { return user32::controlState<HeaderState>(header); }

LRESULT notifyHeader(HWND header, UINT code, int index, int button, HDITEM* item) {
    NMHEADER record{};
    record.iItem = index;
    record.iButton = button;
    record.pitem = item;
    return notifyParent(header, code, &record.hdr);
}

namespace {

void applyFields(HeaderItem& item, const HDITEM& fields) {
    if (fields.mask & HDI_TEXT)
        item.text = !fields.pszText || fields.pszText == LPSTR_TEXTCALLBACK ? std::string() : std::string(fields.pszText);
    if (fields.mask & HDI_WIDTH) item.width = std::max(0, fields.cxy);
    if (fields.mask & HDI_FORMAT) item.format = fields.fmt;
    if (fields.mask & HDI_LPARAM) item.lParam = fields.lParam;
    if (fields.mask & HDI_IMAGE) item.image = fields.iImage;
    if (fields.mask & HDI_BITMAP) item.bitmap = fields.hbm;
}

void moveInOrder(HeaderState& s, int index, int position) {
    s.order.erase(std::find(s.order.begin(), s.order.end(), index));
    position = std::clamp(position, 0, int(s.order.size()));
    s.order.insert(s.order.begin() + position, index);
}

LRESULT insertHeaderItem(HWND header, HeaderState& s, int index, const HDITEM* fields) {
    if (!fields || index < 0) return -1;
    index = std::min(index, int(s.items.size()));
    HeaderItem item;
    applyFields(item, *fields);
    s.items.insert(s.items.begin() + index, item);
    for (int& i : s.order)
        if (i >= index) ++i;
    int position = (fields->mask & HDI_ORDER) ? fields->iOrder : int(s.order.size());
    s.order.push_back(index);
    moveInOrder(s, index, position);
    InvalidateRect(header, nullptr, TRUE);
    return index;
}

bool deleteHeaderItem(HWND header, HeaderState& s, int index) {
    if (index < 0 || index >= int(s.items.size())) return false;
    s.items.erase(s.items.begin() + index);
    s.order.erase(std::find(s.order.begin(), s.order.end(), index));
    for (int& i : s.order)
        if (i > index) --i;
    s.tracking = s.pressed = -1;
    InvalidateRect(header, nullptr, TRUE);
    return true;
}

bool getHeaderItem(HeaderState& s, int index, HDITEM* fields) {
    if (!fields || index < 0 || index >= int(s.items.size())) return false;
    HeaderItem& item = s.items[size_t(index)];
    if ((fields->mask & HDI_TEXT) && fields->pszText && fields->pszText != LPSTR_TEXTCALLBACK && fields->cchTextMax > 0) {
        size_t n = std::min(item.text.size(), size_t(fields->cchTextMax - 1));
        memcpy(fields->pszText, item.text.data(), n);
        fields->pszText[n] = '\0';
    }
    if (fields->mask & HDI_WIDTH) fields->cxy = item.width;
    if (fields->mask & HDI_FORMAT) fields->fmt = item.format;
    if (fields->mask & HDI_LPARAM) fields->lParam = item.lParam;
    if (fields->mask & HDI_IMAGE) fields->iImage = item.image;
    if (fields->mask & HDI_BITMAP) fields->hbm = item.bitmap;
    if (fields->mask & HDI_ORDER)
        fields->iOrder = int(std::find(s.order.begin(), s.order.end(), index) - s.order.begin());
    return true;
}

LRESULT layout(HWND header, HeaderState& s, HDLAYOUT* layout) {
    if (!layout || !layout->prc || !layout->pwpos) return FALSE;
    RECT& area = *layout->prc;
    int height = (GetWindowLong(header, GWL_STYLE) & HDS_HIDDEN) ? 0 : s.height;
    *layout->pwpos = WINDOWPOS{};
    layout->pwpos->x = area.left;
    layout->pwpos->y = area.top;
    layout->pwpos->cx = area.right - area.left;
    layout->pwpos->cy = height;
    layout->pwpos->flags = SWP_NOZORDER | SWP_NOACTIVATE;
    area.top += height;
    return TRUE;
}

LRESULT headerMessage(HWND header, HeaderState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    int index = int(wParam);
    switch (message) {
    case HDM_GETITEMCOUNT: return LRESULT(s.items.size());
    case HDM_INSERTITEM: return insertHeaderItem(header, s, index, reinterpret_cast<const HDITEM*>(lParam));
    case HDM_DELETEITEM: return deleteHeaderItem(header, s, index);
    case HDM_GETITEM: return getHeaderItem(s, index, reinterpret_cast<HDITEM*>(lParam));
    case HDM_SETITEM: {
        auto* fields = reinterpret_cast<const HDITEM*>(lParam);
        return fields && setHeaderItem(header, s, index, *fields, true);
    }
    case HDM_LAYOUT: return layout(header, s, reinterpret_cast<HDLAYOUT*>(lParam));
    case HDM_HITTEST: {
        auto* info = reinterpret_cast<HDHITTESTINFO*>(lParam);
        if (!info) return -1;
        info->iItem = headerHitTest(header, s, info->pt, info->flags);
        return info->iItem;
    }
    case HDM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || index < 0 || index >= int(s.items.size())) return FALSE;
        *rect = headerItemRect(header, s, index);
        return TRUE;
    }
    case HDM_SETIMAGELIST: {
        HIMAGELIST old = s.images;
        s.images = reinterpret_cast<HIMAGELIST>(lParam);
        InvalidateRect(header, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case HDM_GETIMAGELIST: return reinterpret_cast<LRESULT>(s.images);
    case HDM_ORDERTOINDEX: return index >= 0 && index < int(s.order.size()) ? s.order[size_t(index)] : index;
    case HDM_GETORDERARRAY: {
        auto* out = reinterpret_cast<int*>(lParam);
        if (!out || index != int(s.order.size())) return FALSE;
        std::copy(s.order.begin(), s.order.end(), out);
        return TRUE;
    }
    case HDM_SETORDERARRAY: {
        auto* in = reinterpret_cast<const int*>(lParam);
        if (!in || index != int(s.order.size())) return FALSE;
        std::vector<int> order(in, in + index), sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < index; ++i)
            if (sorted[size_t(i)] != i) return FALSE; // not a permutation of the items
        s.order = order;
        InvalidateRect(header, nullptr, TRUE);
        return TRUE;
    }
    }
    return 0;
}

LRESULT CALLBACK headerProc(HWND header, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) user32::attachControlState(header, new HeaderState);
    HeaderState* sp = headerState(header);
    if (!sp) return DefWindowProc(header, message, wParam, lParam);
    HeaderState& s = *sp;
    LRESULT result = 0;
    if (user32::handleFontMessage(header, s, message, wParam, lParam, result)) {
        if (message == WM_SETFONT) updateHeaderHeight(header, s);
        return result;
    }
    if (message >= HDM_FIRST && message < HDM_FIRST + 0x100) return headerMessage(header, s, message, wParam, lParam);
    switch (message) {
    case WM_CREATE: updateHeaderHeight(header, s); return 0;
    case WM_NCDESTROY: user32::dropControlState(header); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        paintMessage(header, wParam, [&](HDC dc) { paintHeader(header, s, dc); });
        return 0;
    }
    if (headerInput(header, s, message, wParam, lParam, result)) return result;
    return DefWindowProc(header, message, wParam, lParam);
}

bool registerHeader() { return registerControlClass(WC_HEADER, headerProc); }

const ControlClass headerClass(registerHeader);

} // namespace

bool setHeaderItem(HWND header, HeaderState& s, int index, const HDITEM& fields, bool notify) {
    if (index < 0 || index >= int(s.items.size())) return false;
    HDITEM copy = fields;
    if (notify && notifyHeader(header, HDN_ITEMCHANGING, index, 0, &copy)) return false;
    if (index >= int(s.items.size())) return false; // the parent removed it meanwhile
    applyFields(s.items[size_t(index)], fields);
    if ((fields.mask & HDI_ORDER) && fields.iOrder >= 0) moveInOrder(s, index, fields.iOrder);
    InvalidateRect(header, nullptr, TRUE);
    if (notify) notifyHeader(header, HDN_ITEMCHANGED, index, 0, &copy);
    return true;
}

} // namespace comctl
