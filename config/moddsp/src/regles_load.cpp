// Loading a rule program into a rule set, the carry-over between chained models, the
// result slots, clearing and the debug listing (see moddsp/regles.h).
#include "moddsp/regles.h"

#include <algorithm>
#include <cstring>

#include "moddsp/ext_model.h"

CRegles::CRegles()
{
    m_resultats.SetSize(0, 10);
    m_resultatsSauves.SetSize(0, 10);
}

CRegles::~CRegles() { supprimerVariables(); }

void CRegles::Charger()
{
    if (!m_pModele) return;
    CProgrammeRegles programme;
    m_pModele->GetRuleProgram(programme);
    const CModExtModel* precedent = m_pModele->GetPrevModel();
    ChargerProgramme(m_pModele->GetCode(), precedent ? &precedent->GetRegles() : NULL, programme);
}

void CRegles::ChargerProgramme(const CString& code, const CRegles* precedent, const CProgrammeRegles& p)
{
    if (precedent) CopierResultats(*precedent);
    const WORD decalage = m_resultats.GetSize() == 0 ? 0 : WORD(m_resultats.GetSize() - 1);
    // Seven arrays of one length: a shorter one bounds the program.
    int n = p.GetSize();
    for (int size : {int(p.cibles.GetSize()), int(p.op1.GetSize()), int(p.op2.GetSize()), int(p.op3.GetSize()),
                     int(p.op4.GetSize()), int(p.preOuverture.GetSize())})
        n = std::min(n, size);
    for (int i = n - 1; i >= 0; --i) {
        CCommande c;
        c.cible = p.cibles[i];
        c.code = p.codes[i];
        c.op1 = p.op1[i], c.op2 = p.op2[i], c.op3 = p.op3[i], c.op4 = p.op4[i];
        c.preOuverture = p.preOuverture[i];
        c.typeListe = TypeListe(c.code, c.preOuverture);
        c.decalage = decalage;
        c.proprietaire = code;
        ReserverResultat(c);
        if (!c.cible.IsEmpty() && c.preOuverture == 0) {
            c.cible = code + c.cible;
            AjouterEnAttente(c);
        } else {
            AjouterCommande(c);
        }
    }
    if (!precedent) return;
    precedent->m_enAttente.Parcourir([&](const CCommande& k) {
        if (k.cible == code) AjouterCommande(k);
        else if (std::strncmp(k.cible, code, size_t(code.GetLength())) == 0) AjouterEnAttente(k);
    });
}

void CRegles::AjouterCommande(const CCommande& commande)
{
    oublierDecodage();
    switch (TypeListe(commande.code, commande.preOuverture)) {
    case LISTE_PRE_OUVERTURE: m_preOuverture.AjouterCopie(commande); break;
    case LISTE_INIT: m_init.AjouterCopie(commande); break;
    case LISTE_VALIDATION: m_validation.AjouterCopie(commande); break;
    case LISTE_INIT_INTERNE: m_initInternes.AjouterCopie(commande); break;
    case LISTE_INTERNE: m_internes.AjouterCopie(commande); break;
    case LISTE_TOUTES:
        for (CListeCommandes* l : {&m_preOuverture, &m_init, &m_validation, &m_internes, &m_initInternes})
            l->AjouterCopie(commande);
        break;
    default: break;
    }
}

void CRegles::AjouterEnAttente(const CCommande& commande) { m_enAttente.AjouterCopie(commande); }

void CRegles::ReserverResultat(const CCommande& c)
{
    const bool produit = (c.code >= 1000 && c.code <= 1052) || (c.code >= 2000 && c.code <= 2099) ||
                         (c.code >= 3000 && c.code <= 3299);
    const int slot = c.Resultat();
    if (produit && slot >= m_resultats.GetSize()) m_resultats.SetSize(slot + 1, 10);
}

void CRegles::CopierResultats(const CRegles& autre)
{
    CWordArray sauves;
    sauves.Copy(autre.m_resultatsSauves);
    m_resultats.Copy(sauves);
}

void CRegles::CopierResultatsSauves(const CRegles& autre)
{
    if (&autre != this) m_resultatsSauves.Copy(autre.m_resultatsSauves);
}

WORD CRegles::ExporterResultats(WORD** resultats) const
{
    const WORD n = WORD(std::min(m_resultats.GetSize(), 0xFFFF));
    *resultats = NULL;
    if (n == 0) return 0;
    WORD* cells = new WORD[n];
    cells[0] = 0;
    for (WORD i = 1; i < n; ++i) cells[i] = m_resultats[i];
    *resultats = cells;
    return n;
}

void CRegles::Vider()
{
    oublierDecodage();
    for (CListeCommandes* l : {&m_enAttente, &m_init, &m_validation, &m_internes, &m_initInternes, &m_preOuverture})
        l->Vider();
}

void CRegles::Lister(CDumpContext& dc) const
{
    auto lister = [&](const char* titre, const CListeCommandes& liste) {
        dc << titre;
        liste.Parcourir([&](const CCommande& c) {
            dc << "commande: " << c.code << " ( " << c.op1 << ", " << c.op2 << ", " << c.op3 << ", " << c.op4
               << " ) offset: " << c.decalage << "\n";
        });
    };
    lister("r\xE8gles d'init: \n", m_init);
    lister("r\xE8gles  init internes: \n", m_initInternes);
    lister("r\xE8gles internes: \n", m_internes);
    lister("r\xE8gles de validation: \n", m_validation);
}
