// The sample catalogue ASI of Blobex's sample builder, connected in its installation's
// registry, with a catalogue task of CATX.INI whose folder is that installation: the
// assistants' own choice-guide sessions then open the sample's models in the real choice
// guide, model logic and model UIs. The task's section is removed with the object.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "blobex_fixture.h"
#include "modlnk/modlnk.h"

class SampleCatalogueTask {
public:
    explicit SampleCatalogueTask(const char* task) : task_(task)
    {
        BLBXSESSION session = 0;
        EXPECT_EQ(QGDC_BeginConsult(&session, install.path().c_str(), "", "TEST"), 1);
        blobextest::ConnectBlock block;
        block.catalogue(1, install.folder("asi"));
        EXPECT_EQ(blobextest::connect(session, block), 0);
        QGDC_EndConsult(&session);
        blobextest::writeFile(install.path() + "/catx.res", "[CATX]\nTITLE_CONNECT=Connect\n");
        ::WritePrivateProfileString(task_.c_str(), "PATH", install.path().c_str(), "CATX.INI");
        ::WritePrivateProfileString(task_.c_str(), "RESSOURCE", "catx.res", "CATX.INI");
    }
    ~SampleCatalogueTask() { ::WritePrivateProfileString(task_.c_str(), nullptr, nullptr, "CATX.INI"); }
    SampleCatalogueTask(const SampleCatalogueTask&) = delete;
    SampleCatalogueTask& operator=(const SampleCatalogueTask&) = delete;

    // A session of the choice guide on the installation (0 after a failure).
    BLBXSESSION BeginSession(const char* name) const
    {
        BLBXSESSION session = 0;
        EXPECT_EQ(QGDC_BeginConsult(&session, install.path().c_str(), "", name), 1);
        return session;
    }

    blobextest::SampleInstallation install;

private:
    std::string task_;
};
