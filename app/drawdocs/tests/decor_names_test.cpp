// The decor names, called through their table with the grammar's calling form: lookup and
// fallback, answers without a document, attributes of the selection, text attributes,
// layers, factors and the point entries.
#include "drawdocs/decor_names.h"
#include "drawdocs/doc_names.h"
#include "drawing_fixture.h"

#include "framework/main_frame.h"

#include <string>

namespace {

template <size_t N> MonitorActionFn<N> Named(const char* name) {
    return reinterpret_cast<MonitorActionFn<N>>(GetDecorFunctionByName(name));
}

// The ghosts serve tool slots: called with the device context first, they answer nothing,
// so a test reads the record they wrote.
template <size_t N, class... Cells> LONG ToolResult(const char* name, HDC dc, Cells... cells) {
    GetActionStatus()->result = -1;
    reinterpret_cast<MonitorToolFn<N>>(GetDecorFunctionByName(name))(dc, cells...);
    return GetActionStatus()->result;
}

MonitorCell Cell(const void* p) { return reinterpret_cast<MonitorCell>(p); }

LONG Result(ActionStatus* status) { return status->result; }

TEST(DecorNameTable, NamesResolveExactlyAndFallBackToTheBaseNames) {
    EXPECT_EQ(DecorNames().count, 109u);
    for (size_t i = 0; i < DecorNames().count; ++i)
        EXPECT_EQ(GetDecorFunctionByName(DecorNames().entries[i].name), DecorNames().entries[i].function);
    EXPECT_EQ(std::string(DecorNames().entries[0].name), "DocCreateSketch");
    EXPECT_EQ(std::string(DecorNames().entries[DecorNames().count - 1].name), "DocGetFactorBmp");
    EXPECT_EQ(GetDecorFunctionByName("DocPaint"), GetDocBaseFunctionByName("DocPaint"));
    for (const char* unknown : {"doccreatesketch", "DocCreateSketch ", "", "dlgcalque", "OpenBib2"})
        EXPECT_EQ(GetDecorFunctionByName(unknown), nullptr) << unknown;
    CMainFrame frame;
    EXPECT_EQ(frame.GetAction("DocCreateSketch"), GetDecorFunctionByName("DocCreateSketch"));
    EXPECT_EQ(frame.GetAction("DocIsSelectionEmpty"), GetDocBaseFunctionByName("DocIsSelectionEmpty"));
}

TEST(DecorNameTable, WithoutADocumentOnlyTheQuestionsAndGhostsAnswerOne) {
    ASSERT_EQ(GetActiveDocument(), nullptr);
    LONG state = 0;
    LONG flag = 1;
    CPointArray table;
    EXPECT_EQ(Result(Named<1>("DocSelectAll")(0)), 1);
    EXPECT_EQ(Result(Named<0>("DocSelectionSketchEmpty")()), 1);
    EXPECT_EQ(Result(Named<0>("DocSelSketchMoreThan2")()), 1);
    EXPECT_EQ(Result(Named<0>("DocSelSketchHasOnlyGroups")()), 1);
    EXPECT_EQ(Result(Named<0>("DocDestroyGhost")()), 1);
    EXPECT_EQ(ToolResult<2>("PolylineGhost", nullptr, Cell(&table), Cell(&state)), 1);
    EXPECT_EQ(ToolResult<2>("RefreshCotesGhost", nullptr, MonitorCell(0), Cell(&table)), 1);
    EXPECT_EQ(Result(Named<0>("DocCanUndo")()), 0);
    EXPECT_EQ(Result(Named<2>("DocSetDecorVisible")(Cell(&flag), 0)), 0);
    EXPECT_EQ(Result(Named<4>("DocCreateCotesHorz")(Cell(&flag), Cell(&flag), Cell(&table), 0)), 0);
    EXPECT_EQ(table.GetSize(), 0) << "the table is left as it was";
}

class DecorNamesOnADocument : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        ActionStatus* made = Named<0>("DocCreateSketch")();
        ASSERT_EQ(made->hasValue, 1);
        sketch = reinterpret_cast<CDocSketch*>(made->value);
        ASSERT_NE(sketch, nullptr);
        Named<1>("DocActivate")(Cell(sketch));
        char title[64] = {};
        RECT work{};
        sketch->New(&work, title);
    }
    void TearDown() override {
        Named<1>("DocDelete")(Cell(sketch));
        EXPECT_EQ(GetActiveDocument(), nullptr);
        DrawingTest::TearDown();
    }
    WORD Drawing() const { return sketch->GetSketch(); }
    CDocSketch* sketch = nullptr;
};

// A ghost's entry has the tool-callback form: the device context the engine hands the tool's
// slot is the one the active document draws on, and a second drawing erases the first.
TEST_F(DecorNamesOnADocument, AGhostDrawsOnTheDeviceContextItsToolSlotIsGiven) {
    SetROP2(canvas.dc(), R2_NOTXORPEN);
    Press(-200, -100);
    MoveTo(400, 700);
    const auto blank = canvas.Pixels();
    EXPECT_EQ(ToolResult<0>("RectangleGhost", canvas.dc()), 1);
    EXPECT_NE(canvas.Pixels(), blank);
    EXPECT_EQ(ToolResult<0>("RectangleGhost", canvas.dc()), 1);
    EXPECT_EQ(canvas.Pixels(), blank);
}

TEST_F(DecorNamesOnADocument, TheCommonAttributesOfTheSelectionIgnoreTheFillOfLines) {
    EG_ChangeColorTrait(Drawing(), 12);
    EG_ChangeTypeTrait(Drawing(), 1);
    EG_ChangeColorBrush(Drawing(), 20);
    EG_ChangeTypeBrush(Drawing(), 3);
    RECT r{0, 100, 100, 0};
    EG_SelectObject(Drawing(), nullptr, EG_CreateRectangle(Drawing(), nullptr, &r, FALSE));
    EG_ChangeTypeTrait(Drawing(), 2);
    EG_ChangeColorBrush(Drawing(), 7);
    POINT line[2] = {{0, 0}, {500, 500}};
    EG_SelectObject(Drawing(), nullptr, EG_CreateSegment(Drawing(), nullptr, line, FALSE));
    LONG colour = 0, type = 0, fill = 0, pattern = 0;
    EXPECT_EQ(Result(Named<4>("DocGetSelAttributes")(Cell(&colour), Cell(&type), Cell(&fill), Cell(&pattern))), 1);
    EXPECT_EQ(colour, 12);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(fill, 20);
    EXPECT_EQ(pattern, 3);
}

TEST_F(DecorNamesOnADocument, TheTextAttributesOfTheSelectionCompareEveryText) {
    LONG colour = 0, style = 0, rotation = 0, mask = 0, same = 0;
    EXPECT_EQ(Result(Named<5>("DocGetTxtSelAtt")(Cell(&colour), Cell(&style), Cell(&rotation), Cell(&mask),
                                                 Cell(&same))),
              0)
        << "no text selected";
    for (BYTE textColour : {BYTE(5), BYTE(6)}) {
        EG_ChangeColorText(Drawing(), textColour);
        EG_ChangeRotationText(Drawing(), 90);
        POINT at{0, textColour * 1000};
        EG_SelectObject(Drawing(), nullptr, EG_CreateText(Drawing(), nullptr, "abc", &at, FALSE));
    }
    EXPECT_EQ(Result(Named<5>("DocGetTxtSelAtt")(Cell(&colour), Cell(&style), Cell(&rotation), Cell(&mask),
                                                 Cell(&same))),
              1);
    EXPECT_EQ(colour, 0);
    EXPECT_EQ(rotation, 90);
    EXPECT_EQ(same, 1);

    // Nothing to change still makes an undoable step.
    LONG none = 0;
    EXPECT_EQ(Result(Named<6>("DocSetTxtSelAtt")(Cell(&none), Cell(&style), Cell(&rotation), Cell(&none),
                                                 Cell(&none), 0)),
              1);
    EXPECT_EQ(Result(Named<0>("DocCanUndo")()), 1);
    LONG red = 12;
    EXPECT_EQ(Result(Named<6>("DocSetTxtSelAtt")(Cell(&red), Cell(&style), Cell(&rotation), Cell(&none),
                                                 Cell(&none), 0)),
              1);
    Named<5>("DocGetTxtSelAtt")(Cell(&colour), Cell(&style), Cell(&rotation), Cell(&mask), Cell(&same));
    EXPECT_EQ(colour, 12);
}

TEST_F(DecorNamesOnADocument, FactorsAreKeptBetweenAThousandthAndAHundred) {
    struct Case {
        double factor;
        LONG accepted;
    } cases[] = {{0.0005, 0}, {0.001, 1}, {100.0, 1}, {100.0001, 0}, {-1.0, 0}, {2.5, 1}};
    for (const Case& c : cases) {
        double before = 0;
        Named<1>("DocGetFactorBmp")(Cell(&before));
        EXPECT_EQ(Result(Named<1>("DocSetFactorBmp")(Cell(&c.factor))), c.accepted) << c.factor;
        EXPECT_EQ(Result(Named<1>("DocSetFactorWmf")(Cell(&c.factor))), c.accepted) << c.factor;
        double after = 0;
        Named<1>("DocGetFactorBmp")(Cell(&after));
        EXPECT_EQ(after, c.accepted ? c.factor : before);
    }
    EXPECT_EQ(Result(Named<1>("DocSetFactorBmp")(0)), 0);
}

TEST_F(DecorNamesOnADocument, ALayerMadeActiveWhileHiddenIsShownFirst) {
    LONG active = 4, visible = 4 | 1, option1 = 1, option2 = 0;
    CPointArray area;
    EXPECT_EQ(Result(Named<5>("DocSetInfoOnCalque")(Cell(&active), Cell(&visible), Cell(&option1), Cell(&option2),
                                                    Cell(&area))),
              1);
    EXPECT_EQ(area.GetSize(), 2) << "the whole work rectangle";
    LONG out[4] = {};
    EXPECT_EQ(Result(Named<4>("DocGetInfoOnCalque")(Cell(&out[0]), Cell(&out[1]), Cell(&out[2]), Cell(&out[3]))),
              1);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(out[1], 5);
    EXPECT_EQ(out[2], 1);
    EXPECT_EQ(out[3], 0);

    // The selection moved to a hidden layer leaves the selection.
    RECT r{0, 100, 100, 0};
    const DWORD id = EG_CreateRectangle(Drawing(), nullptr, &r, FALSE);
    EG_SelectObject(Drawing(), nullptr, id);
    LONG mask = 0;
    EXPECT_EQ(Result(Named<1>("DocGetCalqueSelection")(Cell(&mask))), 1);
    EXPECT_EQ(mask, 4);
    LONG hidden = 8;
    EXPECT_EQ(Result(Named<2>("DocSetCalqueSelection")(Cell(&hidden), 0)), 1);
    EXPECT_EQ(EG_GetCalcObj(Drawing(), id), 8u);
    EXPECT_TRUE(sketch->IsSelectionEmpty());
    EXPECT_EQ(Result(Named<1>("DocGetCalqueSelection")(Cell(&mask))), 0);
    EXPECT_EQ(mask, 0);
}

TEST_F(DecorNamesOnADocument, PointsAreReadAndWrittenWithinTheirTable) {
    CPointArray table;
    table.Add(-7, 70000);
    LONG index = 0, x = 99, y = 99;
    EXPECT_EQ(Result(Named<3>("GetXCoordOfPoint")(Cell(&table), Cell(&index), Cell(&x))), 1);
    EXPECT_EQ(Result(Named<3>("GetYCoordOfPoint")(Cell(&table), Cell(&index), Cell(&y))), 1);
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, 70000);
    for (LONG outside : {-1L, 1L}) {
        x = 99;
        EXPECT_EQ(Result(Named<3>("GetXCoordOfPoint")(Cell(&table), Cell(&outside), Cell(&x))), 0);
        EXPECT_EQ(x, 99);
    }
    POINT point{1, 2};
    LONG nx = -40000, ny = 40000;
    EXPECT_EQ(Result(Named<3>("SetPointCoords")(Cell(&point), Cell(&nx), Cell(&ny))), 1);
    EXPECT_EQ(point.x, -40000);
    EXPECT_EQ(Result(Named<3>("GetPointCoords")(Cell(&point), Cell(&x), Cell(&y))), 1);
    EXPECT_EQ(y, 40000);
}

TEST_F(DecorNamesOnADocument, ShapesAndDimensionsAreCreatedFromTheGrammarsVariables) {
    LONG l = 0, t = 100, r = 200, b = 0;
    CPointArray area;
    EXPECT_EQ(Result(Named<5>("DocCreateRectangle")(Cell(&l), Cell(&t), Cell(&r), Cell(&b), Cell(&area))), 1);
    EXPECT_EQ(Result(Named<5>("DocCreateEllipse")(Cell(&l), Cell(&t), Cell(&l), Cell(&b), Cell(&area))), 0);

    // The circle's radius stops at the nearest side of the work rectangle.
    CPointArray centre;
    centre.Add(15000 - 40, 0);
    LONG x = 0, y = 0;
    EXPECT_EQ(Result(Named<4>("DocCreateCircle")(Cell(&x), Cell(&y), Cell(&centre), 0)), 1);
    RECT circle{};
    EG_GetRectObject(Drawing(), EG_SelectionNext(Drawing(), 0), FALSE, &circle);
    EXPECT_EQ(circle.right, 15000);

    CPointArray measured;
    measured.Add(0, 0);
    measured.Add(2000, 0);
    LONG height = 20000; // beyond the limits: the dimension line stays inside
    EXPECT_EQ(Result(Named<4>("DocCreateCotesHorz")(Cell(&x), Cell(&height), Cell(&measured), 0)), 1);
    EXPECT_EQ(measured.GetData()[2].y, 11000 - 100);
}

} // namespace
