// Reading and writing the general-information exchange file.
#include "framework/info_gen_exchange.h"

#include "ini_aside.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {
CString section(int n) {
    CString texte;
    texte.Format("CHAPITRE%d", n);
    return texte;
}

CString cle(LPCTSTR nom, int m) {
    CString texte;
    texte.Format("%s%d", nom, m);
    return texte;
}

CString lire(LPCTSTR sectionNom, LPCTSTR cleNom, int taille, LPCTSTR fichier) {
    std::vector<char> tampon(size_t(taille) + 1, '\0');
    ::GetPrivateProfileString(sectionNom, cleNom, "", tampon.data(), DWORD(tampon.size()), fichier);
    return CString(tampon.data());
}

// The key names of a section, in file order (a bounded read).
std::vector<CString> clesDe(LPCTSTR sectionNom, LPCTSTR fichier) {
    std::vector<char> tampon(65536, '\0');
    DWORD n = ::GetPrivateProfileString(sectionNom, nullptr, "", tampon.data(), DWORD(tampon.size()), fichier);
    std::vector<CString> cles;
    for (DWORD i = 0; i < n && i < tampon.size() && tampon[i];) {
        size_t longueur = strnlen(tampon.data() + i, tampon.size() - i);
        cles.emplace_back(CString(tampon.data() + i, int(longueur)));
        i += DWORD(longueur + 1);
    }
    return cles;
}

bool sectionPresente(LPCTSTR sectionNom, LPCTSTR fichier) {
    char tampon[16] = {};
    return ::GetPrivateProfileString(sectionNom, nullptr, "", tampon, sizeof tampon, fichier) > 0;
}

// The item number of a key "NOM12", "CHAMP12", "VAL12" or "PROTEGE12"; 0 for another key.
int numeroItem(const CString& nom) {
    for (LPCTSTR prefixe : {"NOM", "CHAMP", "VAL", "PROTEGE"}) {
        size_t n = std::strlen(prefixe);
        if (size_t(nom.GetLength()) <= n || strncasecmp(nom, prefixe, n) != 0) continue;
        LPCTSTR chiffres = LPCTSTR(nom) + n;
        if (std::strspn(chiffres, "0123456789") != std::strlen(chiffres) || std::strlen(chiffres) > 9) return 0;
        return std::atoi(chiffres);
    }
    return 0;
}
} // namespace

BOOL CInfoGenExchange::Read(LPCTSTR lpszChemin) {
    CInfoGenListe vide;
    *static_cast<CInfoGenListe*>(this) = vide;
    if (!lpszChemin) return TRUE;
    for (int n = 1;; ++n) {
        CString nomSection = section(n);
        if (!sectionPresente(nomSection, lpszChemin)) break;
        CString nom = lire(nomSection, "NOM", 31, lpszChemin);
        CString code = lire(nomSection, "CODE", 31, lpszChemin);
        if (!AjouteGroupe(CInfoGroupe(nom, code))) continue;
        // Each item has its keys; an empty field ends the group, so the walk is bounded by
        // the section's keys.
        for (int m = 1;; ++m) {
            CString champ = lire(nomSection, cle("CHAMP", m), 63, lpszChemin);
            if (champ.IsEmpty()) break;
            CInfoGenElem element;
            element.SetLibelle(lire(nomSection, cle("NOM", m), 63, lpszChemin));
            element.SetCode(champ);
            element.SetGroupe(code);
            element.SetValeur(lire(nomSection, cle("VAL", m), 63, lpszChemin));
            element.SetProtege(::GetPrivateProfileInt(nomSection, cle("PROTEGE", m), 1, lpszChemin));
            AjouteElem(element);
        }
    }
    return TRUE;
}

BOOL CInfoGenExchange::Write(LPCTSTR lpszChemin) {
    return EcrireIniACote(lpszChemin, [this](LPCTSTR aCote) {
        BOOL ok = TRUE;
        auto ecrire = [&](LPCTSTR s, LPCTSTR k, LPCTSTR v) { ok = ::WritePrivateProfileString(s, k, v, aCote) && ok; };
        CObArray& groupes = GetGroupes();
        int n = 1;
        for (INT_PTR g = 0; g < groupes.GetSize(); ++g, ++n) {
            auto* groupe = static_cast<CInfoGroupe*>(groupes[g]);
            CString nomSection = section(n);
            ecrire(nomSection, "NOM", groupe->GetLibelle());
            ecrire(nomSection, "CODE", groupe->GetCode());
            CObArray elements;
            GetElemsGroupe(groupe->GetCode(), elements);
            for (INT_PTR e = 0; e < elements.GetSize(); ++e) {
                auto* element = static_cast<CInfoGenElem*>(elements[e]);
                int m = int(e + 1);
                ecrire(nomSection, cle("NOM", m), element->GetLibelle());
                ecrire(nomSection, cle("CHAMP", m), element->GetCode());
                ecrire(nomSection, cle("VAL", m), element->GetValeur());
            }
            // Items of a longer earlier list would read back as items still there.
            for (const CString& nomCle : clesDe(nomSection, aCote))
                if (numeroItem(nomCle) > elements.GetSize()) ecrire(nomSection, nomCle, nullptr);
        }
        // So would the groups after the last one.
        for (;; ++n) {
            CString nomSection = section(n);
            if (!sectionPresente(nomSection, aCote)) break;
            ecrire(nomSection, nullptr, nullptr);
        }
        return ok;
    });
}
