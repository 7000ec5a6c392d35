// The title-block defaults read from an ini section: groups numbered from 1, then items
// numbered from 1, each numbering ending at its first missing or empty code.
#include <cstdio>

#include "infoform/info_gen.h"

namespace {
// Every value is read into a buffer of this size: at most 255 characters.
const DWORD valueSize = 256;

class IniSection {
public:
    IniSection(LPCTSTR file, LPCTSTR section) : file_(file), section_(section) {}

    CString text(const char* keyPattern, int number, LPCTSTR fallback = "") const
    {
        char value[valueSize] = {};
        GetPrivateProfileString(section_, key(keyPattern, number), fallback, value, valueSize, file_);
        return value;
    }
    int integer(const char* keyPattern, int number) const
    {
        return int(GetPrivateProfileInt(section_, key(keyPattern, number), 0, file_));
    }

private:
    static CString key(const char* pattern, int number)
    {
        char name[32];
        std::snprintf(name, sizeof name, pattern, number);
        return name;
    }
    LPCTSTR file_;
    LPCTSTR section_;
};
} // namespace

int CInfoGenListe::ChargeIni(LPCTSTR lpszFichier, LPCTSTR lpszSection)
{
    deleteAll();
    const IniSection ini(lpszFichier, lpszSection);
    for (int n = 1;; ++n) {
        const CString code = ini.text("CODEGRP%d", n);
        if (code.IsEmpty()) break;
        AjouteGroupe(CInfoGroupe(ini.text("LIBGRP%d", n), code));
    }
    for (int n = 1;; ++n) {
        const CString code = ini.text("INFO%d", n);
        if (code.IsEmpty()) break;
        CInfoGenElem elem;
        elem.SetCode(code);
        elem.SetLibelle(ini.text("LIB%d", n));
        elem.SetValeur(ini.text("VAL%d", n));
        elem.SetGroupe(ini.text("GRP%d", n, "AUTRES"));
        elem.SetProtege(ini.integer("PROTEGE%d", n));
        AjouteElem(elem);
    }
    return 0;
}
