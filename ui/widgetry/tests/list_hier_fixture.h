// A hierarchy list in a parent window that records the list's notifications and answers
// the drag and drop questions as the test says.
#pragma once

#include "widgetry_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include "list_hier_checks.h"
#include "widgetry/list_hier.h"

namespace widgetrytest {

struct Notice {
    std::string what;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Notice& o) const { return what == o.what && wParam == o.wParam && lParam == o.lParam; }
};

inline std::ostream& operator<<(std::ostream& os, const Notice& n)
{
    return os << n.what << "(" << n.wParam << ", " << n.lParam << ")";
}

class ListParent : public CFrameWnd {
public:
    std::vector<Notice> notices;
    std::function<LRESULT(WPARAM, LPARAM)> answer = [](WPARAM, LPARAM) { return LRESULT(0); };
    void PostNcDestroy() override {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == widgetry::msgHierExpand) notices.push_back({"expand", wParam, 0});
        else if (message == widgetry::msgHierCollapse) notices.push_back({"collapse", wParam, 0});
        else if (message == widgetry::msgHierNotification) {
            notices.push_back({"notify", wParam, lParam});
            return answer(wParam, lParam);
        } else if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE)
            notices.push_back({"selchange", LOWORD(wParam), 0});
        else if (message == WM_COMMAND && HIWORD(wParam) == LBN_DBLCLK)
            notices.push_back({"dblclk", LOWORD(wParam), 0});
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

template <class List = CListHier>
class HierListTest : public WidgetryTest {
protected:
    void SetUp() override
    {
        WidgetryTest::SetUp();
        ASSERT_TRUE(parent.Create(NULL, "Liste", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 77));
    }
    void TearDown() override
    {
        list.DestroyWindow();
        parent.DestroyWindow();
        WidgetryTest::TearDown();
    }
    // The item texts in tree order, "*" after the visible ones.
    std::string tree() const
    {
        std::string s;
        for (int i = 0; i < list.GetCount(); ++i) {
            HierItem* item = list.ItemAt(i);
            if (!s.empty()) s += " ";
            s += std::string(size_t(item->level), '.') + (LPCTSTR)*item->text + (item->visible ? "*" : "");
        }
        return s;
    }
    std::string lines()
    {
        std::string s;
        char buffer[64];
        for (int line = 0; line < list.SendMessage(LB_GETCOUNT); ++line) {
            list.GetText(line, buffer, sizeof buffer);
            if (!s.empty()) s += " ";
            s += buffer;
        }
        return s;
    }
    void expectConsistent() { EXPECT_EQ(hierProblems(list), ""); }

    ListParent parent;
    List list;
};

} // namespace widgetrytest
