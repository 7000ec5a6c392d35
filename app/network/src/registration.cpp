// What the network model answers to the framework below it: the data objects' two
// program-wide parameters, the symbol index and their release at the end. Registered
// when the library loads, with the settings, the shared font, the localisation
// configurations and their choice.
#include "framework/network_objects.h"
#include "framework/upward_services.h"
#include "network/catalogue_info.h"
#include "network/configuration.h"
#include "network/configuration_choice.h"

namespace {
class NetworkConfigurationServices : public ConfigurationServices {
public:
    void SetParametresDonnees(LONG percent, double factor) override { CBasicData::SetEchelleSymboles(percent, factor); }
    void LibererDonnees() override {
        CBasicData::LibererIndex();
        CInfoCat::Exit();
    }
    // The symbol index of the configuration's library folder, and its window.
    BOOL ChargerIndexSymboles(LPCTSTR library, LPCTSTR index, LONG verify) override {
        return CBasicData::InitialiserIndex(library, index, verify != 0);
    }
    BOOL AfficherIndexSymboles(LPCTSTR templateName, CFont* font) override {
        return CBasicData::OuvrirFenetreIndex(templateName, font) != 0;
    }
    BOOL GetPath(int id, CString& rPath) override {
        if (id < -32768 || id > 32767) {
            rPath.Empty();
            return FALSE;
        }
        return CConfiguration::GetPath(SHORT(id), rPath);
    }
    void SelectionnerConfiguration(LPCTSTR ext) override { CConfiguration::InitConfigs(ext); }
    BOOL LoadConfigAffichage(LPCTSTR code) override { return CConfiguration::LoadConfig(code); }
    BOOL LoadConfigImpression(LPCTSTR code) override { return CConfiguration::LoadConfigImpression(code); }
    CString GetCodeLangue() override {
        CString language;
        CConfiguration::GetCodeLangue(language);
        return language;
    }
    CString GetNomTache() override {
        CString task;
        CConfiguration::GetTache(task);
        return task;
    }
    // The print configuration's labels, applied when the choice changes.
    BOOL GetLibellesCartouche(CString* labels) override {
        CString code;
        CConfiguration::GetCodeConfigImpression(code);
        CConfiguration* print = CConfiguration::GetConfig(code);
        return labels && print &&
               print->GetLibellesCartouche(labels[0], labels[1], labels[2], labels[3], labels[4], labels[5], labels[6]);
    }
    BOOL ReadSetting(UINT id, LONG* pValue) override { return CConfiguration::ReadSetting(WORD(id), pValue); }
    void WriteSettingInt(UINT id, LONG value) override { CConfiguration::WriteSettingInt(WORD(id), value); }
    CFont* GetDefaultFont() override { return CConfiguration::GetDefaultFont(); }
    void LibererConfigurations() override { CConfiguration::ExitConfigs(); }
    BOOL ChoisirConfigs() override { return CConfiguration::ChoisirConfigs(AfxGetMainWnd()); }
    // The choice dialog of the localisation command; a confirmed new choice is stored and
    // takes effect at the next start.
    BOOL ChoisirEtChargerConfigs() override {
        CChoixConfigDlg dialog(AfxGetMainWnd());
        CString code, label, printCode, printLabel;
        LONG alwaysAsk = 0;
        return dialog.Choisir(code, label, printCode, printLabel, alwaysAsk, TRUE);
    }
};

__attribute__((constructor)) void registerNetwork() {
    static NetworkConfigurationServices& services = *new NetworkConfigurationServices;
    framework::SetConfigurationServices(&services);
}
}  // namespace
