// What the drawing tests share: a canvas mapped like a drawing view (view_canvas.h), and a
// real interaction monitor with one event tool, so that the pressed, current and previous
// points and the key flags come from the engine as in a view.
#pragma once

#include "drawdocs/doc_sketch.h"
#include "monitor.h"
#include "monitor_fixture.h"
#include "view_canvas.h"

#include <sketch/sketch.h>

#include <afxwin.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// A decor document, a canvas and a monitor whose current tool is an event tool: the test
// moves the pointer with Press, MoveTo and Release as a view would.
class DrawingTest : public dlgwatch_tests::MonitorTest {
protected:
    void SetUp() override {
        MonitorTest::SetUp();
        resources = ::LoadLibrary(BPRES_LIBRARY);
        ASSERT_NE(resources, nullptr);
        AfxSetResourceHandle(resources);
        using namespace grammar_bytes;
        for (const char* name : {"Start", "Cursor", "Feedback", "Move", "Up"})
            host.addNames({{name, 0, dlgwatch_testhost::Role::ToolCallback}});
        host.addNames({{"End", 1, dlgwatch_testhost::Role::ToolCallback}});
        Tool t;
        t.kind = 1;
        t.slots = {0, 1, 0xFFFF, 3, 4, 5};
        t.cursorId = 32512;
        t.args[1] = {{1, 0}};
        Grammar g;
        g.rules = {{"start", {tool(0), kw(kRetour), p(';')}}};
        g.actions = {{"Start", 0}, {"End", 1}, {"Cursor", 0}, {"Feedback", 0}, {"Move", 0}, {"Up", 0}};
        g.globals = 1;
        g.tools = {t};
        monitor = load(g);
        ASSERT_TRUE(monitor->m_valid);
        MO_LancerMoniteur(monitor);
        monitor->m_currentTool = monitor->m_tools[0].get();
        char title[64] = {};
        RECT work{};
        ASSERT_TRUE(document.New(&work, title));
    }

    void TearDown() override {
        AfxSetResourceHandle(::GetModuleHandle(nullptr));
        if (resources != nullptr)
            ::FreeLibrary(resources);
        MonitorTest::TearDown();
    }

    void MoveTo(LONG x, LONG y, LONG keys = 0) { MO_MouseMove(canvas.dc(), x, y, keys); }
    void Press(LONG x, LONG y, LONG keys = 0) {
        MoveTo(x, y, keys);
        MO_MouseDown(canvas.dc(), x, y, keys);
    }
    void Release(LONG keys = 0) {
        MoveTo(MO_GetPointCourant().x, MO_GetPointCourant().y, keys);
        MO_MouseUp(canvas.dc(), 0, 0, keys);
    }

    DWORD AddRectangle(RECT r, BOOL select = TRUE) {
        DWORD id = EG_CreateRectangle(document.GetSketch(), nullptr, &r, FALSE);
        EXPECT_NE(id, 0u);
        if (select)
            EG_SelectObject(document.GetSketch(), nullptr, id);
        return id;
    }
    int Objects() const {
        int count = 0;
        for (DWORD id = 0; (id = EG_GetNextObject(document.GetSketch(), DWORD(-1), id)) != 0 && count < 100000;)
            ++count;
        return count;
    }
    std::string Message() const { return MO_GetMessage() != nullptr ? MO_GetMessage() : ""; }

    HINSTANCE resources = nullptr;
    CMoniteur* monitor = nullptr;
    Canvas canvas;
    CDocSketch document;
};
