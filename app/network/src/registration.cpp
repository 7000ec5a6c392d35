// What the network model answers to the framework below it: the data objects' two
// program-wide parameters and their release at the end. Registered when the library
// loads; the configurations' queries join it when the configurations come.
#include "framework/network_objects.h"
#include "framework/upward_services.h"
#include "network/catalogue_info.h"

namespace {
class NetworkConfigurationServices : public ConfigurationServices {
public:
    void SetParametresDonnees(LONG percent, double factor) override { CBasicData::SetEchelleSymboles(percent, factor); }
    void LibererDonnees() override {
        CBasicData::LibererIndex();
        CInfoCat::Exit();
    }
};

__attribute__((constructor)) void registerNetwork() {
    static NetworkConfigurationServices& services = *new NetworkConfigurationServices;
    framework::SetConfigurationServices(&services);
}
}  // namespace
