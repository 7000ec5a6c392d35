// What the AS-i application answers to the framework and the network model below it,
// registered when the library loads: the settings, the second quotation program, the
// working view's tabs and the interface files.
#include "views/asi_app.h"
#include "views/asi_split.h"
#include "views/consumption_grid.h"
#include "views/interface_file.h"

#include "framework/upward_services.h"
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
    void EnregistrerClassesChoix() override { EnregistrerClassesInterface(); }
    void LibererClassesChoix() override { LibererClassesInterface(); }
    int LireFichierInterface(LPCTSTR path, CObArray& objects) override { return ::LireFichierInterface(path, objects); }
    BOOL EcrireFichierInterface(LPCTSTR path, const CObArray& objects) override {
        return ::EcrireFichierInterface(path, objects, 1) >= 0;
    }
};

class AsiNetworkHost : public NetworkHost {
public:
    int EcrireFichierInterface(LPCTSTR path, const CObArray& objects, WORD version) override {
        return ::EcrireFichierInterface(path, objects, version);
    }
    GrilleConso* CreerGrilleConso() override { return new CAsiGrilleConso; }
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
};

__attribute__((constructor)) void registerApplication() {
    static AsiApplicationServices& services = *new AsiApplicationServices;
    framework::SetApplicationServices(&services);
    static AsiNetworkHost& host = *new AsiNetworkHost;
    network::SetHost(&host);
}

}  // namespace
