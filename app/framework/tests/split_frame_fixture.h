// What the tests of the document frame share: the view fixture with framework documents in
// split frames, the registered fakes, and a data object class of the tests.
#pragma once

#include "view_fixture.h"
#include "fake_services.h"

#include "framework/dezorodo_view.h"
#include "framework/drag_list.h"
#include "framework/framework_document.h"
#include "framework/pane_classes.h"
#include "framework/split_frame.h"
#include "framework/working_view.h"

namespace frameworktest {

class SplitFrameTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        fakes = std::make_unique<RegisteredFakes>();
    }
    void TearDown() override {
        ViewTest::TearDown();
        fakes.reset();
    }
    CRuntimeClass* documentClass() override { return RUNTIME_CLASS(CDezorodoDoc); }
    CRuntimeClass* viewClass() override { return RUNTIME_CLASS(CDezorodoView); }
    CRuntimeClass* frameClass() override { return RUNTIME_CLASS(CSplitFrame); }

    // A new document in a new split frame.
    CSplitFrame* openFrame() {
        app.OnFileNew();
        return dynamic_cast<CSplitFrame*>(frame->MDIGetActive());
    }

    std::unique_ptr<RegisteredFakes> fakes;
};

} // namespace frameworktest
