// The standard attributes of the state applied to a catalogue model, through the
// standard-catalogue part of the chain's first model block (see moddsp/ext_model.h).
#include "moddsp/ext_model.h"

#include <cstring>

#include "moddsp/group_table.h"
#include "moddsp/session.h"
#include "record_texts.h"

using moddsp::textOrEmpty;

BOOL CModExtSymbModel::ApplyAttributes(const ExtModelState*) { return TRUE; }

BOOL CModExtModel::ApplyAttributes(const ExtModelState* etat)
{
    const CModExtModel* premier = m_pSession ? m_pSession->GetPremierModele() : NULL;
    const CResBlocMod* bloc = premier ? premier->GetBloc() : NULL;
    CString standard;
    if (!bloc || !bloc->GetStdText(standard) || !etat || !etat->attributs || etat->nbAttributs == 0) return TRUE;

    // The accessory rule of a link text: its last character is the letter.
    auto accessoryRule = [&](const CString& lien, WORD mode, BOOL found) {
        if (lien.IsEmpty()) return;
        const WORD lettre = BYTE(lien[lien.GetLength() - 1]);
        const WORD op = found ? 1 : 2;
        switch (mode) {
        case 1: m_logicRules.Ajouter(0, 240, op, lettre, 0); break;
        case 2: m_logicRules.Ajouter(0, 500, WORD(3 - op), lettre, 0); break;
        case 3: m_logicRules.Ajouter(0, 500, op, lettre, 0); break;
        default: break;  // no rule for another mode
        }
    };

    CTableGroupes groupes;
    for (WORD i = 0; i < etat->nbAttributs; ++i) {
        const ExtAttributEntry& a = etat->attributs[i];
        CStringArray codes, noms, seconds, liens;
        CWordArray types, sortes;
        CDWordArray valeurs;
        const int n = bloc->GetStdFamilyAttrs(a.catStdCode, a.familyId, codes, noms, seconds, types, sortes, liens,
                                              valeurs);
        int row = -1;
        for (int r = 0; r < n && row < 0; ++r)
            if (codes[r] == textOrEmpty(a.attributeId)) row = r;
        if (row < 0) continue;
        const bool numerique = types[row] > 2;
        const WORD sorte = sortes[row];
        const CString lien = liens[row];
        const DWORD valeurLien = valeurs[row];
        const bool ceModele = lien == m_strCode;
        if ((sorte == 2 || sorte == 3) && ceModele) {
            CWordArray cles2;
            if (numerique)
                bloc->GetStdRangeKeys(a.catStdCode, a.attributeId, a.valMin, a.valMax, WORD(valeurLien), cles2);
            else
                bloc->GetStdValueKeys(a.catStdCode, a.attributeId, a.valAttrId, WORD(valeurLien), cles2);
            groupes.Ajouter(WORD(valeurLien), cles2, a.choice, sorte);
        } else if (sorte == 4 && numerique) {
            if (!lien.IsEmpty() && lien.Left(lien.GetLength() - 1) == m_strCode) {
                BOOL found = FALSE;
                bloc->TestStdTextRange(a.catStdCode, a.attributeId, a.valMin, a.valMax, lien, found);
                accessoryRule(lien, a.choice, found);
            }
        } else if (sorte == 4) {
            CString lettres;
            CStringArray nomsAcc;
            CWordArray mots8;
            const int nAcc = m_pBloc ? m_pBloc->GetAccList(lettres, nomsAcc, mots8) : 0;
            bool porte = false;
            for (int k = 0; k < nAcc && !porte; ++k) porte = valeurLien > 0 && mots8[k] == valeurLien;
            if (porte) {
                BOOL found = FALSE;
                bloc->TestStdTextValue(a.catStdCode, a.attributeId, a.valAttrId, lien, found);
                accessoryRule(lien, a.choice, found);
            }
        } else if (sorte == 5 && numerique && ceModele) {
            m_regles.FixerValeur(WORD(valeurLien), a.valMin);
        }
    }

    CWordArray cles;
    groupes.Cles(cles);
    for (int k = 0; k < cles.GetSize(); ++k)
        for (WORD mode : {WORD(2), WORD(3), WORD(1)}) {
            if (!groupes.Contient(cles[k], mode)) continue;
            CWordArray ids;
            WORD cle2 = mode, mot = 0;
            groupes.Chercher(cles[k], ids, cle2, mot);
            CaractRules(cles[k], ids, mode, mot);
        }
    return TRUE;
}

void CModExtModel::CaractRules(WORD id, const CWordArray& ids, WORD mode, WORD sorte)
{
    const WORD code = sorte == 2 ? 220 : 300;
    if (mode == 1) {
        if (ids.GetSize() > 0) m_logicRules.Ajouter(0, code, 7, id, ids[0]);
    } else if (mode == 2) {
        for (int v = 0; v < ids.GetSize(); ++v) m_logicRules.Ajouter(0, code, 2, id, ids[v]);
    } else if (mode == 3 && m_pBloc) {
        CWordArray valeurs, flags;
        CStringArray textes;
        const int n = m_pBloc->GetCaractValues(id, valeurs, flags, textes);
        for (int v = 0; v < n; ++v) {
            bool pris = false;
            for (int j = 0; j < ids.GetSize() && !pris; ++j) pris = ids[j] == valeurs[v];
            if (flags[v] == 1 && !pris) m_logicRules.Ajouter(0, code, 2, id, valeurs[v]);
        }
    }
}
