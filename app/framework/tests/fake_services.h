// Fakes of the services the libraries above the framework register: a configuration with
// paths and settings chosen by the test, and an application that records its calls.
#pragma once

#include "framework/upward_services.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace frameworktest {

class FakeConfiguration : public ConfigurationServices {
public:
    std::map<int, std::string> paths;
    std::map<UINT, LONG> settings;
    BOOL choose = TRUE;
    std::vector<std::string> calls;

    BOOL GetPath(int n, CString& rPath) override {
        auto found = paths.find(n);
        rPath = found != paths.end() ? found->second.c_str() : "";
        return TRUE;
    }
    void SelectionnerConfiguration(LPCTSTR code) override { calls.push_back(std::string("select ") + code); }
    BOOL ChoisirConfigs() override {
        calls.push_back("choose");
        return choose;
    }
    BOOL LoadConfigAffichage(LPCTSTR code) override {
        calls.push_back(std::string("display ") + code);
        return TRUE;
    }
    BOOL LoadConfigImpression(LPCTSTR code) override {
        calls.push_back(std::string("print ") + code);
        return TRUE;
    }
    BOOL ReadSetting(UINT id, LONG* value) override {
        auto found = settings.find(id);
        if (found == settings.end()) return FALSE;
        *value = found->second;
        return TRUE;
    }
    void WriteSettingInt(UINT id, LONG value) override { settings[id] = value; }
    CString GetNomTache() override { return "TACHE"; }
    std::string languageCode = "FR";
    CString GetCodeLangue() override { return languageCode.c_str(); }
    void SetParametresDonnees(LONG n, double real) override {
        calls.push_back("parameters " + std::to_string(n) + " " + std::to_string(real));
    }
    BOOL ChargerIndexSymboles(LPCTSTR library, LPCTSTR index, LONG flag) override {
        calls.push_back(std::string("index ") + library + " " + index + " " + std::to_string(flag));
        return TRUE;
    }
    void LibererConfigurations() override { calls.push_back("release configurations"); }
    void LibererDonnees() override { calls.push_back("release data"); }
};

class FakeApplication : public ApplicationServices {
public:
    std::vector<std::string> calls;
    std::map<LONG, BOOL> models;
    std::vector<int> informationAnswers;
    std::string infoCat;
    BOOL quotationMode = FALSE, optionB = FALSE;

    void EnregistrerClassesChoix() override { calls.push_back("register classes"); }
    void LibererClassesChoix() override { calls.push_back("release classes"); }
    void SetNomTacheCatalogue(LPCTSTR name) override { calls.push_back(std::string("catalogue task ") + name); }
    void SetNomTacheNavigation(LPCTSTR name) override { calls.push_back(std::string("navigator task ") + name); }
    BOOL GetIniPathname(CString& rPath, LPCTSTR) override {
        rPath = infoCat.c_str();
        return !infoCat.empty();
    }
    BOOL ContientModele(LONG model) override {
        calls.push_back("contains " + std::to_string(model));
        auto found = models.find(model);
        return found != models.end() && found->second;
    }
    int DialogueInformation(CWnd*, LPCTSTR text) override {
        calls.push_back(std::string("information ") + text);
        if (informationAnswers.empty()) return IDOK;
        int answer = informationAnswers.front();
        informationAnswers.erase(informationAnswers.begin());
        return answer;
    }
    void TesterSegmentsAlim() override { calls.push_back("power segments"); }
    BOOL GetModeQuotationSecond() override { return quotationMode; }
    BOOL GetOptionB() override { return optionB; }
    std::set<int> missingTabs;
    BOOL OngletDisponible(int tab) override { return missingTabs.count(tab) == 0; }
    BOOL quotationInstalled = FALSE;
    std::string quotationFolder, quotationList, partner;
    BOOL IsQuotationSecondInstalle() override { return quotationInstalled; }
    BOOL GetDossierQuotationSecond(CString& folder) override {
        folder = quotationFolder.c_str();
        return !quotationFolder.empty();
    }
    BOOL GetFichierListeQuotationSecond(CString& name) override {
        name = quotationList.c_str();
        return !quotationList.empty();
    }
    CString GetNomModeIntegre() override { return partner.c_str(); }
};

// Registers the fakes for one test.
struct RegisteredFakes {
    FakeConfiguration configuration;
    FakeApplication application;
    RegisteredFakes() {
        framework::SetConfigurationServices(&configuration);
        framework::SetApplicationServices(&application);
    }
    ~RegisteredFakes() {
        framework::SetConfigurationServices(nullptr);
        framework::SetApplicationServices(nullptr);
    }
};

} // namespace frameworktest
