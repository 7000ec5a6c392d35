// The chain operations of the session: the first model, validation and the accessory
// models it opens depth first, the step back, the step-by-step choices, the result record
// and the graphic values (see moddsp/session.h).
#include "moddsp/session.h"

#include <cctype>
#include <cstring>

#include "modcor/modcor.h"
#include "moddsp/var_calc_display.h"
#include "record_texts.h"

using moddsp::textOrEmpty;
using moddsp::beginsWithDigit;

WORD CExtModelSession::Initialiser(DWORD hSession, const ExtModelState* etat, DWORD& afficher,
                                   DWORD afficherMessages)
{
    afficher = 0;
    const WORD prepare = Preparer(hSession, etat, afficherMessages);
    if (prepare != 0) return prepare;
    if (m_pEtat->entete->modVis == 5) ActiverAffichage();
    if (m_modeSymbole) {
        ResultatsDepuisEtat();
        return 0;
    }
    SupprimerModeleCourant();
    CModExtModel* modele = new CModExtModel(this, NULL);
    m_pModele = m_pPremierModele = modele;
    modele->SetParentWindow(m_fenetre);
    const WORD status = modele->InitEpm(hSession, m_pEtat->entete->texteInit, 0, "", "");
    if (status == 0) {
        afficher = modele->GetShowDialog();
        return 0;
    }
    SupprimerModeleCourant();
    LibererResultats();
    return status;
}

// A chain in the symbol phase only takes the model phase's records from the state: those
// whose hierarchy text does not begin with a digit.
void CExtModelSession::ResultatsDepuisEtat()
{
    const ExtModelState& e = *m_pEtat;
    for (WORD i = 0; i < e.nbModeles; ++i) {
        const ExtModelEntry& m = e.modeles[i];
        if (beginsWithDigit(m.hierarchy)) continue;
        auto r = std::make_unique<ExtResModel>();
        *r = ExtResModel{};
        r->hierarchy = Pooler(m.hierarchy);
        m_collectes.insert(r->hierarchy);
        r->internalId = m.internalId;
        r->viewLevel = 4;
        r->quantity = m.quantity;
        modelesRes.push_back(std::move(r));
    }
    for (WORD i = 0; i < e.nbCaracts; ++i) {
        const ExtCaractEntry& c = e.caracts[i];
        if (beginsWithDigit(c.hierarchy)) continue;
        auto r = std::make_unique<ExtResCaract>();
        *r = ExtResCaract{};
        r->hierarchy = Pooler(c.hierarchy);
        m_collectes.insert(r->hierarchy);
        r->id = c.id;
        r->valueKind = 2;
        r->word14 = 20;
        r->valIndex = c.valIndex1;
        r->value = Pooler(c.value);
        r->type = c.word6;
        caractsRes.push_back(std::move(r));
    }
    for (WORD i = 0; i < e.nbValeurs; ++i) {
        const ExtAccStateEntry& v = e.valeurs[i];
        if (beginsWithDigit(v.hierarchy)) continue;
        auto r = std::make_unique<ExtResAcc>();
        *r = ExtResAcc{};
        r->hierarchy = Pooler(v.hierarchy);
        m_collectes.insert(r->hierarchy);
        r->letter = v.letter;
        r->accKind = v.word5;
        r->state = v.state;
        valeursRes.push_back(std::move(r));
    }
}

void CExtModelSession::OuvrirAccessoire(CModExtModel* parent, char lettre)
{
    Empiler(parent);
    CString nom;
    parent->GetAccName(lettre, nom);
    CModExtModel* accessoire =
        m_phaseSymbole ? new CModExtSymbModel(this, parent) : new CModExtModel(this, parent);
    m_pModele = accessoire;
    accessoire->SetParentWindow(m_fenetre);
    accessoire->GetRegles().CopierVariables(parent->GetRegles());
    accessoire->InitAcm(m_hSession, parent->GetCode(), lettre, nom);
}

WORD CExtModelSession::Valider(DWORD hSession, WORD& nombre)
{
    nombre = 0;
    // A complete chain has no model to validate.
    if (!m_pModele) return 1;
    m_pModele->GetRegles().ConserverValeurs();
    m_pModele->ReadResult(hSession, nombre);
    CollecterResultats();
    MODCOR_FreeAll(hSession);

    char lettre = 0;
    if (m_pModele->NextAccessory(lettre)) {
        // The accessory follows the model's own validation.
        m_pModele->SetAccFlag(1);
        OuvrirAccessoire(m_pModele, lettre);
        return 0;
    }
    while (!PileVide()) {
        CModExtModel* parent = Depiler();
        if (!parent) continue;
        parent->GetRegles().CopierResultatsSauves(m_pModele->GetRegles());
        parent->GetRegles().CopierVariables(m_pModele->GetRegles());
        SupprimerModele(m_pModele);
        m_pModele = parent;
        if (parent->NextAccessory(lettre)) {
            // The accessory follows a return from an earlier one.
            parent->SetAccFlag(0);
            OuvrirAccessoire(parent, lettre);
            return 0;
        }
    }
    // The chain is complete.
    AfficherVarCalc();
    CollecterVarCalc();
    CollecterAttributsStd();
    SupprimerModeleCourant();
    SupprimerAffichage();
    return 0;
}

void CExtModelSession::CollecterVarCalc()
{
    CWordArray ids;
    m_pModele->GetRegles().Ids(ids);
    for (int i = 0; i < ids.GetSize(); ++i) {
        const WORD id = ids[i];
        LONG valeur = 0, minimum = 0, maximum = 0, initiale = 0;
        m_pModele->GetRegles().Champs(id, valeur, minimum, maximum, initiale);
        LONG avant = 0;
        for (WORD j = 0; m_pEtat && j < m_pEtat->nbVarCalc; ++j)
            if (m_pEtat->varCalc[j].id == id) {
                avant = m_pEtat->varCalc[j].value;
                break;
            }
        LPCSTR nom = Pooler("");
        for (int j = 0; j < m_idsVarCalc.GetSize(); ++j)
            if (m_idsVarCalc[j] == id) {
                nom = Pooler(m_nomsVarCalc[j]);
                break;
            }
        if (m_phaseSymbole) {
            auto r = std::make_unique<ExtResSymbVarCalc>();
            *r = ExtResSymbVarCalc{};
            std::strncpy(r->symbol, m_codeSymbole, 3);
            r->id = id; r->valBefore = avant; r->valAfter = valeur; r->minimum = minimum; r->maximum = maximum;
            r->name = nom;
            varCalcSymbRes.push_back(std::move(r));
        } else {
            auto r = std::make_unique<ExtResVarCalc>();
            *r = ExtResVarCalc{};
            r->id = id; r->valBefore = avant; r->valAfter = valeur; r->minimum = minimum; r->maximum = maximum;
            r->name = nom;
            varCalcRes.push_back(std::move(r));
        }
    }
}

WORD CExtModelSession::ModeleSuivant(DWORD, DWORD& afficher)
{
    if (!m_pModele) return 1;
    const WORD status = m_pModele->Open(1);
    if (status == 0) afficher = m_pModele->GetShowDialog();
    AfficherVarCalc();
    return status;
}

WORD CExtModelSession::Annuler()
{
    MODCOR_FreeAll(m_hSession);
    if (PileVide()) return 0;
    CModExtModel* parent = Depiler();
    if (!parent) return 0;
    SupprimerModeleCourant();
    m_pModele = parent;
    parent->GetRegles().RestaurerValeurs();
    OublierResultats(Pooler(parent->GetCode()));
    parent->Reinitialiser();
    return 0;
}

WORD CExtModelSession::Vpd(DWORD hSession, DWORD flag)
{
    if (!m_pModele) return 1;
    const WORD modele = modelesRes.empty() ? 0 : modelesRes.front()->internalId;
    m_pModele->ReadDefaults(hSession, modele, flag);
    return 0;
}

WORD CExtModelSession::Resultat(DWORD, ExtModelResult* resultat)
{
    if (!resultat) return 1;
    // The result handed out before goes with its lists: the caller reads only the last.
    if (resultat != m_pResultat) LibererResultat();
    ConstruireResultat(*resultat);
    return 0;
}

WORD CExtModelSession::ValeursGraphiques(DWORD, WORD id, ExtGraphicValues* record)
{
    if (!record) return 0;
    if (record != m_resValGra) delete m_resValGra;
    m_resValGra = record;
    *record = ExtGraphicValues{};
    if (!m_pModele) return 0;
    CWordArray valeurs, mots;
    CStringArray textes, textes2;
    const int n = m_pModele->GetCaractValuesEx(id, valeurs, mots, textes, textes2);
    if (n <= 0) return 0;
    const WORD count = WORD(n > 0xFFFF ? 0xFFFF : n);
    LibererValeursGraphiques();
    m_valGra = new ExtGraphicValue[count]();
    for (WORD i = 0; i < count; ++i) {
        ExtGraphicValue& v = m_valGra[i];
        v.id = i < valeurs.GetSize() ? valeurs[i] : 0;
        if (i < textes2.GetSize() && !textes2[i].IsEmpty()) {
            v.text1 = Pooler(i < textes.GetSize() ? LPCSTR(textes[i]) : "");
            v.text2 = Pooler(textes2[i]);
        }
    }
    record->count = count;
    record->values = m_valGra;
    return count;
}

void CExtModelSession::LibererValeursGraphiques()
{
    delete[] m_valGra;
    m_valGra = NULL;
    if (m_resValGra) *m_resValGra = ExtGraphicValues{};
}

WORD CExtModelSession::LibererResultats()
{
    LibererResultat();
    LibererEtat();
    return 0;
}

void CExtModelSession::LibererResultat()
{
    if (!m_pResultat) return;
    ExtModelResult& r = *m_pResultat;
    delete[] r.models;
    delete[] r.caracts;
    delete[] r.accs;
    delete[] r.refs;
    delete[] static_cast<ExtResStdFamily*>(r.stdFamilies);
    delete[] r.stdAttrs;
    delete[] r.varCalc;
    delete[] static_cast<ExtResSymbVarCalc*>(r.symbolVarCalc);
    // The header belongs to the session, not to the record.
    delete m_pResultat;
    m_pResultat = NULL;
}

WORD CExtModelSession::InitSymbole(DWORD hSession, DWORD& afficher)
{
    afficher = 0;
    // Nothing to read without a state: the phase is over.
    if (!m_pEtat) return 6;
    m_hSession = hSession;
    m_phaseSymbole = 1;
    const DWORD n = DWORD(NbModelesSymbole());
    for (; m_indexSymbole < m_pEtat->nbSymboles; ++m_indexSymbole) {
        const CString symbole(m_pEtat->symboles[m_indexSymbole].code, int(strnlen(m_pEtat->symboles[m_indexSymbole].code, 4)));
        for (; m_indexModele < n && m_indexModele < modelesRes.size(); ++m_indexModele) {
            const ExtResModel& record = *modelesRes[m_indexModele];
            m_codeModele = textOrEmpty(record.hierarchy);
            if (!m_nouveauGroupe &&
                std::strncmp(m_codeModele, m_prefixe, size_t(m_prefixe.GetLength())) != 0)
                continue;
            m_codeSymbole = symbole;
            SupprimerModeleCourant();
            CModExtModel* modele = new CModExtSymbModel(this, NULL);
            m_pModele = m_pPremierModele = modele;
            modele->SetParentWindow(m_fenetre);
            const CString codeModele = m_codeModele;
            const WORD status = modele->InitEpm(hSession, "", record.internalId, m_codeSymbole, codeModele);
            if (status == 0) {
                m_nouveauGroupe = static_cast<CModExtSymbModel*>(modele)->IsMarked() ? 1 : 0;
                const DWORD montrer = modele->GetRegles().GetOuverture();
                if (!m_nouveauGroupe || !montrer) m_prefixe = codeModele;
                if (montrer) {
                    afficher = modele->GetShowDialog();
                    ++m_indexModele;
                    return 0;
                }
                SupprimerModeleCourant();
                continue;
            }
            SupprimerModeleCourant();
            if (short(status) < 0) {
                LibererResultats();
                return status;
            }
        }
        m_indexModele = 0;
        m_nouveauGroupe = 1;
    }
    return 6;
}
