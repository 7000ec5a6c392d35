// A library written out as text through its exports only (types, symbols, graphics'
// extents, points, attributes, defaults and placements), so that two libraries can be
// compared whole after a save, a copy or an exchange.
#pragma once

#include <sstream>
#include <string>

#include "sketch/sketch.h"
#include "symlib/symlib.h"

namespace library_description {

inline void describeAttributes(std::ostringstream& out, WORD lib, DWORD parent) {
    for (DWORD a = 0; (a = BG_AttGetNxt(lib, parent, a)) != 0;) {
        char name[8] = "", text[80] = "";
        BYTE bits = 0, kind = 0;
        DWORD style = 0;
        BG_AttGetDef(lib, a, name, nullptr, &bits, &style);
        BG_AttTypGetDef(lib, name, nullptr, nullptr, &kind, nullptr, nullptr);
        out << "  att " << name << " bits " << int(bits) << " style " << style << " = ";
        LONG l = 0;
        float f = 0;
        if (kind == 1 && BG_AttGetStrDef(lib, 0, nullptr, a, text) == 0) out << '"' << text << '"';
        if (kind == 2 && BG_AttGetLngDef(lib, 0, nullptr, a, &l) == 0) out << l;
        if (kind == 3 && BG_AttGetFltDef(lib, 0, nullptr, a, &f) == 0) out << f;
        for (BYTE n = 0; n < 4; ++n) {
            DWORD p = BG_AttPosLocate(lib, 0, nullptr, a, n);
            POINT at{};
            BYTE rotation = 0, position = 0;
            if (p && p != DWORD(-1) &&
                BG_AttPosGetDef(lib, p, nullptr, nullptr, &at, nullptr, &style, &rotation, &position) == 0)
                out << " | " << int(position) << ": " << at.x << "," << at.y << " r" << int(rotation) << " s" << style;
        }
        out << "\n";
    }
}

inline std::string describe(WORD lib) {
    std::ostringstream out;
    char name[8];
    for (DWORD t = 0; (t = BG_AttTypGetNxt(lib, t, name)) != 0;) {
        char label[80] = "";
        BYTE bits = 0, kind = 0, order = 0, parent = 0, length = 0;
        LONG lo = 0, hi = 0;
        float flo = 0, fhi = 0;
        BG_AttTypGetDef(lib, name, label, &bits, &kind, &order, &parent);
        out << "type " << name << " '" << label << "' " << int(bits) << " " << int(kind) << " " << int(order) << " "
            << int(parent);
        if (kind == 1 && BG_AttTypGetStr(lib, name, &length) == 0) out << " max " << int(length);
        if (kind == 2 && BG_AttTypGetLng(lib, name, &lo, &hi) == 0) out << " " << lo << ".." << hi;
        if (kind == 3 && BG_AttTypGetFlt(lib, name, &flo, &fhi) == 0) out << " " << flo << ".." << fhi;
        out << "\n";
    }
    for (DWORD s = 0; (s = BG_SymGetNxt(lib, s)) != 0;) {
        char label[80] = "";
        WORD graphic = 0;
        BYTE orientation = 0, active = 0, code = 0;
        BG_SymGetDef(lib, s, name, label, &graphic, &orientation, &active, &code);
        RECT extent{};
        if (graphic) EG_VCompactGetRect(graphic, TRUE, &extent);
        out << "symbol " << name << " '" << label << "' o" << int(orientation) << " a" << int(active) << " c"
            << int(code) << " graphic " << (graphic ? 1 : 0) << " [" << extent.left << "," << extent.bottom << ","
            << extent.right << "," << extent.top << "]\n";
        describeAttributes(out, lib, s);
        for (DWORD p = 0; (p = BG_PtcGetNxt(lib, s, p)) != 0;) {
            BYTE number = 0, ptcCode = 0;
            POINT at{};
            BG_PtcGetDef(lib, p, &number, &at, &ptcCode);
            out << " point " << int(number) << " " << at.x << "," << at.y << " code " << int(ptcCode) << "\n";
            describeAttributes(out, lib, p);
        }
    }
    return out.str();
}

} // namespace library_description
