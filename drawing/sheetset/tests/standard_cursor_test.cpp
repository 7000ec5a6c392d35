// The cursor of the STANDARD: built from the selection (a silhouette beyond 100 objects),
// dragged, drawn (anchored segments only while moving), and ended by the graphic
// validations, which insert the entities, drop the carried drawing graphics and always
// delete the cursor; each checked on the records, the connections and a few pixels.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

std::vector<DWORD>& drawn() {
    static std::vector<DWORD> entities;
    return entities;
}
DWORD recordDrawn(HDC, DWORD, DWORD, DWORD, DWORD options, DWORD, DWORD entity, DWORD, DWORD) {
    EXPECT_EQ(options, 0u); // the cursor is drawn with options 0
    drawn().push_back(entity);
    return 0;
}

class CursorTest : public FolioTest {
protected:
    // `count` wires end to end along y, sharing their junctions (2 x count + 1 objects);
    // the junctions from left to right.
    std::vector<DWORD> chain(int count, LONG y, LONG x = 1000) {
        std::vector<DWORD> junctions;
        for (int i = 0; i < count; ++i) {
            const DWORD s = wire({x + 200 * i, y}, {x + 200 * (i + 1), y});
            if (i > 0) {
                const DWORD loose = endOf(s, 0);
                EXPECT_EQ(moveOnto(folio, loose, iFL_FolGetObj(folio, loose), junctions.back(),
                                   iFL_FolGetObj(folio, junctions.back())),
                          0);
                EXPECT_EQ(iFL_FolRecDel(folio, loose), 0);
            } else {
                junctions.push_back(endOf(s, 0));
            }
            junctions.push_back(endOf(s, 1));
            EXPECT_EQ(FL_LstSelPutObj(folio, s, nullptr), 0);
        }
        return junctions;
    }
    // A cable from `far` to the junction `to`; its first end is the far one.
    DWORD hangCable(DWORD to, POINT far) {
        const POINT at = entityPoint(rec(to));
        EXPECT_NE(FL_EdtCrePt1Seg(folio, 1, &far), 0u);
        const DWORD cable = FL_EdtCrePt2Cab(folio, &at, 1);
        EXPECT_NE(cable, 0u);
        insert();
        EXPECT_EQ(iFL_SegConnByBou(folio, to, endOf(cable, 1), nullptr, nullptr), 0);
        return cable;
    }
    int selectedCount() {
        int count = 0;
        EXPECT_EQ(FL_LstSelGetDef(folio, &count, nullptr), 0);
        return count;
    }
    std::vector<DWORD> standard(WORD type) {
        std::vector<DWORD> objects, out;
        EXPECT_TRUE(related(folio, kStandardId, kRelLstObj, objects));
        for (DWORD o : objects)
            if (typeOf(entityOf(folio, o)) == type) out.push_back(entityOf(folio, o));
        return out;
    }
    WORD silhouetteType() { return WORD(u32(rec(kHeaderId) + fol::kStSilh)); }
    std::vector<DWORD> silhouette() {
        std::vector<DWORD> ids;
        EXPECT_TRUE(silhouetteType() == 0 || recordsOf(folio, silhouetteType(), ids));
        return ids;
    }
    // The cursor is gone: no STANDARD, no silhouette type, no compact model.
    void expectNoCursor() {
        EXPECT_EQ(firstRelated(folio, kStandardId, kRelLstObj), 0u);
        EXPECT_EQ(silhouetteType(), 0);
        EXPECT_LE(DM_TypN_I(folio, "sil"), 0);
        EXPECT_EQ(u16(rec(kHeaderId) + fol::kStCompact), 0);
    }
    // The two ends of every segment of the folio, cables marked.
    struct Ends {
        POINT first, second;
        bool cable;
    };
    std::vector<Ends> segmentEnds() {
        std::vector<DWORD> segments;
        EXPECT_TRUE(recordsOf(folio, kSeg, segments));
        std::vector<Ends> out;
        for (DWORD s : segments) {
            Ends e{};
            EXPECT_EQ(iFL_SegGetExt(folio, s, &e.first, &e.second, nullptr), 0);
            EXPECT_NE(endOf(s, 0), 0u);
            EXPECT_NE(endOf(s, 1), 0u);
            e.cable = rec(s)[seg::kR90] & seg::kCableBits;
            out.push_back(e);
        }
        return out;
    }
    void setMode(WORD bits) { put16(rec(kHeaderId) + fol::kMode, u16(rec(kHeaderId) + fol::kMode) | bits); }
    WORD drawing() { return WORD(FL_FolGetSketch(folio)); }
    int objectsOf(WORD d) {
        int count = 0;
        for (DWORD o = 0; (o = EG_GetNextObject(d, DWORD(-1), o)) != 0;) ++count;
        return count;
    }
};

} // namespace

TEST_F(CursorTest, ASilhouetteIsMadeBeyondOneHundredObjects) {
    struct Case {
        int first, second; // segments of two chains (a chain of n holds 2n + 1 objects)
        int objects;
        bool silhouette;
    };
    for (const Case& c : {Case{24, 25, 100, false}, Case{50, 0, 101, true}}) {
        SCOPED_TRACE(c.objects);
        TearDown();
        SetUp();
        chain(c.first, 1000);
        if (c.second) chain(c.second, 3000);
        ASSERT_EQ(FL_LstSelStndrd(folio, nullptr), 0);
        ASSERT_EQ(selectedCount(), c.objects);
        const POINT r{5000, 5000};
        ASSERT_EQ(FL_GraCreStdCur(folio, &r), 0);
        EXPECT_EQ(standard(kSeg).size(), size_t(c.first + c.second));
        EXPECT_EQ(silhouetteType() != 0, c.silhouette);
        EXPECT_EQ(DM_TypN_I(folio, "sil") > 0, c.silhouette);
        // One line per segment, none for junctions.
        EXPECT_EQ(silhouette().size(), c.silhouette ? size_t(c.first + c.second) : 0u);
        POINT at{};
        ASSERT_EQ(FL_EdtStdVirGet(folio, &at), 0);
        EXPECT_TRUE(samePoint(at, r));
        ASSERT_EQ(FL_GraDelStdCur(folio), 0);
        expectNoCursor();
        EXPECT_EQ(selectedCount(), c.objects); // the selection is left as it was
    }
}

TEST_F(CursorTest, TheSilhouetteMovesAloneAndTheValidationBringsTheEntities) {
    const auto junctions = chain(50, 1000);
    const DWORD cable = hangCable(junctions.back(), {LONG(junctions.size()) * 200 + 3000, 4000});
    ASSERT_NE(cable, 0u);
    const POINT r{0, 0};
    ASSERT_EQ(FL_GraCreStdCur(folio, &r), 0);
    ASSERT_NE(silhouetteType(), 0);
    // The cable came along anchored: its far end lies on an anchored junction.
    std::vector<DWORD> lines;
    for (DWORD id : silhouette())
        if (int32_t(u32(rec(id) + sil::kKind)) == sil::kSegment && rec(id)[sil::kFixed]) lines.push_back(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(rec(lines[0])[sil::kFixed], 1);
    const RECT before = loadRect(rec(lines[0]) + sil::kValues);
    const auto copies = standard(kSeg);
    const POINT copyAt = entityPoint(rec(copies[0]));
    const POINT to{0, 2000};
    EXPECT_EQ(FL_GraStdDeplac(folio, &to), 0);
    // Only the silhouette moved: the anchored end stays, the other follows.
    EXPECT_TRUE(samePoint(entityPoint(rec(copies[0])), copyAt));
    const RECT after = loadRect(rec(lines[0]) + sil::kValues);
    EXPECT_TRUE(after.left == before.left && after.top == before.top);
    EXPECT_TRUE(after.right == before.right && after.bottom == before.bottom + 2000);
    EXPECT_TRUE(samePoint(loadPoint(rec(kHeaderId) + fol::kStSil), to));
    // A wild position is refused and moves nothing.
    const POINT wild{LONG(0x7FFFFFF0), 0};
    EXPECT_EQ(FL_GraStdCopMov(folio, &wild), 1);
    EXPECT_TRUE(samePoint(loadPoint(rec(kHeaderId) + fol::kStSil), to));
    // The move: the chain now lies 2000 higher, the old one is gone, the cable stretched.
    RECT redraw{};
    int valid = -1;
    const int result = FL_GraValidMove(folio, 0, &redraw, &valid);
    EXPECT_LE(result, 0);
    EXPECT_EQ(valid, 1);
    expectNoCursor();
    int moved = 0, left = 0;
    for (const Ends& e : segmentEnds()) {
        if (e.cable) {
            EXPECT_EQ(e.first.y, 4000); // its far end stayed
            EXPECT_EQ(e.second.y, 3000);
            continue;
        }
        moved += e.first.y == 3000;
        left += e.first.y == 1000;
    }
    EXPECT_EQ(left, 0);
    EXPECT_GE(moved, 1); // aligned pieces may have been merged into one
    EXPECT_GT(redraw.right, redraw.left);
}

TEST_F(CursorTest, AnchoredSegmentsAreDrawnOnlyWhileMoving) {
    const auto junctions = chain(1, 1000);
    const DWORD cable = hangCable(junctions.back(), {4000, 4000});
    const POINT r{0, 0};
    ASSERT_EQ(FL_GraCreStdCur(folio, &r), 0);
    ASSERT_EQ(silhouetteType(), 0);
    const auto segments = standard(kSeg);
    ASSERT_EQ(segments.size(), 2u);
    ASSERT_EQ(FL_GraSetCallBak(folio, kSeg, recordDrawn), 0);
    ASSERT_EQ(FL_GraSetCallBak(folio, kBou, recordDrawn), 0);
    struct Case {
        int (*draw)(HDC, DWORD, DWORD);
        DWORD mask;
        size_t segments, junctions;
    };
    const Case cases[] = {
        {FL_GraDrawStdMov, 31, 2, 3}, // the wire, the copied cable; three junctions
        {FL_GraDrawStdNew, 31, 1, 3}, {FL_GraDrawStdCur, 31, 1, 3},
        {FL_GraDrawStdMov, 0x08, 2, 0}, {FL_GraDrawStdMov, 0x10, 0, 3},
    };
    Canvas canvas(100, 100, 100);
    for (const Case& c : cases) {
        drawn().clear();
        ASSERT_EQ(c.draw(canvas.dc(), folio, c.mask), 0);
        size_t s = 0, j = 0;
        for (DWORD e : drawn()) s += typeOf(e) == kSeg, j += typeOf(e) == kBou;
        EXPECT_EQ(s, c.segments) << "mask " << c.mask;
        EXPECT_EQ(j, c.junctions) << "mask " << c.mask;
    }
    (void)cable;
}

TEST_F(CursorTest, ASilhouetteIsPaintedWhereItWasDragged) {
    chain(50, 1000);
    const POINT r{0, 0};
    ASSERT_EQ(FL_GraCreStdCur(folio, &r), 0);
    ASSERT_NE(silhouetteType(), 0);
    const POINT to{0, 5000};
    ASSERT_EQ(FL_GraStdCopMov(folio, &to), 0);
    // 100 units a pixel (the canvas is read in folio units): the chain runs from
    // (1000, 1000) to (11000, 1000), now at y 6000.
    Canvas canvas(150, 100, 100);
    ASSERT_EQ(FL_GraDrawStdCur(canvas.dc(), folio, 31), 0);
    EXPECT_TRUE(canvas.inked(6000, 6000));
    EXPECT_FALSE(canvas.inked(6000, 1000));
    // A copy validated there: the originals stay, the copies lie 5000 higher.
    int valid = -1;
    EXPECT_LE(FL_GraValidCopy(folio, nullptr, &valid), 0);
    EXPECT_EQ(valid, 1);
    expectNoCursor();
    int high = 0, low = 0;
    for (const Ends& e : segmentEnds()) high += e.first.y == 6000, low += e.first.y == 1000;
    EXPECT_EQ(low, 50);
    EXPECT_GE(high, 1);
}

TEST_F(CursorTest, TheCarriedGraphicsFollowInGraphicModeOnly) {
    struct Case {
        const char* name;
        WORD mode;
        bool move, refused;
        int objectsAfter; // in the drawing
        bool model;
    };
    const Case cases[] = {
        {"copy", 0x10, false, false, 2, true},
        {"move", 0x10, true, false, 1, true},
        {"copy refused", 0x10, false, true, 1, true},
        {"move refused", 0x10, true, true, 1, true},
        {"no graphic mode", 0, false, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        setMode(c.mode);
        const DWORD slave = place("SLAVE", {5000, 5000});
        RECT box{1000, 2000, 2000, 1000};
        ASSERT_NE(EG_CreateRectangle(drawing(), nullptr, &box, TRUE), 0u);
        if (c.refused) place("SLAVE", {5000, 8000}); // the copy would land on it
        ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
        const POINT r{0, 0}, to{0, 3000};
        ASSERT_EQ(FL_GraCreStdCur(folio, &r), 0);
        EXPECT_EQ(u16(rec(kHeaderId) + fol::kStCompact) != 0, c.model);
        // The cursor's rectangle covers the carried graphics.
        RECT cursor{};
        ASSERT_EQ(FL_LstGetRct(folio, 2, &cursor), 0);
        EXPECT_EQ(cursor.left <= 1000, c.model);
        ASSERT_EQ(c.move ? FL_GraStdDeplac(folio, &to) : FL_GraStdCopMov(folio, &to), 0);
        Canvas canvas(100, 100, 100);
        ASSERT_EQ(FL_GraDrawStdNew(canvas.dc(), folio, 31), 0);
        // The rectangle's lower edge, dragged 3000 up, is painted with the cursor.
        EXPECT_EQ(canvas.inked(1500, 4000), c.model);
        RECT redraw{};
        int valid = -1;
        const int result = c.move ? FL_GraValidMove(folio, 0, &redraw, &valid) : FL_GraValidCopy(folio, &redraw, &valid);
        // A refused move answers 0 (its first validation refuses), a refused copy -1.
        EXPECT_EQ(result, c.refused && !c.move ? -1 : 0);
        EXPECT_EQ(valid, c.refused ? 0 : 1);
        expectNoCursor();
        EXPECT_EQ(objectsOf(drawing()), c.objectsAfter);
        if (c.model && c.refused) {
            // Neither the entities nor the graphics moved: the rectangle is where it was.
            RECT all{};
            ASSERT_TRUE(EG_RetrieveRectEncombre(drawing(), &all));
            EXPECT_EQ(all.top, 2000);
        } else if (c.model) {
            // The placed copy is selected, 3000 higher.
            RECT placed{};
            ASSERT_TRUE(EG_RetrieveRectSelect(drawing(), &placed));
            EXPECT_EQ(placed.top, 5000);
            EXPECT_GE(redraw.top, 5000);
        }
    }
}

TEST_F(CursorTest, TheValidationOfANewObjectDeletesTheCursorOnEveryPath) {
    const DWORD slave = place("SLAVE", {5000, 5000});
    ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
    const POINT r{0, 0};
    ASSERT_EQ(FL_GraCreStdCur(folio, &r), 0);
    // A drag step onto the original is invalid, and still answers 0.
    const POINT near{100, 0};
    EXPECT_EQ(FL_GraStdCopMov(folio, &near), 0);
    EXPECT_EQ(FL_EdtStdCopMov(folio, &near), -1);
    int valid = -1;
    EXPECT_EQ(FL_GraValid_New(folio, nullptr, &valid), -1);
    EXPECT_EQ(valid, 0); // dropped on the original
    expectNoCursor();
    // An empty selection makes an empty STANDARD, validated as nothing to place.
    ASSERT_EQ(FL_LstSelRemove(folio, nullptr), 0);
    ASSERT_EQ(FL_GraCreStdCur(folio, &r), 0);
    EXPECT_EQ(firstRelated(folio, kStandardId, kRelLstObj), 0u);
    EXPECT_LE(FL_GraValidCopy(folio, nullptr, &valid), 0);
    expectNoCursor();
}

TEST_F(CursorTest, BadInputIsRefused) {
    chain(2, 1000);
    const POINT r{0, 0};
    const WORD notAFolio = 0;
    std::string traces = tracesOf([&] {
        EXPECT_EQ(FL_GraCreStdCur(folio, nullptr), 1);
        EXPECT_EQ(FL_GraCreStdCur(notAFolio, &r), 1);
        EXPECT_EQ(FL_GraDelStdCur(notAFolio), 1);
        EXPECT_EQ(FL_GraStdCopMov(folio, nullptr), 1);
        EXPECT_EQ(FL_GraDrawStdCur(nullptr, notAFolio, 31), 1);
        int valid = -1;
        EXPECT_EQ(FL_GraValidCopy(notAFolio, nullptr, &valid), 1);
    });
    EXPECT_NE(traces.find("FL_GraCreStdCur"), std::string::npos);
    EXPECT_NE(traces.find("FL_GraDrawStdCur"), std::string::npos);
    expectNoCursor();
}

TEST_F(CursorTest, ACopiedOrSavedFolioDropsTheSilhouette) {
    chain(50, 1000);
    {
        RECT box{1000, 2000, 2000, 1000};
        ASSERT_NE(EG_CreateRectangle(drawing(), nullptr, &box, TRUE), 0u);
        const DWORD group = FL_LstSel_Group(folio, TRUE, nullptr);
        ASSERT_NE(group, 0u);
    }
    ASSERT_EQ(FL_LstSelPutObj(folio, FL_FolRecNxt(folio, kGrp, 0), nullptr), 0);
    const POINT r{0, 0};
    ASSERT_EQ(FL_GraCreStdCur(folio, &r), 0);
    ASSERT_NE(silhouetteType(), 0);
    int graphics = 0;
    for (DWORD id : silhouette()) graphics += int32_t(u32(rec(id) + sil::kKind)) == sil::kGraphic;
    EXPECT_EQ(graphics, 1); // the group's graphics, a copy of its own
    WORD copy = FL_FolDuplicate(folio);
    ASSERT_NE(copy, 0);
    EXPECT_EQ(u32(record(copy, kHeaderId) + fol::kStSilh), 0u);
    EXPECT_LE(DM_TypN_I(copy, "sil"), 0);
    EXPECT_EQ(FL_FolDelete(copy, TRUE), 0);
    // The original keeps its silhouette until a save drops it.
    ASSERT_NE(silhouetteType(), 0);
    char path[] = "cursor_folio.fol";
    ASSERT_EQ(FL_FolFicSav(path, 0, folio, FALSE, nullptr, nullptr), 0);
    expectNoCursor();
    std::remove(path);
}
