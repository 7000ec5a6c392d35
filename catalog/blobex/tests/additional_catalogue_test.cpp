// The sample additional catalogue: its header read from the 34-byte text record, and its
// connection with its article base.
#include "blobex_fixture.h"
#include "session.h"
#include "session_table.h"

namespace blobextest {
namespace {

TEST(AdditionalCatalogue, SampleConnectsWithItsNameAndVersion)
{
    SampleInstallation install;
    BLBXSESSION session = beginSession(install.path());
    ConnectBlock block;
    block.catalogue(3, install.folder("useradd"));
    ASSERT_EQ(connect(session, block), 0)
        << readFile(win32HostPath(blobex::findSession(session)->ErrorLogFile().c_str()));
    ASSERT_EQ(BLBX_Init(session), 0);
    const blobex::RegistryTables& r = blobex::findSession(session)->registry;
    ASSERT_EQ(r.additionals.size(), 1u);
    EXPECT_EQ(r.additionals[0].code, "USR");
    EXPECT_EQ(r.additionals[0].name, "Pi\xE8" "ces AS-i de l'utilisateur");
    EXPECT_EQ(r.additionals[0].version, "1.0.0");
    ASSERT_EQ(r.articleBases.size(), 1u);
    EXPECT_EQ(r.articleBases[0].code, "UAR");
    BLBX_End(&session);
}

} // namespace
} // namespace blobextest
