// What the AS-i application answers to the framework and the network model below it,
// registered when the library loads: the settings, the second quotation program, the
// working view's tabs, the interface files and the catalogue access.
#include "views/about_box.h"
#include "views/additional_catalogue.h"
#include "views/asi_app.h"
#include "views/asi_main_frame.h"
#include "views/asi_split.h"
#include "views/asi_store.h"
#include "views/catalogue_access.h"
#include "views/catalogue_calls.h"
#include "views/consumption_grid.h"
#include "views/info_dialog.h"
#include "kind_of.h"
#include "views/tree_printing.h"
#include "views/interface_file.h"
#include "views/options_sheet.h"
#include "views/product_xml.h"

#include "framework/upward_services.h"
#include "network/catalogue_choices.h"
#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "network/consumption_view.h"
#include "network/network_host.h"

namespace {

class AsiApplicationServices : public ApplicationServices {
public:
    BOOL GetIniPathname(CString& rPath, LPCTSTR key) override { return CAsiApp::GetIniPathname(key, rPath); }
    BOOL GetModeQuotationSecond() override { return CAsiApp::GetSwiftquoteMode() == 1; }
    BOOL GetOptionB() override {
        CAsiApp* app = GetAsiApp();
        return app && app->GetOptionB();
    }
    BOOL OngletDisponible(int onglet) override {
        return onglet >= -32768 && onglet <= 32767 && CAsiApp::IsOngletActif(short(onglet));
    }
    BOOL IsQuotationSecondInstalle() override { return CAsiApp::IsSwiftquoteInstalle() == 1; }
    BOOL GetDossierQuotationSecond(CString& rDossier) override { return CAsiApp::GetSwiftquoteDataDir(rDossier); }
    BOOL GetFichierListeQuotationSecond(CString& rNom) override {
        return CAsiApp::GetFichierListeInterfaceSwiftquote(rNom);
    }
    CString GetNomModeIntegre() override { return CAsiApp::GetNomModeIntegre(); }
    // The power-segment check of the active project's consumption page.
    void TesterSegmentsAlim() override {
        if (CAsiConsoView* conso = views::PageConsoActive()) conso->VerifierSegments();
    }
    // Summary text n of an AS-i document (codes 3101 to 3109 as 0 to 8).
    CString GetTexteResume(CDocument* document, int n) override {
        auto* asi = dynamic_cast<CAsiDoc*>(document);
        if (!asi || n < 0) return CString();
        CStringArray textes;
        asi->GetResume(textes);
        return n < textes.GetSize() ? textes[n] : CString();
    }
    // The about box, without a parent.
    void AfficherAPropos(CWnd*) override { CAProposDlg().DoModal(); }
    void SetNomTacheCatalogue(LPCTSTR name) override { CTacheCatalogue::SetNomTache(name); }
    void SetNomTacheNavigation(LPCTSTR name) override { CCatElectronik::SetTacheNavigation(name); }
    CAccesCatalogue* CreerAccesCatalogue(int kind) override {
        if (kind == 1) return new CCatElectronik;
        if (kind == 2) return new CCatAdditionnel;
        return nullptr;
    }
    // A product picked in the maker's catalogue becomes an element of its model's kind (the
    // frame then gives it the choice), as the store's model choice makes them: without it a
    // consultation through the navigator added nothing to the project.
    // The frame attaches the choice to the element afterwards.
    CBasicData* CreerObjetReseau(CObjetInterface* donnee) override {
        if (auto* additionnel = KIND_OF(CChoixAdditionnel, donnee)) return CInfoCat::CreerProduitTiers(additionnel);
        auto* choix = KIND_OF(CChoixConstructeur, donnee);
        return choix ? new CAsiData(WORD(CInfoCat::GetGenre(choix->GetNumeroModele()))) : nullptr;
    }
    // The information dialog (template 413): IDOK or IDCANCEL.
    int DialogueInformation(CWnd* parent, LPCTSTR text) override { return int(CAsiDlgInfo(text, parent).DoModal()); }
    void EnregistrerClassesChoix() override { EnregistrerClassesInterface(); }
    void LibererClassesChoix() override { LibererClassesInterface(); }
    int LireFichierInterface(LPCTSTR path, CObArray& objects) override { return ::LireFichierInterface(path, objects); }
    BOOL EcrireFichierInterface(LPCTSTR path, const CObArray& objects) override {
        return ::EcrireFichierInterface(path, objects, 1) >= 0;
    }
};

class AsiNetworkHost : public NetworkHost {
public:
    // The choices' catalogues, each call through an access object of its own.
    WORD Modifier(CChoixCatalogue& choice, LPARAM value) override {
        if (KIND_OF(CChoixAdditionnel, &choice)) return WORD(CCatAdditionnel().PreparerModification(HWND(value), &choice, 0));
        return WORD(CCatElectronik().PreparerModification(HWND(value), &choice, 0));
    }
    // `first` points to the two 16-bit values, or to the first when `second` points to the
    // other.
    LONG LireDonneesArticle(CChoixCatalogue& choice, LPARAM first, LPARAM second) override {
        auto* values = reinterpret_cast<WORD*>(first);
        if (!values) return 0;
        WORD* other = second ? reinterpret_cast<WORD*>(second) : values + 1;
        if (auto* additional = KIND_OF(CChoixAdditionnel, &choice))
            return CCatAdditionnel::LireDonneesArticle(additional, values[0], *other);
        auto* maker = KIND_OF(CChoixConstructeur, &choice);
        return maker ? CCatElectronik::LireDonneesArticle(maker, values[0], *other) : 0;
    }
    // The product document: `document` is the XML cursor, `product` the writer's values or
    // the reader's outputs (`ProduitXml`).
    void EcrireXml(const CChoixCatalogue& choice, LPVOID document, LPVOID product) override {
        if (!document || !product) return;
        auto& dom = *static_cast<CXmlDom*>(document);
        const auto& values = *static_cast<const ProduitXml*>(product);
        const views::ProduitXmlFonctions* xml = views::FonctionsProduitXml();
        if (!xml) return;
        if (auto* additional = KIND_OF(CChoixAdditionnel, const_cast<CChoixCatalogue*>(&choice)))
            xml->ecrireAdditionnel(*additional, dom, values);
        else if (auto* maker = KIND_OF(CChoixConstructeur, const_cast<CChoixCatalogue*>(&choice)))
            xml->ecrireConstructeur(*maker, dom, values);
    }
    void LireXml(CChoixCatalogue& choice, LPVOID document, LPVOID product) override {
        auto* maker = KIND_OF(CChoixConstructeur, &choice);
        const views::ProduitXmlFonctions* xml = views::FonctionsProduitXml();
        if (maker && document && product && xml)
            xml->lire(*maker, *static_cast<CXmlDom*>(document), *static_cast<ProduitXml*>(product));
    }
    short PreparerConsultation(HWND parent, CChoixCatalogue*& choice, LPCTSTR code, WORD model, WORD flags) override {
        choice = nullptr;
        return CCatElectronik().PreparerConsultation(parent, &choice, code, model, flags);
    }
    short PreparerModification(HWND parent, CChoixCatalogue& choice, WORD flags) override {
        return CCatElectronik().PreparerModification(parent, &choice, flags);
    }
    int ConsulterNavigateur(CWnd* parent, CObArray& choices, int flags) override {
        return CCatElectronik().Consulter(parent, choices, DWORD(flags));
    }
    void SetHeritage(LPCTSTR code, WORD caract, WORD valueIndex, int flags) override {
        CCatElectronik::SetHeritage(code, caract, valueIndex, DWORD(flags));
    }
    void SetTacheNavigation(LPCTSTR name) override { CCatElectronik::SetTacheNavigation(name); }
    void SetModeInterface(WORD mode) override { CCatElectronik::SetModeInterface(mode); }
    // The additional catalogue.
    int ChoisirArticles(CWnd* parent, CObArray& choices, int flags) override {
        return CCatAdditionnel().Consulter(parent, choices, DWORD(flags));
    }
    BOOL GetDonneeArticle(CChoixAdditionnel& choice, WORD item, CString& value) override {
        return CCatAdditionnel::GetDonneeArticle(&choice, item, value);
    }
    // `first` is the output text, `second` the default text or null.
    LONG MettreAJourDonneeArticle(CChoixAdditionnel& choice, LPARAM first, LPARAM second) override {
        auto* value = reinterpret_cast<CString*>(first);
        if (!value) return FALSE;
        return CCatAdditionnel::MettreAJourDonneeArticle(CCatAdditionnel::GetFabricant(choice), CCatAdditionnel::GetReference(choice), *value,
                                                         reinterpret_cast<LPCTSTR>(second));
    }
    void SetCatalogueAdditionnel(LPCTSTR code, LPCTSTR articleCode, LPCTSTR dataFile) override {
        CCatAdditionnel::SetCodes(code, articleCode);
        CCatAdditionnel::SetFichierDonneesArticle(dataFile);
    }
    LONG OuvrirCatalogueAdditionnel(LPCTSTR code, WORD mode) override { return views::Catalogue().AddOpenActivCat(code, mode); }
    void FermerCatalogueAdditionnel() override { views::Catalogue().AddCloseActivCat(); }
    void SetVisibiliteDonnee(WORD view, WORD column) override { views::Catalogue().AddSetVisData(view, column); }
    void SetFichierDonneesArticle(LPCTSTR file) override { views::Catalogue().AddSetFileDataArticle(file); }
    LONG AdministrerReferences(HWND window) override { return views::Catalogue().AddRefSetAdmin(window); }
    LONG ExporterReferences(HWND window) override { return views::Catalogue().AddExportRef(window, nullptr, nullptr); }
    LONG ImporterReferences(HWND window) override { return views::Catalogue().AddImportRef(window, nullptr, nullptr); }
    void SetVisibiliteTypeDonnee(LPCTSTR catalogue, LPCTSTR chapter, WORD item, BOOL shown) override {
        views::Catalogue().ArtSetVisDataTyp(catalogue, chapter, SHORT(item), shown ? 1 : 0);
    }
    int EcrireFichierInterface(LPCTSTR path, const CObArray& objects, WORD version) override {
        return ::EcrireFichierInterface(path, objects, version);
    }
    GrilleConso* CreerGrilleConso() override { return new CAsiGrilleConso; }
    // The export file choice of the application (FALSE without one).
    BOOL DemanderNomFichier(CString& path, DWORD kind, BOOL useDocument) override {
        CAsiApp* app = GetAsiApp();
        return app && app->ChoisirFichierExport(path, int(kind), useDocument) == 1;
    }
    // The new-project defaults of the main frame's options page (none without it).
    LONG GetDefaut() override {
        CAsiOptDefPage* page = views::PageDefautsPrincipale();
        return page ? page->GetDefaut() : 0;
    }
    void ViderListesObjets() override {
        if (CAsiOptDefPage* page = views::PageDefautsPrincipale()) page->ViderListes();
    }
    // The product map of the active project frame; without one the object goes.
    void DeposerProduit(LPCTSTR key, CBasicData* object) override {
        if (CAsiSplit* cadre = CAsiSplit::GetCadreActif())
            cadre->DeposerProduit(key, object);
        else
            delete object;
    }
    CBasicData* ChercherProduit(LPCTSTR key) override {
        CAsiSplit* cadre = CAsiSplit::GetCadreActif();
        return cadre ? cadre->ChercherProduit(key) : nullptr;
    }
    // The store of the active project frame.
    void SetTopoActive(BOOL topo) override { views::SetMagasinTopoActif(topo); }
    // The network tree printer of the AS-i program.
    ImprimanteArbre* CreerImpressionArbre(CTreeCtrl* tree) override { return new CImpressionArbre(tree); }
};

__attribute__((constructor)) void registerApplication() {
    static AsiApplicationServices& services = *new AsiApplicationServices;
    framework::SetApplicationServices(&services);
    static AsiNetworkHost& host = *new AsiNetworkHost;
    network::SetHost(&host);
}

}  // namespace
