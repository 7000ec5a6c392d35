// What the AS-i application answers to the framework and the network model below it,
// registered when the library loads: the settings, the second quotation program, the
// working view's tabs, the interface files and the catalogue access.
#include "views/asi_app.h"
#include "views/catalogue_access.h"
#include "kind_of.h"
#include "views/interface_file.h"

#include "framework/upward_services.h"
#include "network/catalogue_choices.h"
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
    void SetNomTacheNavigation(LPCTSTR name) override { CCatElectronik::SetTacheNavigation(name); }
    CAccesCatalogue* CreerAccesCatalogue(int kind) override {
        if (kind == 1) return new CCatElectronik;
        return nullptr;
    }
    void EnregistrerClassesChoix() override { EnregistrerClassesInterface(); }
    void LibererClassesChoix() override { LibererClassesInterface(); }
    int LireFichierInterface(LPCTSTR path, CObArray& objects) override { return ::LireFichierInterface(path, objects); }
    BOOL EcrireFichierInterface(LPCTSTR path, const CObArray& objects) override {
        return ::EcrireFichierInterface(path, objects, 1) >= 0;
    }
};

class AsiNetworkHost : public NetworkHost {
public:
    // The maker catalogues, each call through an access object of its own.
    WORD Modifier(CChoixCatalogue& choice, LPARAM value) override {
        return WORD(CCatElectronik().PreparerModification(HWND(value), &choice, 0));
    }
    // `first` points to the two 16-bit sizes, or to the first when `second` points to the
    // other.
    LONG LireDonneesArticle(CChoixCatalogue& choice, LPARAM first, LPARAM second) override {
        auto* maker = KIND_OF(CChoixConstructeur, &choice);
        auto* sizes = reinterpret_cast<WORD*>(first);
        if (!maker || !sizes) return 0;
        WORD* other = second ? reinterpret_cast<WORD*>(second) : sizes + 1;
        return CCatElectronik::LireDonneesArticle(maker, sizes[0], *other);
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
    int EcrireFichierInterface(LPCTSTR path, const CObArray& objects, WORD version) override {
        return ::EcrireFichierInterface(path, objects, version);
    }
};

__attribute__((constructor)) void registerApplication() {
    static AsiApplicationServices& services = *new AsiApplicationServices;
    framework::SetApplicationServices(&services);
    static AsiNetworkHost& host = *new AsiNetworkHost;
    network::SetHost(&host);
}

}  // namespace
