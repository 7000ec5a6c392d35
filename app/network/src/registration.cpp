// What the network model answers to the framework below it: the data objects' two
// program-wide parameters and their release at the end. Registered when the library
// loads, with the settings and the shared font; the localisation configurations' queries
// join it when they come.
#include "framework/network_objects.h"
#include "framework/upward_services.h"
#include "network/catalogue_info.h"
#include "network/configuration.h"

namespace {
class NetworkConfigurationServices : public ConfigurationServices {
public:
    void SetParametresDonnees(LONG percent, double factor) override { CBasicData::SetEchelleSymboles(percent, factor); }
    void LibererDonnees() override {
        CBasicData::LibererIndex();
        CInfoCat::Exit();
    }
    BOOL ReadSetting(UINT id, LONG* pValue) override { return CConfiguration::ReadSetting(WORD(id), pValue); }
    void WriteSettingInt(UINT id, LONG value) override { CConfiguration::WriteSettingInt(WORD(id), value); }
    CFont* GetDefaultFont() override { return CConfiguration::GetDefaultFont(); }
    void LibererConfigurations() override { CConfiguration::ExitConfigs(); }
};

__attribute__((constructor)) void registerNetwork() {
    static NetworkConfigurationServices& services = *new NetworkConfigurationServices;
    framework::SetConfigurationServices(&services);
}
}  // namespace
