// A consultation session on Blobex's sample installation with the maker catalogue ASI
// connected, over the fakes of chain_fakes.h: the chain is Moddsp's own; a test that wants
// the real model UIs too puts Modgui's table in place.
#pragma once

#include "blobex_fixture.h"
#include "chain_fakes.h"
#include "modcor/modcor.h"
#include "modlnk/gdc_app.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

namespace modlnk_test {

class SampleSession : public ChainFakes {
protected:
    void SetUp() override
    {
        modlnk::moddsp() = modlnk::loadedModdsp();
        ASSERT_EQ(QGDC_BeginConsult(&session, install.path().c_str(), "", "TEST"), 1);
        blobextest::ConnectBlock block;
        block.catalogue(1, install.folder("asi"));
        ASSERT_EQ(blobextest::connect(session, block), 0);
    }
    void TearDown() override
    {
        endModel();
        modlnk::application()->DropSession(session);
        if (session) {
            EXPECT_EQ(QGDC_EndConsult(&session), 1);
        }
        EXPECT_EQ(session, 0u) << "the layer clears the caller's handle";
    }
    // Frees what the model logic keeps of the session's model.
    void endModel()
    {
        QMODEXT_End(session);
        MODCOR_FreeAll(session);
    }

    blobextest::SampleInstallation install;
    BLBXSESSION session = 0;
};

} // namespace modlnk_test
