// The attributes of the selected symbol as four parallel lists (names, values as text,
// kinds 1 STRING / 2 LONG / 3 FLOAT, aspects), read with a picture of the symbol, and
// written back: listed attributes are set, unlisted ones deleted, missing ones created.
#include "drawdocs/doc_folio.h"

#include "folio_support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace folio_support;

namespace {

enum : BYTE { kString = 1, kLong = 2, kFloat = 3 };
// More attributes than any symbol carries: bounds the walks over a damaged sheet.
constexpr int kMaxAttributes = 65536;

// Stores the value text in the attribute by the kind given; the attribute's rectangle out.
void StoreValue(WORD folio, DWORD attribute, int kind, const char* text, RECT* rect) {
    switch (kind) {
    case kString:
        FL_FolAttSetStr(folio, nullptr, attribute, text, rect);
        break;
    case kLong: {
        long value = 0;
        std::sscanf(text, "%ld", &value);
        FL_FolAttSetLng(folio, nullptr, attribute, LONG(value), rect);
        break;
    }
    case kFloat: {
        float value = 0;
        std::sscanf(text, "%f", &value);
        FL_FolAttSetFlt(folio, nullptr, attribute, value, rect);
        break;
    }
    default:
        break;
    }
}

CString ValueText(WORD folio, DWORD attribute, BYTE kind) {
    char text[96] = {};
    if (kind == kString) {
        FL_FolAttGetStr(folio, nullptr, attribute, nullptr, nullptr, text);
    } else if (kind == kLong) {
        LONG value = 0;
        FL_FolAttGetLng(folio, nullptr, attribute, nullptr, nullptr, nullptr, &value);
        std::snprintf(text, sizeof text, "%ld", long(value));
    } else if (kind == kFloat) {
        FLOAT value = 0;
        FL_FolAttGetFlt(folio, nullptr, attribute, nullptr, nullptr, nullptr, &value);
        std::snprintf(text, sizeof text, "%f", double(value));
    }
    return CString(text);
}

RECT EntityRect(WORD folio, DWORD entity) {
    BYTE bytes[16] = {};
    FL_FolGetNbytes(folio, entity, 65, sizeof bytes, bytes);
    RECT rect;
    std::memcpy(&rect, bytes, sizeof rect);
    return rect;
}

} // namespace

BOOL CDocFolio::SetObjAttributes(CStringArray* names, CStringArray* values, CWordArray* kinds, CWordArray* aspects,
                                 CPointArray* area) {
    if (names == nullptr || values == nullptr || kinds == nullptr || aspects == nullptr)
        return FALSE;
    const int count = int(names->GetSize());
    // Every list must give a value for every name.
    if (values->GetSize() < count || kinds->GetSize() < count || aspects->GetSize() < count)
        return FALSE;
    DWORD symbol = 0;
    if (!FindSelectedSymbol(&symbol))
        return FALSE;
    std::vector<bool> done(size_t(count), false);
    std::vector<DWORD> unlisted;
    DWORD attribute = 0;
    for (int walked = 0; walked < kMaxAttributes && (attribute = FL_FolAttNxt(m_wFolio, symbol, attribute, nullptr)) != 0;
         ++walked) {
        char name[8] = {};
        BYTE kind = 0;
        FL_FolAttGetBib(m_wFolio, attribute, name, &kind, nullptr);
        int i = 0;
        while (i < count && std::strcmp(names->GetAt(i), name) != 0)
            ++i;
        if (i == count) {
            unlisted.push_back(attribute);
            continue;
        }
        CString value = values->GetAt(i);
        if (kind == kString) {
            BYTE limit = 0;
            FL_FolAttGetStr(m_wFolio, nullptr, attribute, &limit, nullptr, nullptr);
            if (limit > 0 && value.GetLength() > limit) {
                value = value.Left(limit);
                values->SetAt(i, value);
            }
        }
        RECT rect = kZeroRect;
        StoreValue(m_wFolio, attribute, kind, value, &rect);
        FL_FolAttAspect(m_wFolio, attribute, aspects->GetAt(i), nullptr, nullptr, nullptr);
        AddRect(area, rect);
        done[size_t(i)] = true;
    }
    for (DWORD gone : unlisted) {
        RECT rect = kZeroRect;
        FL_EdtDelAtt(m_wFolio, gone, &rect);
        AddRect(area, rect);
    }
    LONG height = 0;
    for (int i = count - 1; i >= 0; --i) {
        if (done[size_t(i)])
            continue;
        const WORD kind = kinds->GetAt(i);
        const WORD aspect = aspects->GetAt(i);
        RECT rect = kZeroRect;
        const LONG created = FL_EdtCreAtt(m_wFolio, symbol, names->GetAt(i), BYTE(aspect == 2 ? kind | 64 : kind), &rect);
        if (created <= 0)
            continue;
        if (aspect != 2) {
            const POINT at{-100, height};
            FL_FolAttAspect(m_wFolio, DWORD(created), aspect, &at, nullptr, nullptr);
            height += 50;
        }
        StoreValue(m_wFolio, DWORD(created), kind, values->GetAt(i), &rect);
        AddRect(area, rect);
    }
    SetModified(TRUE);
    return TRUE;
}

BOOL CDocFolio::GetObjAttributes(CStringArray* names, CStringArray* values, CWordArray* kinds, CWordArray* aspects,
                                 WORD*, HMETAFILE* picture) {
    if (names == nullptr || values == nullptr || kinds == nullptr || aspects == nullptr)
        return FALSE;
    names->RemoveAll();
    values->RemoveAll();
    kinds->RemoveAll();
    aspects->RemoveAll();
    DWORD symbol = 0;
    if (!FindSelectedSymbol(&symbol))
        return FALSE;
    DWORD attribute = 0;
    for (int walked = 0; walked < kMaxAttributes && (attribute = FL_FolAttNxt(m_wFolio, symbol, attribute, nullptr)) != 0;
         ++walked) {
        char name[8] = {};
        BYTE kind = 0;
        FL_FolAttGetBib(m_wFolio, attribute, name, &kind, nullptr);
        BYTE display = 0;
        FL_FolGetBYTE(m_wFolio, attribute, 60, &display);
        names->Add(name);
        kinds->Add(kind);
        values->Add(ValueText(m_wFolio, attribute, kind));
        aspects->Add(WORD((display & 128) ? 1 : 0));
    }
    // The picture: the selection drawn in a square around the symbol's centre.
    const RECT rect = EntityRect(m_wFolio, symbol);
    const LONG half = std::max(rect.right - rect.left, rect.top - rect.bottom);
    const POINT centre{rect.left + (rect.right - rect.left) / 2, rect.bottom + (rect.top - rect.bottom) / 2};
    RECT square{centre.x - half, centre.y + half, centre.x + half, centre.y - half};
    HMETAFILE metafile = nullptr;
    if (HDC meta = CreateMetaFile(nullptr); meta != nullptr) {
        SetWindowOrgEx(meta, square.left - 5, square.top + 5, nullptr);
        SetWindowExtEx(meta, square.right - square.left + 15, -(square.top - square.bottom + 15), nullptr);
        if (WORD temporary = FL_LstSelCreFol(m_wFolio); temporary != 0) {
            FL_GraReDrawRect(meta, temporary, 3, &square);
            FL_FolDelete(temporary, TRUE);
        }
        metafile = CloseMetaFile(meta);
    }
    if (picture != nullptr)
        *picture = metafile;
    else if (metafile != nullptr)
        DeleteMetaFile(metafile);
    return TRUE;
}
