// The quotation link's exchange files: the list file, the names file, the summary answers,
// and the placement list.
#include "framework/quotation_link.h"

#include "framework/dezorodo_app.h"
#include "framework/framework_document.h"
#include "framework/names_registry.h"
#include "framework/network_objects.h"
#include "framework/upward_services.h"
#include "framework/utilities.h"

#include "ini_aside.h"

#include <cstdio>
#include <strings.h>
#include <vector>

namespace {
// A names file larger than this is not read (a names file holds a few thousand lines).
constexpr ULONGLONG kTailleMaxNoms = 64ull * 1024 * 1024;

CChoixCatalogue* choixDe(CObject* objet) { return dynamic_cast<CChoixCatalogue*>(objet); }

// The n-th field (from 0) of a ";"-separated text.
CString champ(const CString& texte, int n) {
    CStringArray champs;
    SplitString(texte, champs, ';');
    return n < champs.GetSize() ? champs[n] : CString();
}
} // namespace

void LireLignesNoms(const char* donnees, size_t taille, std::vector<LigneNomFonc>& lignes) {
    size_t debut = 0;
    while (debut < taille) {
        size_t fin = debut;
        while (fin < taille && donnees[fin] != '\n') ++fin;
        size_t longueur = fin - debut;
        if (longueur > 0 && donnees[debut + longueur - 1] == '\r') --longueur;
        // Three fields at least, separated by TAB.
        std::vector<CString> champs;
        size_t p = debut, bout = debut + longueur;
        for (;;) {
            size_t q = p;
            while (q < bout && donnees[q] != '\t') ++q;
            champs.emplace_back(CString(donnees + p, int(q - p)));
            if (q >= bout) break;
            p = q + 1;
        }
        if (champs.size() >= 3 && !champs[1].IsEmpty()) lignes.push_back({champs[0], champs[1], champs[2]});
        debut = fin + 1;
    }
}

// ---- the list file ----

BOOL CLiaisonKevProtoBase::ReadListFile() {
    LireFichierListe([](const CChoixCatalogue& choix) { return champ(choix.m_strOrigine, 1).CompareNoCase("cfg") == 0; });
    return TRUE;
}

BOOL CLiaisonKev::ReadListFile() {
    const CString partenaire = framework::Application().GetNomModeIntegre();
    LireFichierListe([&](const CChoixCatalogue& choix) { return choix.m_strOrigine.CompareNoCase(partenaire) == 0; });
    return TRUE;
}

// Reads the list file into the choices to place (those `aPlacer` takes) and the others.
void CLiaisonKevProtoBase::LireFichierListe(const std::function<bool(const CChoixCatalogue&)>& aPlacer) {
    ViderListes();
    CString chemin;
    MakeFileName(chemin, "LST", FALSE, nullptr);
    CObArray objets;
    framework::Application().LireFichierInterface(chemin, objets);
    for (INT_PTR i = 0; i < objets.GetSize(); ++i) {
        CChoixCatalogue* choix = choixDe(objets[i]);
        if (choix && aPlacer(*choix))
            m_aChoixAPlacer.Add(objets[i]);
        else if (objets[i])
            m_aAutres.Add(objets[i]);
    }
}

// ---- the names file ----

void CLiaisonKevProtoBase::ReadNomsFonctionnels() {
    ViderNoms();
    CString chemin;
    MakeFileName(chemin, "NF", FALSE, nullptr);
    CFile fichier;
    if (!fichier.Open(chemin, CFile::modeRead | CFile::shareDenyNone)) return;
    ULONGLONG taille = fichier.GetLength();
    if (taille > kTailleMaxNoms) return;
    std::vector<char> donnees(static_cast<size_t>(taille));
    // A read error keeps what was read so far.
    UINT lus = taille ? fichier.Read(donnees.data(), UINT(taille)) : 0;
    std::vector<LigneNomFonc> lignes;
    LireLignesNoms(donnees.data(), lus, lignes);
    for (const LigneNomFonc& ligne : lignes) {
        CObject* ancien = nullptr;
        if (m_mapNoms.Lookup(ligne.strNom, ancien)) delete ancien;
        m_mapNoms.SetAt(ligne.strNom, new CInfoNomFonc(ligne.strPremier, ligne.strSecond, nullptr));
    }
}

BOOL CLiaisonKevProtoBase::WriteNomsFonctionnels(LPCTSTR lpszChemin) {
    CDezorodoDoc* doc = document();
    if (!doc || !lpszChemin) return FALSE;
    CString texte;
    for (const CMapNomsFonc* noms : {&doc->m_mapNomsUtilises, &doc->m_mapNomsLiberes}) {
        POSITION position = noms->GetStartPosition();
        while (position) {
            CString nom;
            CObject* objet = nullptr;
            noms->GetNextAssoc(position, nom, objet);
            auto* enregistrement = dynamic_cast<CInfoNomFonc*>(objet);
            CString ligne = (enregistrement ? enregistrement->m_strPremier : CString()) + "\t" + nom + "\t" +
                            (enregistrement ? enregistrement->m_strDescription : CString());
            if (ligne.IsEmpty() || ligne[ligne.GetLength() - 1] != '\n') ligne += "\r\n";
            texte += ligne;
        }
    }
    // The class library's file writes a new file of a name of its own beside the target and
    // renames it over the target when closed; given up, it removes it.
    CFile fichier;
    if (!fichier.Open(lpszChemin, CFile::modeCreate | CFile::modeWrite)) return FALSE;
    try {
        fichier.Write(LPCTSTR(texte), UINT(texte.GetLength()));
        fichier.Close();
    } catch (CException* erreur) {
        erreur->Delete();
        fichier.Abort();
        return FALSE;
    }
    return TRUE;
}

// ---- the summary answers ----

void CLiaisonKev::WriteResume() {
    CDezorodoDoc* doc = document();
    CString chemin;
    MakeFileName(chemin, "DBC", FALSE, nullptr);
    // The questions first, from the file as the quotation program left it.
    std::vector<std::pair<int, CString>> reponses;
    for (int n = 1; n <= 256; ++n) {
        CString cle;
        cle.Format("ID%d", n);
        char tampon[64] = {};
        ::GetPrivateProfileString("CHAPITRE1", cle, "&&&&&", tampon, sizeof tampon, chemin);
        if (std::strcmp(tampon, "&&&&&") == 0) break;
        long code = std::atol(tampon);
        if (code < 3101 || code > 3109) continue;
        CString texte = framework::Application().GetTexteResume(doc, int(code - 3101));
        if (!texte.IsEmpty()) reponses.emplace_back(n, texte);
    }
    if (reponses.empty()) return;
    EcrireIniACote(chemin, [&](LPCTSTR aCote) {
        BOOL ok = TRUE;
        for (const auto& [n, texte] : reponses) {
            CString cle;
            cle.Format("VAL%d", n);
            ok = ::WritePrivateProfileString("CHAPITRE1", cle, texte, aCote) && ok;
        }
        return ok;
    });
}

// ---- the placement list ----

void CPlacementList::SetChoix(const CObArray& choix) {
    m_aChoix.RemoveAll();
    for (INT_PTR i = 0; i < choix.GetSize(); ++i)
        if (choix[i]) m_aChoix.Add(choix[i]);
}

void CPlacementList::IndexObjects(const CObArray& objets, BOOL bVider) {
    if (bVider) m_mapNumeros.RemoveAll();
    for (INT_PTR i = 0; i < objets.GetSize(); ++i) {
        auto* objet = dynamic_cast<CBasicData*>(objets[i]);
        CChoixCatalogue* choix = objet ? objet->GetChoix(FALSE) : nullptr;
        if (!choix) continue;
        void* deja = nullptr;
        void* numero = reinterpret_cast<void*>(uintptr_t(choix->m_dwNumero));
        if (!m_mapNumeros.Lookup(numero, deja)) m_mapNumeros.SetAt(numero, objet);
    }
}

int CPlacementList::ReplaceConstructeurChoices(CObArray& choix) { return int(choix.GetSize()); }

int CPlacementList::ChoicesToData(CObArray& choix, CObArray&) {
    for (INT_PTR i = 0; i < choix.GetSize(); ++i) delete choix[i];
    choix.RemoveAll();
    return 0;
}

BOOL CPlacementList::CollectIds(CBasicData* pObjet) {
    if (!pObjet || !(pObjet->GetFlags() & kDonneeNomFoncMaj)) return FALSE;
    CDWordArray ids;
    pObjet->GetIdsGraphiques(0, ids);
    m_adwIds.Append(ids);
    return TRUE;
}
