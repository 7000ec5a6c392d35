// The fixture of the tests of windows built on the satellite library's texts and
// templates: the library loaded and named the navigator's, an owner window over it.
#pragma once

#include "cnavi/program_start.h"

#include <gtest/gtest.h>

class SatelliteFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        resources = ::LoadLibrary(NAVRES32_LIBRARY);
        ASSERT_NE(resources, nullptr);
        cnavi::SetNavigatorResources(resources);
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Navigateur", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0));
    }
    void TearDown() override
    {
        if (owner.GetSafeHwnd()) owner.DestroyWindow();
        cnavi::SetNavigatorResources(nullptr);
        if (resources) ::FreeLibrary(resources);
    }

    CWinApp app{"Navigateur"};
    HINSTANCE resources = nullptr;
    CWnd owner;
};
