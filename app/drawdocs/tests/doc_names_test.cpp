#include "drawdocs/apmin_doc_names.h"
#include "drawdocs/decor_names.h"
#include "drawdocs/doc_names.h"
#include "drawdocs/doc_sketch.h"
#include "drawdocs/folio_names.h"

#include "framework/main_frame.h"

#include <dlgwatch_testhost/manifest.h>

#include <gtest/gtest.h>

#include <string>

namespace {

template <size_t N> MonitorActionFn<N> Named(const char* name) {
    return reinterpret_cast<MonitorActionFn<N>>(GetDocBaseFunctionByName(name));
}

// The gestures serve tool slots: the engine calls them with the device context first and
// reads no answer, so a test reads the record they wrote.
template <size_t N> MonitorToolFn<N> Tool(const char* name) {
    return reinterpret_cast<MonitorToolFn<N>>(GetDocBaseFunctionByName(name));
}
template <size_t N, class... Cells> ActionStatus* AsTool(const char* name, Cells... cells) {
    GetActionStatus()->result = -1;
    Tool<N>(name)(nullptr, cells...);
    return GetActionStatus();
}

MonitorCell Cell(const void* p) { return reinterpret_cast<MonitorCell>(p); }

struct Outcome {
    LONG result;
    LONG hasValue;
    MonitorCell value;
};

Outcome Of(ActionStatus* status) { return Outcome{status->result, status->hasValue, status->value}; }

// Every test starts and ends without an active document.
class DocNames : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(GetActiveDocument(), nullptr); }
    void TearDown() override {
        Named<1>("DocActivate")(0);
        ASSERT_EQ(GetActiveDocument(), nullptr);
    }
};

TEST_F(DocNames, NamesResolveExactlyAndTheFrameAsksThem) {
    EXPECT_NE(GetDocBaseFunctionByName("DocPaint"), nullptr);
    EXPECT_NE(GetDocBaseFunctionByName("DrawGhost"), nullptr);
    for (const char* unknown : {"docpaint", "DOCPAINT", "DocPaint ", "", "DocCreateSketch"})
        EXPECT_EQ(GetDocBaseFunctionByName(unknown), nullptr) << unknown;
    EXPECT_EQ(GetDocBaseFunctionByName(nullptr), nullptr);
    for (size_t i = 0; i < DocBaseNames().count; ++i)
        EXPECT_EQ(GetDocBaseFunctionByName(DocBaseNames().entries[i].name), DocBaseNames().entries[i].function);

    CMainFrame frame;
    EXPECT_EQ(frame.GetAction("DocIsSelectionEmpty"), GetDocBaseFunctionByName("DocIsSelectionEmpty"));
}

// The engine calls a name as the program's grammar declares it: an action through the type
// of its cells, a callback through the tool-callback type (the device context, in an end
// slot the end flag, then its values). Each table entry says which form its function has.
TEST_F(DocNames, EveryNameHasTheFormTheProgramsGrammarCallsItWith) {
    const auto manifest = dlgwatch_testhost::readManifest(PROGRAM_MANIFEST);
    ASSERT_GT(manifest.size(), 400u);
    using dlgwatch_testhost::Role;
    int callbacks = 0;
    for (const NameTable* table : {&DocBaseNames(), &DecorNames(), &ApminDocNames(), &FolioNames()})
        for (size_t i = 0; i < table->count; ++i) {
            const NamedFunction& entry = table->entries[i];
            const auto declared = manifest.find(entry.name);
            if (declared == manifest.end()) continue; // not in the program's grammar yet
            const Role role = declared->second.role;
            if (role == Role::Action) {
                EXPECT_EQ(entry.form, NameForm::Action) << entry.name;
            } else {
                ++callbacks;
                // A callback no end slot holds yet may still be an end slot's.
                EXPECT_TRUE(entry.form == NameForm::EndToolCallback ||
                            (role == Role::ToolCallback && entry.form == NameForm::ToolCallback))
                    << entry.name;
            }
            const int cells = declared->second.arguments + (entry.form == NameForm::Action ? 0 : 1) +
                              (entry.form == NameForm::EndToolCallback ? 1 : 0);
            EXPECT_EQ(entry.argumentCount, cells) << entry.name;
        }
    EXPECT_EQ(callbacks, 30) << "every drawing callback of the grammar";
}

TEST_F(DocNames, WithoutAnActiveDocument) {
    RECT rect{};
    EXPECT_EQ(Of(Named<0>("DocIsSelectionEmpty")()).result, 1);
    EXPECT_EQ(Of(Named<0>("DocIsClipboardEmpty")()).result, 1);
    EXPECT_EQ(Of(Named<1>("DocGetRectWork")(Cell(&rect))).result, 0);
    EXPECT_EQ(Of(Named<0>("DocIsModified")()).result, 0);
    LONG state = 0;
    EXPECT_EQ(Of(AsTool<2>("SelectInit", Cell(&state), MonitorCell(0))).result, 1);
    EXPECT_EQ(Of(AsTool<0>("DrawGhost")).result, 1);
    // A null document is never used.
    EXPECT_EQ(Of(Named<4>("DocPaint")(0, 0, 0, 0)).result, 0);
    EXPECT_EQ(Of(Named<3>("DocNew")(0, Cell(&rect), 0)).result, 0);
    EXPECT_EQ(Of(Named<4>("DocSerialize")(0, 0, 0, 0)).result, 0);
}

TEST_F(DocNames, ActivateAnswersThePreviousAndDeleteClearsOnlyItsOwn) {
    auto* first = new CDocSketch;
    auto* second = new CDocSketch;
    Outcome activated = Of(Named<1>("DocActivate")(Cell(first)));
    EXPECT_EQ(activated.hasValue, 1);
    EXPECT_EQ(activated.value, 0);
    EXPECT_EQ(Of(Named<1>("DocActivate")(Cell(first))).value, Cell(first));
    EXPECT_EQ(Of(Named<1>("DocDelete")(Cell(second))).result, 1);
    EXPECT_EQ(GetActiveDocument(), first);
    EXPECT_EQ(Of(Named<1>("DocDelete")(Cell(first))).result, 1);
    EXPECT_EQ(GetActiveDocument(), nullptr);
    EXPECT_EQ(Of(Named<1>("DocDelete")(0)).result, 1);
}

TEST_F(DocNames, DocumentEntriesReachTheActiveDocument) {
    auto* document = new CDocSketch;
    Named<1>("DocActivate")(Cell(document));
    RECT work{};
    char title[256] = {};
    EXPECT_EQ(Of(Named<3>("DocNew")(Cell(document), Cell(&work), Cell(title))).result, 1);
    RECT got{};
    EXPECT_EQ(Of(Named<1>("DocGetRectWork")(Cell(&got))).result, 1);
    EXPECT_EQ(got.left, -15000);
    LONG one = 1, xStep = 10, yStep = 30;
    EXPECT_EQ(Of(Named<1>("DocSetModified")(Cell(&one))).result, 1);
    EXPECT_EQ(Of(Named<0>("DocIsModified")()).result, 1);
    EXPECT_EQ(Of(Named<2>("DocSetGrid")(Cell(&xStep), Cell(&yStep))).result, 1);
    EXPECT_EQ(document->GetGrid().cy, 30);
    EXPECT_EQ(Of(Named<0>("DocIsSelectionEmpty")()).result, 1);
    Named<1>("DocDelete")(Cell(document));
}

TEST_F(DocNames, NullPointerArgumentsAreRefused) {
    auto* document = new CDocSketch;
    Named<1>("DocActivate")(Cell(document));
    LONG value = 1;
    CPointArray points;
    struct Case {
        const char* name;
        ActionStatus* (*call)(MonitorCell value, MonitorCell points);
    };
    const Case cases[] = {
        {"DocSetModified", [](MonitorCell, MonitorCell) { return Named<1>("DocSetModified")(0); }},
        {"DocSetRectWork", [](MonitorCell, MonitorCell) { return Named<1>("DocSetRectWork")(0); }},
        {"DocGetRectWork", [](MonitorCell, MonitorCell) { return Named<1>("DocGetRectWork")(0); }},
        {"DocSetGrid", [](MonitorCell v, MonitorCell) { return Named<2>("DocSetGrid")(v, 0); }},
        {"DocSetProximity", [](MonitorCell, MonitorCell) { return Named<1>("DocSetProximity")(0); }},
        {"DocAddGhost", [](MonitorCell v, MonitorCell p) { return Named<3>("DocAddGhost")(0, v, p); }},
        {"DocDoSelection", [](MonitorCell v, MonitorCell p) { return Named<6>("DocDoSelection")(v, v, v, v, 0, p); }},
        {"DocResizeSelection",
         [](MonitorCell v, MonitorCell p) { return Named<5>("DocResizeSelection")(v, v, v, 0, p); }},
        {"PushRect", [](MonitorCell, MonitorCell p) { return Named<2>("PushRect")(0, p); }},
        {"PushPoint", [](MonitorCell v, MonitorCell) { return Named<3>("PushPoint")(v, v, 0); }},
        {"PopPoint", [](MonitorCell, MonitorCell) { return Named<1>("PopPoint")(0); }},
        {"IsSamePoint", [](MonitorCell v, MonitorCell p) { return Named<3>("IsSamePoint")(0, v, p); }},
        {"SelectDown", [](MonitorCell, MonitorCell) { return AsTool<2>("SelectDown", MonitorCell(0), MonitorCell(0)); }},
        {"RefreshSelectGhost",
         [](MonitorCell v, MonitorCell) { return AsTool<3>("RefreshSelectGhost", MonitorCell(0), v, MonitorCell(0)); }},
        {"ResizeInit", [](MonitorCell v, MonitorCell) { return AsTool<2>("ResizeInit", v, MonitorCell(0)); }},
        {"RefreshResizeGhost",
         [](MonitorCell v, MonitorCell) { return AsTool<3>("RefreshResizeGhost", v, MonitorCell(0), v); }},
    };
    for (const Case& c : cases) {
        ActionStatus* status = c.call(Cell(&value), Cell(&points));
        EXPECT_EQ(status->result, 0) << c.name;
        EXPECT_EQ(status->hasValue, 0) << c.name;
    }
    EXPECT_EQ(points.GetSize(), 0);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(Of(Named<1>("DeleteTabPoints")(0)).result, 1);
    EXPECT_EQ(Of(Named<1>("InitTabPoints")(0)).result, 1);
    EXPECT_EQ(Of(Named<1>("IsEmptyTabPoints")(0)).result, 1);
    Named<1>("DocDelete")(Cell(document));
}

TEST_F(DocNames, PointTables) {
    Outcome created = Of(Named<0>("CreateTabPoints")());
    ASSERT_EQ(created.hasValue, 1);
    MonitorCell table = created.value;
    EXPECT_EQ(Of(Named<1>("IsEmptyTabPoints")(table)).result, 1);
    LONG x1 = 1, y1 = 2, x2 = 3, y2 = 4;
    Named<3>("PushPoint")(Cell(&x1), Cell(&y1), table);
    Named<3>("PushPoint")(Cell(&x2), Cell(&y2), table);
    EXPECT_EQ(Of(Named<1>("IsEmptyTabPoints")(table)).result, 0);
    EXPECT_EQ(Of(Named<3>("IsSamePoint")(Cell(&x2), Cell(&y2), table)).result, 1);
    EXPECT_EQ(Of(Named<3>("IsSamePoint")(Cell(&x1), Cell(&y1), table)).result, 0);
    EXPECT_EQ(Of(Named<1>("PopPoint")(table)).result, 1);
    EXPECT_EQ(reinterpret_cast<CPointArray*>(table)->GetLastRemoved().y, 4);
    EXPECT_EQ(Of(Named<3>("IsSamePoint")(Cell(&x1), Cell(&y1), table)).result, 1);

    RECT rect{-7, 8, 9, -10};
    EXPECT_EQ(Of(Named<2>("PushRect")(Cell(&rect), table)).result, 1);
    auto* points = reinterpret_cast<CPointArray*>(table);
    ASSERT_EQ(points->GetSize(), 3);
    EXPECT_EQ(points->GetData()[2].y, -10);
    EXPECT_EQ(Of(Named<1>("InitTabPoints")(table)).result, 1);
    EXPECT_EQ(points->GetSize(), 0);
    EXPECT_EQ(Of(Named<3>("IsSamePoint")(Cell(&x1), Cell(&y1), table)).result, 0);
    EXPECT_EQ(Of(Named<1>("DeleteTabPoints")(table)).result, 1);
}

} // namespace
