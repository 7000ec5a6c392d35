// Values: the typed datum of every cell, header, corner button and the status bar, kept
// as one container object each, with the item data a client attaches to it.
#include "tbx_internal.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>

namespace tbx {

bool isAcceptedType(int type) {
    switch (type) {
    case TBFT_TEXT: case TBFT_DOUBLE: case TBFT_FLOAT: case TBFT_LONG: case TBFT_SHORT: case TBFT_CHAR:
    case TBFT_DATE: case TBFT_BITMAP: case TBFT_OWNERDRAW:
        return true;
    default:
        return false;
    }
}

namespace {

// Bytes of a value's data by type (a text keeps its length in the data field).
size_t dataWidth(int type) {
    switch (type) {
    case TBFT_DOUBLE: case TBFT_DATE: return 8;
    case TBFT_FLOAT: case TBFT_LONG: case TBFT_BITMAP: return 4;
    case TBFT_SHORT: return 2;
    case TBFT_CHAR: return 1;
    default: return 0;
    }
}

template <class T> T read(const uint8_t* data) {
    T v;
    memcpy(&v, data, sizeof v);
    return v;
}

bool readHeader(HCTN container, HCTNOBJECT item, ValueHeader* header) {
    const std::vector<uint8_t>* data = containerObject(container, item);
    if (!data || data->size() < sizeof(ValueHeader)) return false;
    memcpy(header, data->data(), sizeof *header);
    return true;
}

bool holdsValue(Table* t, HCTNOBJECT item) {
    ValueHeader h;
    return item && readHeader(t->container, item, &h) && h.type != 0;
}

// x86 conversion of a double to a 32-bit integer: truncated toward zero, and the
// "integer indefinite" value for what does not fit.
int32_t truncated(double v) {
    if (!(v > double(INT32_MIN) - 1 && v < double(INT32_MAX) + 1)) return INT32_MIN;
    return int32_t(v);
}

float narrowed(double v) {
    if (std::isnan(v)) return float(v);
    if (v > FLT_MAX) return HUGE_VALF;
    if (v < -FLT_MAX) return -HUGE_VALF;
    return float(v);
}

// Copies at most `size` characters into a zero-filled buffer (terminated only when shorter).
void cutToBuffer(const std::string& text, void* buffer, int size) {
    memcpy(buffer, text.data(), std::min(text.size(), size_t(size)));
}

void invalidatePlace(Table* t, int row, int col, BOOL redraw) {
    if (!t->hwnd) return;
    RECT r{};
    if (row == -1 && col == -1) return;
    if (row == -1 && col >= 0) r = t->rcColHeaders;
    else if (col == -1 && row >= 0) r = t->rcRowHeaders;
    else if (row == -2 && col >= 0 && col < 4) r = col == 0 ? t->rcButton1 : col == 1 ? t->rcButton2 : col == 2 ? t->rcButton3 : t->rcButton4;
    else if (row == -3) r = t->rcStatus;
    else if (!cellRect(t, row, col, &r)) return;
    invalidate(t, &r, redraw);
}

LONG setValue(HTBF table, int row, int col, int type, const void* data, bool withItemData, LONG itemData,
              BOOL redraw) {
    Table* t = findTable(table);
    if (!t) return 0;
    HCTNOBJECT* slot = valueSlot(t, row, col);
    if (!slot) return 0;
    if (!isAcceptedType(type)) return holdsValue(t, *slot);
    *slot = putValue(t->container, *slot, type, data, withItemData, itemData);
    invalidatePlace(t, row, col, redraw);
    return holdsValue(t, *slot);
}

LONG resetValue(HTBF table, int row, int col, BOOL redraw) {
    Table* t = findTable(table);
    if (!t) return 0;
    HCTNOBJECT* slot = valueSlot(t, row, col);
    if (!slot) return 0;
    ValueHeader h;
    if (*slot && readHeader(t->container, *slot, &h)) {
        if (h.itemData != 0 && row != -2) {
            ValueHeader bare;
            bare.itemData = h.itemData;
            *slot = containerPutObject(t->container, &bare, sizeof bare, *slot);
        } else {
            ContainerRemove(t->container, *slot);
            *slot = nullptr;
        }
    }
    invalidatePlace(t, row, col, redraw);
    return *slot == nullptr;
}

// Fills the caller's buffer with the value's data; the buffer is zero-filled first.
void valueData(const LoadedValue& v, void* buffer, int size) {
    if (size <= 0) return;
    memset(buffer, 0, size_t(size));
    if (!v.present) return;
    if (v.header.type == TBFT_TEXT) {
        memcpy(buffer, v.text.data(), std::min(v.text.size(), size_t(size - 1)));
        return;
    }
    const size_t width = dataWidth(v.header.type);
    if (width && size_t(size) >= width) memcpy(buffer, v.header.data, width);
}

LONG getValue(HTBF table, int row, int col, void* buffer, int size) {
    Table* t = findTable(table);
    if (!t || !valueSlot(t, row, col) || !buffer) return 0;
    LoadedValue v;
    loadValue(t, row, col, &v);
    valueData(v, buffer, size);
    return 1;
}

LONG setItemData(HTBF table, int row, int col, LONG itemData) {
    Table* t = findTable(table);
    if (!t) return 0;
    if (row == -2 || row == -3) return 0;
    HCTNOBJECT* slot = valueSlot(t, row, col);
    if (!slot) return 0;
    ValueHeader h;
    std::vector<uint8_t> bytes;
    if (const std::vector<uint8_t>* data = containerObject(t->container, *slot); data && data->size() >= sizeof h)
        bytes = *data;
    else
        bytes.assign(sizeof h, 0);
    memcpy(&h, bytes.data(), sizeof h);
    h.itemData = itemData;
    memcpy(bytes.data(), &h, sizeof h);
    *slot = containerPutObject(t->container, bytes.data(), LONG(bytes.size()), *slot);
    return *slot != nullptr;
}

LONG getItemData(HTBF table, int row, int col) {
    Table* t = findTable(table);
    if (!t) return 0;
    HCTNOBJECT* slot = valueSlot(t, row, col);
    ValueHeader h;
    return slot && *slot && readHeader(t->container, *slot, &h) ? h.itemData : 0;
}

LONG valueType(HTBF table, int row, int col) {
    Table* t = findTable(table);
    LoadedValue v;
    return t && loadValue(t, row, col, &v) ? v.header.type : 0;
}

LONG valueLength(HTBF table, int row, int col) {
    Table* t = findTable(table);
    LoadedValue v;
    if (!t || !loadValue(t, row, col, &v)) return 0;
    return v.header.type == TBFT_TEXT ? LONG(v.text.size()) : LONG(dataWidth(v.header.type));
}

} // namespace

double LoadedValue::number() const {
    switch (header.type) {
    case TBFT_DOUBLE: return read<double>(header.data);
    case TBFT_FLOAT: return read<float>(header.data);
    case TBFT_LONG: return read<int32_t>(header.data);
    case TBFT_SHORT: return read<int16_t>(header.data);
    case TBFT_CHAR: return read<int8_t>(header.data);
    default: return 0;
    }
}

HCTNOBJECT* valueSlot(Table* t, int row, int col) {
    if (t->isCell(row, col)) return &t->cell(row, col).value;
    if (row == -1 && col >= 0 && col < t->colCount) return &t->cols[size_t(col)].headerValue;
    if (col == -1 && row >= 0 && row < t->rowCount) return &t->rows[size_t(row)].headerValue;
    if (row == -2 && col >= 0 && col < 4) return &t->buttonValue[col];
    if (row == -3 && col == 0) return &t->statusValue;
    return nullptr;
}

bool loadValue(Table* t, int row, int col, LoadedValue* v) {
    *v = LoadedValue{};
    HCTNOBJECT* slot = valueSlot(t, row, col);
    const std::vector<uint8_t>* data = slot ? containerObject(t->container, *slot) : nullptr;
    if (!data || data->size() < sizeof(ValueHeader)) return false;
    memcpy(&v->header, data->data(), sizeof v->header);
    if (v->header.type == TBFT_TEXT) {
        const size_t length = std::min(size_t(std::max(read<int32_t>(v->header.data), 0)), data->size() - sizeof(ValueHeader));
        v->text.assign(reinterpret_cast<const char*>(data->data()) + sizeof(ValueHeader), length);
    }
    v->present = true;
    return true;
}

HCTNOBJECT putValue(HCTN container, HCTNOBJECT item, int type, const void* data, bool withItemData, LONG itemData) {
    if (!isAcceptedType(type)) return item;
    ValueHeader h;
    if (!item || withItemData || !readHeader(container, item, &h)) h = ValueHeader{};
    memset(h.data, 0, sizeof h.data);
    h.type = int16_t(type);
    if (withItemData) h.itemData = itemData;
    try {
        std::vector<uint8_t> bytes(sizeof h);
        if (type == TBFT_TEXT) {
            const char* text = data ? static_cast<const char*>(data) : "";
            const size_t length = strnlen(text, size_t(INT32_MAX) - sizeof h);
            const int32_t n = int32_t(length);
            memcpy(h.data, &n, sizeof n);
            bytes.insert(bytes.end(), text, text + length);
        } else if (data) {
            memcpy(h.data, data, dataWidth(type));
        }
        memcpy(bytes.data(), &h, sizeof h);
        return containerPutObject(container, bytes.data(), LONG(bytes.size()), item);
    } catch (const std::bad_alloc&) {
        return item;
    }
}

std::string rawText(const LoadedValue& v) {
    if (!v.present) return std::string();
    switch (v.header.type) {
    case TBFT_TEXT: return v.text;
    case TBFT_DOUBLE: case TBFT_FLOAT: return fixedDecimal(v.number(), 6);
    case TBFT_LONG: case TBFT_SHORT: case TBFT_CHAR: return std::to_string(int32_t(v.number()));
    default: return std::string();
    }
}

std::string valueToText(Table* t, int row, int col, const LoadedValue& v, bool formatted, bool trim) {
    if (!v.present) return std::string();
    const int type = v.header.type;
    if (type == TBFT_TEXT || !formatted) return rawText(v);
    if (type != TBFT_DOUBLE && type != TBFT_FLOAT && type != TBFT_LONG && type != TBFT_SHORT && type != TBFT_CHAR)
        return std::string();
    Style s;
    resolveStyle(t, row, col, &s, type);
    std::string text = TBFFormatNumber(s.picture, v.number());
    if (trim) {
        const size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return std::string();
        text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    }
    return text;
}

bool setCellText(Table* t, int row, int col, int type, const char* text, bool withItemData, LONG itemData) {
    HTBF table = handleOf(t);
    if (!t->isCell(row, col)) return false;
    const double number = decimalValue(text);
    switch (type) {
    case 0:
        if (withItemData) setItemData(table, row, col, itemData);
        return resetValue(table, row, col, FALSE) || true;
    case TBFT_TEXT: return setValue(table, row, col, type, text ? text : "", withItemData, itemData, FALSE);
    case TBFT_DOUBLE: return setValue(table, row, col, type, &number, withItemData, itemData, FALSE);
    case TBFT_FLOAT: {
        const float f = narrowed(number);
        return setValue(table, row, col, type, &f, withItemData, itemData, FALSE);
    }
    case TBFT_LONG: {
        const int32_t v = truncated(number);
        return setValue(table, row, col, type, &v, withItemData, itemData, FALSE);
    }
    case TBFT_SHORT: {
        const int16_t v = int16_t(truncated(number));
        return setValue(table, row, col, type, &v, withItemData, itemData, FALSE);
    }
    case TBFT_CHAR: {
        const int8_t v = int8_t(truncated(number));
        return setValue(table, row, col, type, &v, withItemData, itemData, FALSE);
    }
    default:
        if (withItemData) setItemData(table, row, col, itemData);
        return false;
    }
}

// The conversion table of TBFGetCellValueCast.
bool castValue(const LoadedValue& v, int wanted, void* buffer, int size) {
    memset(buffer, 0, size_t(size));
    const int type = v.header.type;
    auto put = [&](const auto& x) {
        if (size_t(size) < sizeof x) return false;
        memcpy(buffer, &x, sizeof x);
        return true;
    };
    if (type == TBFT_TEXT) {
        const char* text = v.text.c_str();
        switch (wanted) {
        case TBFT_TEXT: case TBFT_CHAR: cutToBuffer(v.text, buffer, size); return true;
        case TBFT_DOUBLE: return put(decimalValue(text));
        case TBFT_FLOAT: return put(narrowed(decimalValue(text)));
        case TBFT_LONG: return put(integerValue(text));
        case TBFT_SHORT: return put(int16_t(integerValue(text)));
        }
        return false;
    }
    const double n = v.number();
    const bool integral = type == TBFT_LONG || type == TBFT_SHORT || type == TBFT_CHAR;
    switch (wanted) {
    case TBFT_TEXT:
        if (type == TBFT_CHAR) cutToBuffer(std::string(1, char(int8_t(n))), buffer, size);
        else cutToBuffer(rawText(v), buffer, size);
        return true;
    case TBFT_DOUBLE: return put(n);
    case TBFT_FLOAT: return put(narrowed(n));
    case TBFT_LONG: return put(integral ? int32_t(n) : truncated(n));
    case TBFT_SHORT: return put(int16_t(integral ? int32_t(n) : truncated(n)));
    case TBFT_CHAR: return put(int8_t(integral ? int32_t(n) : truncated(n)));
    }
    return false;
}

} // namespace tbx

using namespace tbx;

LONG WINAPI TBFSetCellValue(HTBF table, int row, int col, int type, const void* data, BOOL redraw) {
    Table* t = findTable(table);
    if (!t || !t->isCell(row, col)) return 0;
    return setValue(table, row, col, type, data, false, 0, redraw);
}

LONG WINAPI TBFSetCellValueEx(HTBF table, int row, int col, int type, const void* data, LONG itemData, BOOL redraw) {
    Table* t = findTable(table);
    if (!t || !t->isCell(row, col)) return 0;
    return setValue(table, row, col, type, data, true, itemData, redraw);
}

LONG WINAPI TBFResetCellValue(HTBF table, int row, int col, BOOL redraw) {
    Table* t = findTable(table);
    if (!t || !t->isCell(row, col)) return 0;
    return resetValue(table, row, col, redraw);
}

LONG WINAPI TBFGetCellValue(HTBF table, int row, int col, void* buffer, int size) {
    Table* t = findTable(table);
    if (!t || !t->isCell(row, col)) return 0;
    return getValue(table, row, col, buffer, size);
}

LONG WINAPI TBFGetCellValueCast(HTBF table, int row, int col, int wanted, void* buffer, int size) {
    Table* t = findTable(table);
    if (!t || !t->isCell(row, col) || !buffer || size <= 0) return 0;
    LoadedValue v;
    loadValue(t, row, col, &v);
    const int type = v.present ? v.header.type : 0;
    if (type != TBFT_TEXT && type != TBFT_DOUBLE && type != TBFT_FLOAT && type != TBFT_LONG && type != TBFT_SHORT &&
        type != TBFT_CHAR)
        return getValue(table, row, col, buffer, size);
    return castValue(v, wanted, buffer, size);
}

LONG WINAPI TBFGetCellValueType(HTBF table, int row, int col) { return valueType(table, row, col); }
LONG WINAPI TBFGetCellValueLength(HTBF table, int row, int col) { return valueLength(table, row, col); }

LONG WINAPI TBFSetCellItemData(HTBF table, int row, int col, LONG itemData) {
    return setItemData(table, row, col, itemData);
}

LONG WINAPI TBFGetCellItemData(HTBF table, int row, int col) { return getItemData(table, row, col); }

LONG WINAPI TBFSetColHeaderValue(HTBF table, int col, int type, const void* data, BOOL redraw) {
    return col < 0 ? 0 : setValue(table, -1, col, type, data, false, 0, redraw);
}
LONG WINAPI TBFSetColHeaderValueEx(HTBF table, int col, int type, const void* data, LONG itemData, BOOL redraw) {
    return col < 0 ? 0 : setValue(table, -1, col, type, data, true, itemData, redraw);
}
LONG WINAPI TBFResetColHeaderValue(HTBF table, int col, BOOL redraw) {
    return col < 0 ? 0 : resetValue(table, -1, col, redraw);
}
LONG WINAPI TBFGetColHeaderValue(HTBF table, int col, void* buffer, int size) {
    return col < 0 ? 0 : getValue(table, -1, col, buffer, size);
}
LONG WINAPI TBFGetColHeaderValueType(HTBF table, int col) { return col < 0 ? 0 : valueType(table, -1, col); }
LONG WINAPI TBFGetColHeaderValueLength(HTBF table, int col) { return col < 0 ? 0 : valueLength(table, -1, col); }
LONG WINAPI TBFSetColHeaderItemData(HTBF table, int col, LONG itemData) {
    return col < 0 ? 0 : setItemData(table, -1, col, itemData);
}
LONG WINAPI TBFGetColHeaderItemData(HTBF table, int col) { return col < 0 ? 0 : getItemData(table, -1, col); }

LONG WINAPI TBFSetRowHeaderValue(HTBF table, int row, int type, const void* data, BOOL redraw) {
    return row < 0 ? 0 : setValue(table, row, -1, type, data, false, 0, redraw);
}
LONG WINAPI TBFSetRowHeaderValueEx(HTBF table, int row, int type, const void* data, LONG itemData, BOOL redraw) {
    return row < 0 ? 0 : setValue(table, row, -1, type, data, true, itemData, redraw);
}
LONG WINAPI TBFResetRowHeaderValue(HTBF table, int row, BOOL redraw) {
    return row < 0 ? 0 : resetValue(table, row, -1, redraw);
}
LONG WINAPI TBFGetRowHeaderValue(HTBF table, int row, void* buffer, int size) {
    return row < 0 ? 0 : getValue(table, row, -1, buffer, size);
}
LONG WINAPI TBFGetRowHeaderValueType(HTBF table, int row) { return row < 0 ? 0 : valueType(table, row, -1); }
LONG WINAPI TBFGetRowHeaderValueLength(HTBF table, int row) { return row < 0 ? 0 : valueLength(table, row, -1); }
LONG WINAPI TBFSetRowHeaderItemData(HTBF table, int row, LONG itemData) {
    return row < 0 ? 0 : setItemData(table, row, -1, itemData);
}
LONG WINAPI TBFGetRowHeaderItemData(HTBF table, int row) { return row < 0 ? 0 : getItemData(table, row, -1); }

LONG WINAPI TBFSetButtonValue(HTBF table, int button, int type, const void* data, BOOL redraw) {
    if (button < 1 || button > 4) return 0;
    Table* t = findTable(table);
    if (!t) return 0;
    setValue(table, -2, button - 1, type, data, false, 0, redraw);
    return 1;
}

LONG WINAPI TBFResetButtonValue(HTBF table, int button, BOOL redraw) {
    if (button < 1 || button > 4 || !findTable(table)) return 0;
    resetValue(table, -2, button - 1, redraw);
    return 1;
}

LONG WINAPI TBFGetButtonValue(HTBF table, int button, void* buffer, int size) {
    if (buffer && size > 0) memset(buffer, 0, size_t(size));
    if (button < 1 || button > 4) return 0;
    return getValue(table, -2, button - 1, buffer, size);
}

LONG WINAPI TBFSetStatusValue(HTBF table, int type, const void* data, BOOL redraw) {
    return setValue(table, -3, 0, type, data, false, 0, redraw);
}
