// How a tree or a grid finds the panes around it.
#include "cnavi/hierarchy_panes.h"

#include "recording_panes.h"

#include <gtest/gtest.h>

namespace {

TEST(HierarchyPanes, AreThoseOfTheParentWindowWhenItOffersThem)
{
    CWinApp app{"Navigateur"};
    RecordingPanes view;
    ASSERT_TRUE(view.CreateEx(0, nullptr, "Vue", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "Arbre", WS_CHILD, CRect(0, 0, 50, 50), &view, 101));
    EXPECT_EQ(cnavi::PanesOf(&child), static_cast<cnavi::IHierarchyPanes*>(&view));

    // A parent that is a plain window, no parent, no window: none.
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, "Fenetre", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    CWnd orphan;
    ASSERT_TRUE(orphan.Create(nullptr, "Liste", WS_CHILD, CRect(0, 0, 50, 50), &plain, 102));
    EXPECT_EQ(cnavi::PanesOf(&orphan), nullptr);
    EXPECT_EQ(cnavi::PanesOf(&view), nullptr);
    CWnd unmade;
    EXPECT_EQ(cnavi::PanesOf(&unmade), nullptr);
    EXPECT_EQ(cnavi::PanesOf(nullptr), nullptr);

    child.DestroyWindow();
    orphan.DestroyWindow();
    plain.DestroyWindow();
    view.DestroyWindow();
}

} // namespace
