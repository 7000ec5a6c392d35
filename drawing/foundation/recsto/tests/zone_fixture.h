// A small schema shared by the zone tests: records Point (12 bytes) and Line (8 bytes),
// fields of Point, a relation Line -> Point and a chain from Line.
#pragma once

#include <gtest/gtest.h>

#include "recsto/recsto.h"

// The zone written flat into a new memory block, which the caller frees.
inline HGLOBAL flatten(WORD zone) {
    WORD dev = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    EXPECT_EQ(DM_Flat(zone, dev), 0);
    HGLOBAL block = DM_DevHandle(dev);
    DM_DevRemove(FALSE, &dev);
    return block;
}

enum : WORD { kPoint = 2, kLine = 3, kX = 4, kName = 5, kEnds = 6, kParts = 7 };

class ZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        zone = DM_DatCre();
        ASSERT_NE(zone, 0);
        ASSERT_EQ(DM_TypCre(zone, kPoint, DM_KIND_RECORD, "Point", 12, 0, 0), 0);
        ASSERT_EQ(DM_TypCre(zone, kLine, DM_KIND_RECORD, "Line", 8, 0, 0), 0);
        ASSERT_EQ(DM_TypCre(zone, kX, DM_KIND_BYTES, "x", kPoint, 0, 4), 0);
        ASSERT_EQ(DM_TypCre(zone, kName, DM_KIND_TEXT, "name", kPoint, 4, 8), 0);
        ASSERT_EQ(DM_TypCre(zone, kEnds, DM_KIND_RELATION, "ends", kLine, kPoint, 0), 0);
        ASSERT_EQ(DM_TypCre(zone, kParts, DM_KIND_CHAIN, "parts", kLine, 0, 0), 0);
    }
    void TearDown() override {
        if (zone) {
            EXPECT_EQ(DM_DatDst(1, &zone), 0);
        }
    }
    DWORD create(WORD record) {
        DWORD id = 0;
        EXPECT_EQ(DM_RECCre(zone, record, &id), 0);
        return id;
    }
    WORD zone = 0;
};
