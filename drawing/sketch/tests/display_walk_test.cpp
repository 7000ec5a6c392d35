// The walk of the display order one object at a time (EG_GetNextObject): the layers of a
// mask in their order, each layer's chain in its order, and a walk that stays right when
// objects are deleted, added or moved between two of its steps.
#include <algorithm>
#include <functional>

#include "selection.h"
#include "sketch_fixture.h"

using namespace sketch;

namespace {

class DisplayWalkTest : public DrawingTest {
protected:
    // Four segments on each of layers 1, 3 and 5, layer 2 made between them and left empty.
    void fill() {
        ids.clear();
        for (DWORD layer : {0x1u, 0x4u, 0x2u, 0x10u}) {
            ASSERT_EQ(EG_ChangeLevelCalc(drawing, layer), 1);
            if (layer == 0x2) continue;
            for (int i = 0; i < 4; ++i) ids.push_back(segment());
        }
        ASSERT_EQ(EG_ChangeLevelCalc(drawing, 0x1), 1);
    }
    DWORD segment() {
        POINT p[2] = {{0, LONG(10 * ids.size())}, {100, LONG(10 * ids.size())}};
        return EG_CreateSegment(drawing, nullptr, p, FALSE);
    }
    // The display order as the engine's own whole walk sees it now.
    std::vector<DWORD> order(DWORD mask) {
        std::vector<DWORD> out;
        EXPECT_TRUE(forEachObject(drawing, mask, [&](DWORD, DWORD id) { return out.push_back(id), true; }));
        return out;
    }
    // What the walk of single steps meets after `from`.
    std::vector<DWORD> walkAfter(DWORD mask, DWORD from) {
        std::vector<DWORD> out;
        for (DWORD id = EG_GetNextObject(drawing, mask, from); id && out.size() < 100;
             id = EG_GetNextObject(drawing, mask, id))
            out.push_back(id);
        return out;
    }
    static std::vector<DWORD> after(const std::vector<DWORD>& all, DWORD id) {
        auto at = std::find(all.begin(), all.end(), id);
        return at == all.end() ? std::vector<DWORD>{} : std::vector<DWORD>(at + 1, all.end());
    }
    void moveToLayer(DWORD id, int from, int to) {
        ASSERT_EQ(DM_RELDel(drawing, layerId(from), kChainLayer, id), 0);
        ASSERT_EQ(DM_RELAdd(drawing, kChainLayer, layerId(to), id), 0);
    }
    std::vector<DWORD> ids;
};

TEST_F(DisplayWalkTest, WholeWalksFollowTheLayersOfTheirMask) {
    fill();
    for (DWORD mask : {0xFFFFFFFFu, 0x1u, 0x2u, 0x4u | 0x10u, 0x8u, 0x10u}) {
        EXPECT_EQ(walkAfter(mask, 0), order(mask)) << std::hex << mask;
        EXPECT_EQ(order(mask).size(), size_t(4 * __builtin_popcount(mask & 0x15))) << std::hex << mask;
    }
    EG_SetLevel(drawing, nullptr, 0x1 | 0x10);
    EXPECT_EQ(walkAfter(0, 0), order(0x11)) << "mask 0: the visible layers";
    // A previous object outside the mask, or no object at all, ends the walk.
    EXPECT_EQ(EG_GetNextObject(drawing, 0x1, ids[5]), 0u);
    for (DWORD notAnObject : {DWORD(kHeaderId), layerId(1), DWORD(0xFFFFFFFF), DWORD(ids.back() + (1u << 16))})
        EXPECT_EQ(EG_GetNextObject(drawing, 0xFFFFFFFF, notAnObject), 0u) << std::hex << notAnObject;
}

TEST_F(DisplayWalkTest, AWalkMeetsWhatChangedBetweenTwoSteps) {
    // Every walk goes over layers 1, 2 and 3; it stands on the second object of layer 1.
    const DWORD mask = 0x1 | 0x2 | 0x4;
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"the next object deleted", [this] { EG_DestroyObject(drawing, ids[2]); }},
        {"the standing object deleted", [this] { EG_DestroyObject(drawing, ids[1]); }},
        {"the rest of its layer deleted",
         [this] { EG_DestroyObject(drawing, ids[2]), EG_DestroyObject(drawing, ids[3]); }},
        {"an object added to its layer", [this] { ids.push_back(segment()); }},
        {"an object added to the empty layer",
         [this] { EG_ChangeLevelCalc(drawing, 0x2), ids.push_back(segment()); }},
        {"the standing object sent to the back",
         [this] {
             EG_SelectObject(drawing, nullptr, ids[1]);
             EG_BackSelectObject(drawing, nullptr);
             EG_EmptySelection(drawing, nullptr);
         }},
        {"the standing object brought to the front",
         [this] {
             EG_SelectObject(drawing, nullptr, ids[1]);
             EG_FrontSelectObject(drawing, nullptr);
             EG_EmptySelection(drawing, nullptr);
         }},
        {"the standing object moved to a layer of the mask", [this] { moveToLayer(ids[1], 1, 3); }},
        {"the standing object moved out of the mask", [this] { moveToLayer(ids[1], 1, 5); }},
        {"the next object moved to the last layer", [this] { moveToLayer(ids[2], 1, 3); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        if (drawing) freeDrawing(drawing);
        drawing = newDrawing(FALSE);
        ASSERT_NE(drawing, 0);
        fill();
        ASSERT_EQ(EG_GetNextObject(drawing, mask, 0), ids[0]);
        ASSERT_EQ(EG_GetNextObject(drawing, mask, ids[0]), ids[1]);
        change.apply();
        EXPECT_EQ(walkAfter(mask, ids[1]), after(order(mask), ids[1]));
    }
}

} // namespace
