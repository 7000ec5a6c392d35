// The standard families of the validated model and the values or ranges of their
// attributes that the configuration admits (see moddsp/session.h).
#include "moddsp/session.h"

#include <cstring>
#include <type_traits>
#include "record_texts.h"

namespace {

using moddsp::textOrEmpty;

// The record kind of an attribute link's type: 20 text-valued; 1 to 4 numeric; 0 unknown.
WORD recordKind(WORD type)
{
    if (type <= 2) return 20;
    if (type >= 10 && type <= 13) return WORD(type - 9);
    if (type >= 20 && type <= 23) return WORD(type - 19);
    return 0;
}

// An element of a reader's output, the empty value past its end.
template <class Array> auto at(const Array& a, int i)
{
    using Element = std::decay_t<decltype(a[0])>;
    return i >= 0 && i < a.GetSize() ? Element(a[i]) : Element{};
}

} // namespace

BOOL CExtModelSession::CollecterAttributsStd()
{
    const CResBlocMod* bloc = m_pModele ? m_pModele->GetBloc() : NULL;
    CString standard;
    if (!bloc || !bloc->GetStdText(standard)) return TRUE;
    CStringArray catalogues, noms, familles, seconds;
    const int n = bloc->GetStdFamilies(catalogues, noms, familles, seconds);
    for (int i = 0; i < n; ++i) {
        auto f = std::make_unique<ExtResStdFamily>();
        f->catStdCode = Pooler(at(catalogues, i));
        f->name = Pooler(at(noms, i));
        f->familyId = Pooler(at(familles, i));
        f->text12 = Pooler(at(seconds, i));
        const LPCSTR catalogue = f->catStdCode, famille = f->familyId;
        listeRes5.push_back(std::move(f));
        attributsFamille(catalogue, famille);
    }
    return TRUE;
}

void CExtModelSession::attributsFamille(LPCSTR catalogue, LPCSTR famille)
{
    const CResBlocMod& bloc = *m_pModele->GetBloc();
    CStringArray codes, noms, seconds, textes;
    CWordArray types, sortes;
    CDWordArray valeurs;
    const int n = bloc.GetStdFamilyAttrs(catalogue, famille, codes, noms, seconds, types, sortes, textes, valeurs);
    for (int l = 0; l < n; ++l) {
        const WORD kind = recordKind(at(types, l));
        // A link of a type the readers do not know adds nothing.
        if (kind == 0) continue;
        const bool texte = kind == 20;
        const CString attribut = at(codes, l);
        const DWORD valeurLien = at(valeurs, l);
        CWordArray ids;
        CStringArray valeursTexte;
        CDWordArray bas, hauts;
        switch (at(sortes, l)) {
        case 0:
            for (WORD i = 0; m_pEtat && i < m_pEtat->nbAttributs; ++i) {
                const ExtAttributEntry& e = m_pEtat->attributs[i];
                if (std::strcmp(textOrEmpty(e.catStdCode), catalogue) || std::strcmp(textOrEmpty(e.familyId), famille) ||
                    std::strcmp(textOrEmpty(e.attributeId), attribut))
                    continue;
                bas.Add(DWORD(e.valMin));
                hauts.Add(DWORD(e.valMax));
                if (texte) ids.Add(0), valeursTexte.Add(textOrEmpty(e.value));
                break;
            }
            break;
        case 1:
            if (texte) bloc.GetStdFamilyValues(catalogue, famille, attribut, ids, valeursTexte);
            else bloc.GetStdFamilyRanges(catalogue, famille, attribut, bas, hauts);
            break;
        case 2:
        case 3: {
            // The value index of the most recent record of the characteristic the link names.
            WORD k = 0;
            for (auto c = caractsRes.rbegin(); c != caractsRes.rend(); ++c)
                if ((*c)->id == WORD(valeurLien)) {
                    k = (*c)->valIndex;
                    break;
                }
            if (texte) bloc.GetStdKeyValues(WORD(valeurLien), k, catalogue, attribut, ids, valeursTexte);
            else bloc.GetStdKeyRanges(WORD(valeurLien), k, catalogue, attribut, bas, hauts);
            break;
        }
        case 4: {
            // Whether the accessory the link text names (hierarchy text then letter) is chosen.
            const CString lien = at(textes, l);
            BOOL choisi = FALSE;
            for (auto v = valeursRes.rbegin(); v != valeursRes.rend(); ++v) {
                if (CString(textOrEmpty((*v)->hierarchy)) + CString((*v)->letter, 1) != lien) continue;
                choisi = (*v)->state == 1 || (*v)->state == 3;
                break;
            }
            if (texte) bloc.GetStdTextValues(lien, choisi, catalogue, attribut, ids, valeursTexte);
            else bloc.GetStdTextRanges(lien, choisi, catalogue, attribut, bas, hauts);
            break;
        }
        case 6: {
            LONG v = 0;
            if (!texte && m_pModele->GetRegles().Valeur(WORD(valeurLien), v)) bas.Add(DWORD(v)), hauts.Add(DWORD(v));
            break;
        }
        default:
            break;
        }
        const int count = texte ? int(ids.GetSize()) : int(bas.GetSize());
        for (int i = 0; i < count; ++i) {
            auto r = std::make_unique<ExtResStdAttr>();
            *r = ExtResStdAttr{};
            r->catStdCode = catalogue;
            r->familyId = famille;
            r->attributeId = Pooler(attribut);
            r->text12 = Pooler(at(noms, l));
            r->text16 = Pooler(at(seconds, l));
            r->word20 = kind;
            r->valMin = LONG(at(bas, i));
            r->valMax = LONG(at(hauts, i));
            r->valAttrId = texte ? at(ids, i) : 0;
            r->value = Pooler(texte ? LPCSTR(at(valeursTexte, i)) : "");
            listeRes6.push_back(std::move(r));
        }
    }
}
