// Generic object operations: creation and its checks, deletion, duplication and append,
// transformation, the work area, picking and the vertex lists.
#include "selection.h"
#include "sketch_fixture.h"

using namespace sketch;

namespace {

DWORD segment(WORD zone, BYTE* header, POINT a, POINT b) {
    POINT ends[2] = {a, b};
    return IG_SegCreate(zone, header, ends);
}

} // namespace

TEST_F(DrawingTest, ObjectsOfUnknownTypesAreRefused) {
    for (int type : {3, 12}) {
        DWORD id = 1;
        std::string traces = tracesOf([&] { EXPECT_NE(IG_DataObjCreate(drawing, header(), type, nullptr, &id), 0); });
        EXPECT_EQ(id, 0u);
        EXPECT_NE(traces.find("Index d'objet graphique INCORRECT"), std::string::npos) << traces;
    }
    EXPECT_EQ(getU32(header() + hdr::kObjectCounter), 0u);
}

TEST_F(DrawingTest, CreatedObjectsJoinTheCurrentLayerAndTheExtents) {
    putU32(header() + hdr::kCurrentLayer, layerId(2));
    DWORD id = segment(drawing, header(), {300, 50}, {100, 250});
    ASSERT_NE(id, 0u);
    std::vector<BYTE> image = record(id);
    EXPECT_EQ(image[kLineColourAt], 10);
    EXPECT_EQ(image[kLineTypeAt], 6);
    RECT r = getRect(image.data());
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 250);
    EXPECT_EQ(r.right, 300);
    EXPECT_EQ(r.bottom, 50);
    DWORD layer = 0;
    ASSERT_EQ(DM_RELInv(drawing, id, kChainLayer, &layer), 0);
    EXPECT_EQ(layer, layerId(2));
    EXPECT_EQ(getU32(header() + hdr::kObjectCounter), 1u);
    RECT graphic = getRect(header() + hdr::kGraphExtent);
    EXPECT_EQ(graphic.left, 100) << "a thin line has width 0";
    EXPECT_EQ(getRect(header() + hdr::kExtent).top, 250);
}

TEST_F(DrawingTest, WorkAreaConstraintRefusesObjectsThatLeaveIt) {
    header()[hdr::kWorkConstraint] = 1;
    std::string traces = tracesOf([&] { EXPECT_EQ(segment(drawing, header(), {100, 100}, {40000, 100}), 0u); });
    EXPECT_NE(traces.find("Objet hors de l'espace de travail!"), std::string::npos) << traces;
    EXPECT_EQ(DM_RECNbr(drawing, kSeg), 0);
    EXPECT_NE(segment(drawing, header(), {100, 100}, {30000, 100}), 0u);
    header()[hdr::kWorkConstraint] = 0;
    EXPECT_NE(segment(drawing, header(), {100, 100}, {40000, 100}), 0u);

    // A turn that is no quarter turn cannot be checked on a rectangle: it passes.
    header()[hdr::kWorkConstraint] = 1;
    EgTransform half;
    half.angle = 450;
    RECT inside{100, 200, 200, 100};
    EXPECT_EQ(IG_DataValidWork(drawing, header(), &half, &inside, 0, nullptr, 0, 0, FALSE), 0);
    EgTransform far;
    far.dx = 40000;
    EXPECT_EQ(IG_DataValidWork(drawing, header(), &far, &inside, 0, nullptr, 0, 0, FALSE), 1816);
}

TEST_F(DrawingTest, DeletingAnObjectRemovesItsVerticesAndReportsItsArea) {
    POINT points[3] = {{0, 0}, {100, 0}, {100, 100}};
    DWORD id = IG_PgnCreate(drawing, header(), 3, points, nullptr);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(DM_RECNbr(drawing, kVtx), 3);
    ASSERT_EQ(IG_ListSelPutObj(drawing, header(), id, nullptr), 0);
    RECT repaint{};
    ASSERT_EQ(IG_DataObjDelete(drawing, header(), id, TRUE, &repaint), 0);
    EXPECT_EQ(DM_RECNbr(drawing, kPgn), 0);
    EXPECT_EQ(DM_RECNbr(drawing, kVtx), 0);
    EXPECT_EQ(repaint.right, 100);
    EXPECT_TRUE(rectIsEmpty(getRect(header() + hdr::kSelectRect)));
    EXPECT_TRUE(rectIsEmpty(getRect(header() + hdr::kExtent)));
}

TEST_F(DrawingTest, AppendingTheSelectionIntoItselfSelectsOnlyTheCopies) {
    DWORD a = segment(drawing, header(), {0, 0}, {100, 100});
    DWORD b = segment(drawing, header(), {200, 0}, {300, 100});
    segment(drawing, header(), {400, 0}, {500, 100});
    ASSERT_EQ(IG_ListSelPutObj(drawing, header(), a, nullptr), 0);
    ASSERT_EQ(IG_ListSelPutObj(drawing, header(), b, nullptr), 0);
    EgTransform up;
    up.dy = 1000;
    ASSERT_EQ(IG_DataAppend(drawing, header(), 0xFFFFFFFF, TRUE, FALSE, &up, drawing, header(), TRUE, FALSE), 0);
    EXPECT_EQ(DM_RECNbr(drawing, kSeg), 5);
    std::vector<DWORD> selected;
    ASSERT_TRUE(selectedObjects(drawing, selected));
    ASSERT_EQ(selected.size(), 2u);
    for (DWORD id : selected) {
        EXPECT_NE(id, a);
        EXPECT_NE(id, b);
        EXPECT_EQ(rectOf(id).bottom, 1000);
    }
    EXPECT_FALSE(isSelected(record(a).data()));
    EXPECT_EQ(getRect(header() + hdr::kSelectRect).top, 1100);
}

TEST_F(DrawingTest, AppendCopiesIntoAnotherDrawingWithTheirLayers) {
    POINT points[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    putU32(header() + hdr::kCurrentLayer, layerId(3));
    DWORD pgn = IG_PgnCreate(drawing, header(), 4, points, nullptr);
    ASSERT_NE(pgn, 0u);
    WORD other = newDrawing(FALSE);
    BYTE* target = headerOf(other);
    ASSERT_EQ(IG_DataAppend(drawing, header(), 0xFFFFFFFF, FALSE, FALSE, nullptr, other, target, FALSE, FALSE), 0);
    DWORD copy = 0;
    ASSERT_EQ(DM_RECNxt(other, kPgn, 0, &copy), 0);
    ASSERT_NE(copy, 0u);
    DWORD layer = 0;
    ASSERT_EQ(DM_RELInv(other, copy, kChainLayer, &layer), 0);
    EXPECT_EQ(layer, layerId(3));
    EXPECT_EQ(getU32(target + hdr::kCurrentLayer), layerId(1)) << "the target's current layer is restored";
    std::vector<POINT> copied;
    ASSERT_TRUE(readVertices(other, copy, copied));
    EXPECT_EQ(copied.size(), 4u);
    EXPECT_EQ(getRect(target + hdr::kExtent).top, 100);
    EXPECT_EQ(freeDrawing(other), 0);
}

TEST_F(DrawingTest, LocatingCyclesDownThroughOverlappingObjects) {
    RECT box{0, 1000, 1000, 0};
    DWORD p1 = IG_EllCreate(drawing, header(), &box);
    DWORD p2 = IG_EllCreate(drawing, header(), &box);
    DWORD p3 = IG_EllCreate(drawing, header(), &box);
    POINT onOutline{500, 1000};
    DWORD found = 0;
    const DWORD expected[] = {p3, p2, p1, p3};
    for (DWORD want : expected) {
        found = IG_DataObjLocate(drawing, header(), 0xFFFFFFFF, &onOutline, found);
        EXPECT_EQ(found, want);
    }
    POINT inside{500, 500};
    EXPECT_EQ(IG_DataObjLocate(drawing, header(), 0xFFFFFFFF, &inside, 0), 0u) << "hollow ellipses";
    EXPECT_EQ(IG_DataObjLocate(drawing, header(), 0, &onOutline, 0), 0u) << "no layer";
}

TEST_F(DrawingTest, PickTestFollowsTheShapeOfEachType) {
    POINT triangle[3] = {{0, 0}, {1000, 0}, {0, 1000}};
    DWORD pll = IG_PllCreate(drawing, header(), 3, triangle, nullptr);
    header()[hdr::kFillType] = 1;
    POINT square[2] = {{2000, 0}, {3000, 1000}};
    DWORD filledRect = IG_PgnCreate(drawing, header(), 2, square, nullptr);
    POINT arcPoints[3] = {{5000, 0}, {6000, 1000}, {7000, 0}};
    DWORD arc = IG_ArcCreate(drawing, header(), arcPoints);
    DWORD seg = segment(drawing, header(), {0, 2000}, {1000, 3000});
    struct Case { DWORD id; POINT p; int hit; const char* what; };
    const Case cases[] = {
        {pll, {500, 505}, 1, "closing edge of a polyline picks"},
        {pll, {200, 200}, 0, "a polyline is hollow"},
        {filledRect, {2500, 500}, 1, "filled rectangle inside"},
        {filledRect, {3015, 500}, 0, "beyond the pick distance"},
        {arc, {6000, 1005}, 1, "on the arc"},
        {arc, {6000, 0}, 0, "at the centre"},
        {seg, {500, 2508}, 1, "near the segment"},
        {seg, {500, 2600}, 0, "in its rectangle but off the line"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IG_DataIsPtInObj(drawing, header(), c.id, &c.p), c.hit) << c.what;
}

TEST_F(DrawingTest, VertexListsCloseAndCopy) {
    POINT points[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    DWORD pgn = IG_PgnCreate(drawing, header(), 4, points, nullptr);
    WORD count = 0, segmentHandle = 0;
    ASSERT_EQ(IG_VrtxGetAllPnt(drawing, pgn, &count, &segmentHandle), 0);
    EXPECT_EQ(count, 5);
    const BYTE* fifth = static_cast<const BYTE*>(SG_GetBlkAdr(segmentHandle, 5));
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(getPoint(fifth).x, 0);
    EXPECT_EQ(getPoint(fifth).y, 0);
    SG_DeleteSeg(segmentHandle);
    EXPECT_NE(IG_VrtxDuplicate(drawing, pgn, drawing, pgn), 0) << "no copy onto itself";
    EXPECT_EQ(IG_VrtxGetRel(kPll), kRelPllVtx);
    EXPECT_EQ(IG_VrtxGetRel(kSeg), 0);
}
