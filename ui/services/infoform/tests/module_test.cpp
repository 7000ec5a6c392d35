// The library set-up: one library object per module context, the switch to the library's
// own resources and back, and its texts found from the client.
#include "infoform/infoform.h"

#include <gtest/gtest.h>

namespace {

TEST(InfoformModule, InitJoinsOnceAndTheSwitchRestoresTheHandle)
{
    CDynLinkLibrary* library = InitInfoformDll();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(InitInfoformDll(), library) << "a second call returns the same object";
    EXPECT_FALSE(library->m_bSystem);

    AfxSetResourceHandle(::GetModuleHandle(NULL));
    const HINSTANCE before = AfxGetResourceHandle();
    const HINSTANCE previous = infoform::SwitchInfoformResources(nullptr);
    EXPECT_EQ(previous, before);
    EXPECT_EQ(AfxGetResourceHandle(), library->m_hResource);
    infoform::SwitchInfoformResources(previous);
    EXPECT_EQ(AfxGetResourceHandle(), before);

    EXPECT_STREQ(infoform::LoadInfoformString(63103), "Impossible de lancer cette application !");
    EXPECT_STREQ(infoform::LoadInfoformString(63199), "");
    EXPECT_EQ(AfxGetResourceHandle(), before);
    AfxSetResourceHandle(NULL);
    infoform::LoadInfoformString(63103);
    EXPECT_EQ(AfxGetModuleState()->m_hCurrentResourceHandle, nullptr) << "a null handle is put back too";
}

} // namespace
