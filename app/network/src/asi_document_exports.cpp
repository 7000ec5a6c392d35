// What the AS-i document gives out: the interface file of the quotation link (the store's
// products and the network's, one entry per part number, the flat-cable connectors left
// out), the network summary and the slave list.
#include "bpres_network_doc_ids.h"
#include "network/asi_document.h"
#include "network/catalogue_info.h"
#include "network/choice_accumulator.h"
#include "network/network_host.h"
#include "text_file_aside.h"

int CAsiDoc::EcrireFichierInterface(const CString& path, const CObArray& extra) {
    CCumulChoix cumul;
    CBasicData* root = GetRacineMagasin(-1);
    for (CBasicData* child = root ? root->m_pEnfant : nullptr; child; child = child->m_pSuivant) {
        CString family;
        child->GetFamille(family);
        if (family != "CONNEXION") cumul.AjouterArbre(child);
    }
    if (m_pDocMat) {
        CObArray network;
        m_pDocMat->GetTousElements(network);
        cumul.AjouterListe(network);
    }
    const WORD connector = WORD(::GetPrivateProfileInt("MODELES", "CONNECTEUR", 0, CInfoCat::GetCheminInfoCat()));
    CObArray choices;
    cumul.GetChoix(choices);
    // Without a connector model nothing is a connector (products without model stay).
    for (INT_PTR i = choices.GetSize() - 1; connector && i >= 0; --i) {
        auto* choice = dynamic_cast<CChoixCatalogue*>(choices[i]);
        if (choice && WORD(choice->GetNumeroModele()) == connector) choices.RemoveAt(i);
    }
    choices.Append(extra);
    return network::Host().EcrireFichierInterface(path, choices, 1);
}

int CAsiDoc::GetResume(CStringArray& out) {
    CAsiDocConso* factors = GetDocConso();
    return GetDocMat()->CalculerResume(out, factors->m_dFacteurVariable, factors->m_dFacteurGlobal);
}

void CAsiDoc::OnExporterEsclaves() {
    CString path;
    if (!network::Host().DemanderNomFichier(path, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, TRUE)) return;
    CAsiDocMat* hardware = GetDocMat();
    if (network::EcrireFichierTexte(path, [&](CStdioFile& file) { hardware->ExporterEsclaves(file); })) return;
    CString text;
    AfxFormatString1(text, IDS_FICHIER_NON_ECRIT, path);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
