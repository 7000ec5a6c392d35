// The menu command table: the ids of its entries and the place the navigator window is
// asked to show.
#include "cnavi/menu_cmd_table.h"

#include "cnavi/configur.h"
#include "recording_navigator.h"

#include <gtest/gtest.h>

using namespace cnavi;

namespace {

TEST(MenuCmdTable, EntriesAreNumberedFromBase250AndShowTheirPlace)
{
    CConfigur settings;
    navtest::CallLog shown;
    navtest::RecordingNavigatorWindow window(shown);
    settings.SetOwnerWindow(&window);
    CMenuCmdTable table(45000, &settings);
    EXPECT_EQ(table.Add("Moteurs", 12), 45250);
    EXPECT_EQ(table.Add("Capteurs", 65535), 45251);

    struct Case { UINT id; BOOL handled; };
    const Case cases[] = {{45249, FALSE}, {45250, TRUE}, {45251, TRUE}, {45252, FALSE}, {0, FALSE}, {45000, FALSE}};
    for (const Case& c : cases) EXPECT_EQ(table.OnCommand(c.id), c.handled) << c.id;
    EXPECT_EQ(shown, (navtest::CallLog{"ShowHierarchyPlace(Moteurs, 12)", "ShowHierarchyPlace(Capteurs, 65535)"}));

    // Without a window that shows places the entry is still the table's.
    settings.SetOwnerWindow(nullptr);
    EXPECT_TRUE(table.OnCommand(45250));
    EXPECT_EQ(shown.size(), 2u);
}

} // namespace
