// What the drawing tests share: a canvas mapped like a drawing view (view_canvas.h), and a
// real interaction monitor with one event tool (the engine's public test fixture), so that
// the pressed, current and previous points and the key flags come from the engine as in a
// view.
#pragma once

#include "drawdocs/doc_sketch.h"
#include "view_canvas.h"

#include <dlgwatch_testhost/event_tool_test.h>

#include <sketch/sketch.h>

#include <afxwin.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// A decor document, a canvas and a monitor whose current tool is an event tool: the test
// moves the pointer with Press, MoveTo and Release as a view would.
class DrawingTest : public dlgwatch_testhost::EventToolTest {
protected:
    void SetUp() override {
        EventToolTest::SetUp();
        if (HasFatalFailure())
            return;
        resources = ::LoadLibrary(BPRES_LIBRARY);
        ASSERT_NE(resources, nullptr);
        AfxSetResourceHandle(resources);
        char title[64] = {};
        RECT work{};
        ASSERT_TRUE(document.New(&work, title));
    }

    void TearDown() override {
        AfxSetResourceHandle(::GetModuleHandle(nullptr));
        if (resources != nullptr)
            ::FreeLibrary(resources);
        EventToolTest::TearDown();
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
    Canvas canvas;
    CDocSketch document;
};
