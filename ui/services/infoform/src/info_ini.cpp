// The title-block defaults in an ini section: groups numbered from 1, then items numbered
// from 1, each numbering ending at its first missing or empty code when read.
#include <string>
#include <unordered_set>

#include "info_adding.h"
#include "info_defaults.h"
#include "profile_section.h"

using infoform::numberedKey;
using infoform::valueSize;

namespace {

class IniSection {
public:
    IniSection(LPCTSTR file, LPCTSTR section) : file_(file), section_(section) {}

    CString text(const char* keyPattern, int number, LPCTSTR fallback = "") const
    {
        char value[valueSize] = {};
        GetPrivateProfileString(section_, numberedKey(keyPattern, number), fallback, value, valueSize, file_);
        return value;
    }
    int integer(const char* keyPattern, int number) const
    {
        return int(GetPrivateProfileInt(section_, numberedKey(keyPattern, number), 0, file_));
    }

private:
    LPCTSTR file_;
    LPCTSTR section_;
};
} // namespace

int CInfoGenListe::ChargeIni(LPCTSTR lpszFichier, LPCTSTR lpszSection)
{
    deleteAll();
    const IniSection ini(lpszFichier, lpszSection);
    // What the list holds, kept beside it: a section of thousands of items reads in time
    // linear in them.
    std::unordered_set<std::string> groups;
    std::unordered_set<std::string> items;   // group code, a zero, label
    for (int n = 1;; ++n) {
        const CString code = ini.text("CODEGRP%d", n);
        if (code.IsEmpty()) break;
        if (infoform::AddGroup(*this, CInfoGroupe(ini.text("LIBGRP%d", n), code), groups.count(std::string(code)) != 0))
            groups.insert(std::string(code));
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
        std::string item = std::string(elem.GetGroupe()) + '\0' + std::string(elem.GetLibelle());
        const bool groupKnown = groups.count(std::string(elem.GetGroupe())) != 0;
        if (infoform::AddItem(*this, elem, groupKnown, items.count(item) != 0)) items.insert(std::move(item));
    }
    return 0;
}

BOOL infoform::EcritDefauts(CInfoGenListe& liste, LPCTSTR lpszFichier, LPCTSTR lpszSection)
{
    SectionBlock block;
    const CObArray& groupes = liste.GetGroupes();
    for (int i = 0; i < groupes.GetSize(); ++i) {
        const auto* groupe = static_cast<const CInfoGroupe*>(groupes[i]);
        block.add(numberedKey("CODEGRP%d", i + 1), groupe->GetCode());
        block.add(numberedKey("LIBGRP%d", i + 1), groupe->GetLibelle());
    }
    const CObArray& elems = liste.GetElems();
    for (int i = 0; i < elems.GetSize(); ++i) {
        const auto* elem = static_cast<const CInfoGenElem*>(elems[i]);
        block.add(numberedKey("INFO%d", i + 1), elem->GetCode());
        block.add(numberedKey("LIB%d", i + 1), elem->GetLibelle());
        block.add(numberedKey("VAL%d", i + 1), elem->GetValeur());
        block.add(numberedKey("GRP%d", i + 1), elem->GetGroupe());
        // The flag travels as a 16-bit word, in the project file as here.
        block.add(numberedKey("PROTEGE%d", i + 1), numberedKey("%d", int(WORD(elem->IsProtege()))));
    }
    return block.write(lpszSection, lpszFichier);
}
