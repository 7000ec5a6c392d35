// The connection rule record and its criteria arrays (the asan build checks that every
// pair is freed exactly once).
#include <gtest/gtest.h>

#include "framework/info_raccord.h"

namespace {

TEST(InfoRaccord, StartsWithTheValueAndNoCriteria) {
    for (WORD value : {WORD(0), WORD(1), WORD(0xFFFF)}) {
        CInfoRaccord record(value);
        EXPECT_EQ(record.m_wValeur, value);
        EXPECT_EQ(record.m_aCritConnecteur.GetSize(), 0);
        EXPECT_EQ(record.m_aCritRallonge.GetSize(), 0);
    }
}

TEST(InfoRaccord, DeletingContentsFreesThePairsAndTheStorage) {
    CInfoRaccord record(7);
    record.m_aCritConnecteur.SetSize(0, 4);
    for (WORD i = 0; i < 3; ++i) record.m_aCritConnecteur.Add(new CritereRaccord{i, WORD(100 + i)});
    record.DeletePtrArrayContents(record.m_aCritConnecteur);
    EXPECT_EQ(record.m_aCritConnecteur.GetSize(), 0);
    EXPECT_EQ(record.m_aCritConnecteur.GetData(), nullptr) << "storage released";
    record.DeletePtrArrayContents(record.m_aCritConnecteur);
    EXPECT_EQ(record.m_aCritConnecteur.GetSize(), 0);

    // Another array is handled the same way; the record's own arrays are untouched.
    CPtrArray other;
    other.Add(new CritereRaccord{1, 2});
    record.m_aCritRallonge.Add(new CritereRaccord{3, 4});
    record.DeletePtrArrayContents(other);
    EXPECT_EQ(other.GetSize(), 0);
    EXPECT_EQ(record.m_aCritRallonge.GetSize(), 1);
}

TEST(InfoRaccord, DestructionFreesBothArraysPairs) {
    auto* record = new CInfoRaccord(3);
    record->m_aCritConnecteur.Add(new CritereRaccord{1, 1});
    record->m_aCritRallonge.Add(new CritereRaccord{2, 2});
    record->m_aCritRallonge.Add(new CritereRaccord{2, 3});
    delete record;
}

}  // namespace
