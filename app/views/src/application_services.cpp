// What the AS-i application answers to the framework below it, registered when the
// library loads: the settings, the second quotation program and the working view's tabs.
#include "views/asi_app.h"

#include "framework/upward_services.h"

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
};

__attribute__((constructor)) void registerApplication() {
    static AsiApplicationServices& services = *new AsiApplicationServices;
    framework::SetApplicationServices(&services);
}

}  // namespace
