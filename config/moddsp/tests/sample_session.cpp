// The sample-catalogue session of the model tests (see sample_session.h).
#include "sample_session.h"

#include "modcor/modcor.h"

namespace moddsp_test {

std::string codes(const CListeCommandes& l)
{
    std::string s;
    l.Parcourir([&](const CCommande& c) {
        s += (s.empty() ? "" : " ") + std::to_string(c.code) + (c.cible.IsEmpty() ? "" : "@" + std::string(c.cible));
    });
    return s;
}

void beginSampleSession(blobextest::SampleInstallation& install, BLBXSESSION& session, StateBuilder& builder)
{
    session = blobextest::beginSession(install.path());
    blobextest::ConnectBlock block;
    block.catalogue(1, install.folder("asi"));
    ASSERT_EQ(blobextest::connect(session, block), 0);
    builder.header.catCode = "ASI";
    builder.header.modelCode = nullptr;
    builder.header.modelId = 15;
    builder.header.modVis = 2;
    builder.header.modeIhm = 2;
}

void SampleCatalogue::SetUp() { beginSampleSession(install, session, builder); }

void SampleCatalogue::TearDown()
{
    MODCOR_FreeAll(session);
    BLBX_End(&session);
}

void SampleCatalogue::prepare()
{
    const ExtModelState s = builder.state();
    ASSERT_EQ(chain.Preparer(session, &s, 1), 0);
}

} // namespace moddsp_test
