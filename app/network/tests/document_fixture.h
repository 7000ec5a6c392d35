// What the tests of the store's groups, the catalogue model tree, the product lists and the
// AS-i document share: a catalogue whose hierarchy, part numbers and old part numbers are
// set by each test, and a host that answers consultations, additional-catalogue picks,
// navigator picks and file names as the test says and records what it was asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hardware_fixture.h"
#include "network/catalogue_task.h"
#include "network/data_groups.h"

namespace networktest {

class DocumentCatalogue : public FakeCatalogue {
public:
    // The hierarchy: child records by node path; a model's visibility by its path (1242
    // when not set).
    BOOL HierarchieCatalogue(LPCTSTR, WORD mode, LPCTSTR path, CArray<NoeudHierarchie, const NoeudHierarchie&>& out) override {
        out.RemoveAll();
        asked.push_back(path);
        EXPECT_EQ(mode, 1250);
        auto found = nodes.find(path);
        if (found == nodes.end()) return FALSE;
        for (auto& [name, model] : found->second) {
            NoeudHierarchie record;
            record.nom = name.c_str();
            record.modele = model;
            out.Add(record);
        }
        return TRUE;
    }
    WORD VisibiliteHierarchie(LPCTSTR, LPCTSTR path, WORD, const NoeudHierarchie&) override {
        auto found = visibility.find(path);
        return found == visibility.end() ? 1242 : found->second;
    }
    // Part numbers: status and model; unknown ones are no current reference (305).
    short ResultatReference(LPCTSTR, LPCTSTR partNumber, WORD& model) override {
        looked.push_back(partNumber);
        auto found = references.find(partNumber);
        model = found == references.end() ? 0 : found->second.second;
        return found == references.end() ? 305 : found->second.first;
    }
    short StatutModele(LPCTSTR, WORD model) override { return model == 99 ? -317 : 0; }
    LONG ValeursCaract(LPCTSTR, WORD caract, BYTE* records, LONG room) override {
        if (caract != 14 || failValues) return -1;
        if (room <= 0) return LONG(oldValues.size());
        LONG n = 0;
        for (; n < room && n < LONG(oldValues.size()); ++n) {
            network::poser16(records + 34 * n, 0, WORD(n + 1));
            network::poserTexte(records + 34 * n, 2, 32, oldValues[size_t(n)].c_str());
        }
        return n;
    }
    BOOL DeclarerHeritages(const BYTE* records, int) override {
        declared.push_back(std::string(LPCTSTR(network::champTexte(records, 40, 32))));
        return TRUE;
    }

    std::map<std::string, std::vector<std::pair<std::string, WORD>>> nodes;
    std::map<std::string, WORD> visibility;
    std::vector<std::string> asked;
    std::map<std::string, std::pair<short, WORD>> references;
    std::vector<std::string> oldValues;
    bool failValues = false;
    std::vector<std::string> declared, looked;
};

// A part of the additional catalogue with its data items by characteristic id.
inline CChoixAdditionnel* additionalPart(const char* number, const char* label, LONG quantity) {
    auto* part = new CChoixAdditionnel;
    part->SetTexte(38, 18, number);
    part->SetTexte(56, 60, label);
    part->SetQuantite(quantity);
    return part;
}

class DocumentHost : public NetworkHost {
public:
    // A consultation of a model gives the product set for it (none: nothing chosen).
    short PreparerConsultation(HWND, CChoixCatalogue*& choice, LPCTSTR, WORD model, WORD) override {
        consulted.push_back(model);
        choice = nullptr;
        auto found = products.find(model);
        if (found == products.end()) return -324;
        const std::unique_ptr<CChoixCatalogue> product(found->second());
        choice = product->Dupliquer(TRUE);
        return 0;
    }
    short PreparerModification(HWND, CChoixCatalogue& choice, WORD) override {
        CString name;
        choice.GetNomModele(name);
        refreshed.push_back(std::string(LPCTSTR(name)));
        if (refresh) refresh(choice);
        return 0;
    }
    int ConsulterNavigateur(CWnd*, CObArray& out, int) override {
        for (auto& make : navigatorPicks) out.Add(make());
        return int(navigatorPicks.size());
    }
    int ChoisirArticles(CWnd*, CObArray& out, int) override {
        for (auto& make : articles) out.Add(make());
        return int(articles.size());
    }
    BOOL GetDonneeArticle(CChoixAdditionnel& part, WORD item, CString& value) override {
        auto found = articleData.find({std::string(LPCTSTR(part.Texte(38, 18))), item});
        value = found == articleData.end() ? "" : found->second.c_str();
        return found != articleData.end();
    }
    BOOL DemanderNomFichier(CString& name, DWORD, BOOL save) override {
        EXPECT_TRUE(save);
        name = fileName.c_str();
        return !fileName.empty();
    }
    int EcrireFichierInterface(LPCTSTR path, const CObArray& objects, WORD flag) override {
        written.clear();
        for (int i = 0; i < objects.GetSize(); ++i) {
            auto* choice = dynamic_cast<CChoixCatalogue*>(objects[i]);
            if (!choice) continue;
            CStringArray numbers, labels;
            CDWordArray quantities, batches;
            choice->GetReferences(numbers, labels, quantities, batches);
            written.emplace_back(numbers.GetSize() ? std::string(LPCTSTR(numbers[0])) : "?",
                                 quantities.GetSize() ? LONG(quantities[0]) : 0);
        }
        interfacePath = path;
        interfaceFlag = flag;
        return int(written.size());
    }
    LONG OuvrirCatalogueAdditionnel(LPCTSTR code, WORD mode) override {
        calls.push_back("open " + std::string(code) + " " + std::to_string(mode) + " " + std::string(LPCTSTR(CTacheCatalogue::GetNomTache())));
        return openResult;
    }
    void FermerCatalogueAdditionnel() override { calls.push_back("close"); }
    void SetVisibiliteDonnee(WORD kind, WORD number) override {
        calls.push_back("data " + std::to_string(kind) + " " + std::to_string(number));
    }
    void SetFichierDonneesArticle(LPCTSTR) override { calls.push_back("file"); }
    LONG AdministrerReferences(HWND) override {
        calls.push_back("admin");
        return adminResult;
    }
    LONG ExporterReferences(HWND) override {
        calls.push_back("export");
        return 0;
    }
    LONG ImporterReferences(HWND) override {
        calls.push_back("import");
        return 0;
    }
    void SetVisibiliteTypeDonnee(LPCTSTR, LPCTSTR, WORD number, BOOL visible) override {
        calls.push_back("type " + std::to_string(number) + (visible ? " shown" : " hidden"));
    }
    void DeposerProduit(LPCTSTR reference, CBasicData* object) override {
        filed.push_back(reference);
        delete object;
    }

    // What a refresh does to the choice, as the model logic would (nothing without).
    std::function<void(CChoixCatalogue&)> refresh;
    std::map<WORD, std::function<CChoixCatalogue*()>> products;
    std::vector<std::function<CChoixCatalogue*()>> navigatorPicks, articles;
    std::map<std::pair<std::string, WORD>, std::string> articleData;
    std::vector<WORD> consulted;
    std::vector<std::string> refreshed, calls, filed;
    std::string fileName;
    std::vector<std::pair<std::string, LONG>> written;
    std::string interfacePath;
    WORD interfaceFlag = 0;
    LONG openResult = 0, adminResult = 0;
};

class DocumentTest : public HardwareTest {
protected:
    void SetUp() override {
        HardwareTest::SetUp();
        network::SetCatalogueQueries(&answers);
        network::SetHost(&host);
    }
    void TearDown() override {
        network::SetHost(nullptr);
        HardwareTest::TearDown();
    }
    // The models of a group's list: "id name" each.
    static std::vector<std::string> models(LPCTSTR family) {
        std::vector<std::string> out;
        for (auto* m = CInfoCat::GetModelesGroupe(family); m; m = m->m_pSuivant)
            out.push_back(std::to_string(m->m_nId) + " " + LPCTSTR(m->m_strNom));
        return out;
    }
    // The shown names of a data object's children, in order.
    static std::vector<std::string> children(const CBasicData* parent) {
        std::vector<std::string> out;
        for (CBasicData* c = parent ? parent->m_pEnfant : nullptr; c; c = c->m_pSuivant) {
            CString name;
            c->GetLibelleAffiche(name);
            out.push_back(std::string(LPCTSTR(name)));
        }
        return out;
    }
    static void deleteTree(CBasicData* root) {
        if (!root) return;
        root->SupprimerEnfants(FALSE);
        delete root;
    }

    DocumentCatalogue answers;
    DocumentHost host;
};

}  // namespace networktest
