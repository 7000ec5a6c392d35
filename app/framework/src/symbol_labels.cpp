// The label texts an element shows beside its symbol on the topology drawing: attribute
// texts among the object's graphic objects, recognised by their generic attribute name
// "<number>#0x<key>#0x00000000". A label is replaced in place: the new text keeps the old
// one's anchor (left, centre or right by the style's alignment bits, and its bottom).
#include <cstdlib>
#include <cstring>

#include "framework/network_objects.h"
#include "sketch/sketch.h"

namespace {

constexpr short kLabelTextObject = 9;
constexpr DWORD kAlignment = 0x3000;
constexpr DWORD kCentred = 0x1000;
constexpr DWORD kRightAligned = 0x2000;

// The label number of a text object: the decimal number before the first '#' of its
// generic attribute's name; false when the text is no label.
bool labelNumber(WORD drawing, DWORD text, int& number) {
    if (!text || EG_GetObjectType(text) != kLabelTextObject) return false;
    DWORD generic = 0, symbol = 0;
    char name[64] = "";
    if (!EG_GetAttUsers(drawing, text, &generic, &symbol) || !EG_GetGenericAtt(drawing, generic, name, nullptr))
        return false;
    if (!std::strchr(name, '#')) return false;
    number = std::atoi(name);   // the digits stop at the first '#'
    return true;
}

}  // namespace

DWORD CBasicData::TrouverTexte(WORD drawing, int& number) {
    for (int i = 0; i < m_dwaObjets.GetSize(); ++i) {
        int found = 0;
        if (labelNumber(drawing, m_dwaObjets[i], found) && found == number) {
            number = i;
            return m_dwaObjets[i];
        }
    }
    return 0;
}

DWORD CBasicData::SupprimerTexte(WORD drawing, int& number) {
    const int label = number;
    const DWORD text = TrouverTexte(drawing, number);
    if (text) ObjetSupprime(drawing, text, number, label);
    return text;
}

DWORD CBasicData::LireTexte(WORD drawing, int& number, CString& text) {
    const DWORD found = TrouverTexte(drawing, number);
    if (found) {
        char value[257] = "";
        EG_GetTexteAttribut(drawing, found, nullptr, value, sizeof value);
        text = value;
    }
    return found;
}

DWORD CBasicData::CreerTexte(WORD drawing, int& number, LPCTSTR text, LONG x, LONG y, DWORD style, LONG value) {
    const int label = number;
    int index = number;
    const DWORD old = TrouverTexte(drawing, index);
    if (old) {
        RECT rect{};
        if (EG_GetRectObject(drawing, old, FALSE, &rect) > 0) {
            const DWORD alignment = style & kAlignment;
            x = alignment == kCentred ? (rect.left + rect.right) / 2 : alignment == kRightAligned ? rect.right : rect.left;
            y = rect.bottom;
        }
        ObjetSupprime(drawing, old, index, label);
    }
    // A label of any first letter gets its text; only an empty one removes it.
    if (!text || !*text) return 0;
    if (!old) index = int(m_dwaObjets.GetSize());
    CString name;
    name.Format("%d#0x%08lx#0x%08lx", label, (unsigned long)m_dwCle, 0ul);
    POINT at{x, y};
    const DWORD textStyle = (style & ~DWORD(0x30000)) | 0x200000;
    const LONG height = LONG((long long)25 * GetEchelleSymboles() / 10);
    const DWORD created = EG_CreateRealAttribut(drawing, m_dwCle, name, text, "", &at, textStyle, 10, short(value),
                                                height, 0.8f, TRUE, 0, nullptr);
    if (!created) return 0;
    ObjetCree(drawing, created, index, x, y, label);
    number = index;
    return created;
}
