// The connect and disconnect request blocks: their bytes, the refused adders, and the
// catalogue database layer connecting and disconnecting the sample catalogues with them.
#include "catx/connect_bloc.h"
#include "catx/res_bloc_cat.h"

#include "blobex/blobex.h"
#include "block_builder.h"
#include "sample_installation.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

using namespace catx_test;

namespace {

// The whole block behind a locked pointer, as the layer finds it.
Block blockAt(void* locked)
{
    const BYTE* bytes = static_cast<const BYTE*>(locked);
    return Block(bytes, bytes + GlobalSize(GlobalHandle(locked)));
}

TEST(ConnectBloc, OneEntryOfEveryListByteForByte)
{
    CConnectBloc bloc(1, 1, 1, 1, 1, 1);
    ASSERT_TRUE(bloc.AddCat("C:\\Cat\\ASI", 1));
    ASSERT_TRUE(bloc.AddChapter("Chap\xC9", "ASIX", 7));
    ASSERT_TRUE(bloc.AddCodePair("AB", "CDEF", 0));
    ASSERT_TRUE(bloc.AddCodeTexts("HIER", "Data\\Folder", "Hier\\FOLDER", 2));
    ASSERT_TRUE(bloc.AddBase("ArtBase", "ASI", "C1", 2, 1));
    ASSERT_TRUE(bloc.AddSymbBase("SymBase", "ASI", "", -1));

    // Lists at 32, 36, 44, 54, 64, 78; the pool at 90 holds 256 x 7 bytes.
    BlockBuilder b(2100, 32);
    const uint16_t offsets[7] = {32, 36, 44, 54, 64, 78, 90};
    const uint16_t counts[6] = {1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 6; ++i) b.u16(4 + 2 * i, counts[i]);
    for (int i = 0; i < 7; ++i) b.u16(18 + 2 * i, offsets[i]);
    PoolBuilder pool;
    b.u16(32, 1), b.u16(34, uint16_t(pool.add("c:\\cat\\asi")));
    b.code(36, "ASI", 4), b.u16(40, 1), b.u16(42, uint16_t(pool.add("chap\xE9")));
    b.code(44, "AB", 4), b.code(48, "CDE", 4), b.u16(52, 0);
    b.code(54, "HIE", 4), b.u16(58, 1), b.u16(60, uint16_t(pool.add("Data\\Folder")));
    b.u16(62, uint16_t(pool.add("hier\\folder")));
    b.u16(64, 2), b.code(66, "ASI", 4), b.code(70, "C1", 4), b.u16(74, 1), b.u16(76, uint16_t(pool.add("artbase")));
    b.code(78, "ASI", 4), b.code(82, "", 4), b.u16(86, 1), b.u16(88, uint16_t(pool.add("symbase")));
    b.u16(16, uint16_t(pool.size()));
    Block expected = b.bytes();
    expected.insert(expected.end(), pool.bytes().begin(), pool.bytes().end());
    expected.resize(90 + 256 * 7, 0);

    void* locked = bloc.Lock();
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(bloc.Lock(), locked) << "locked once";
    EXPECT_TRUE(bloc.IsLockedAt(locked));
    EXPECT_EQ(blockAt(locked), expected);
}

TEST(DeconnectBloc, OneEntryOfEveryListByteForByte)
{
    CDeconnectBloc bloc(1, 1, 1, 1, 1, 1);
    ASSERT_TRUE(bloc.AddCat("ASIX", 4));
    ASSERT_TRUE(bloc.AddChapter("ASI", "C1", 5));
    ASSERT_TRUE(bloc.AddCodePair("A", "B", 0));
    ASSERT_TRUE(bloc.AddCode("HIE", 1));
    ASSERT_TRUE(bloc.AddBase("ART", "ASI", "", 3, 0));
    ASSERT_TRUE(bloc.AddSymbBase("SYM", "ASI", "C1", 1));

    BlockBuilder b(2200, 28);
    const uint16_t offsets[6] = {28, 34, 44, 54, 60, 76};
    for (int i = 0; i < 6; ++i) b.u16(4 + 2 * i, 1), b.u16(16 + 2 * i, offsets[i]);
    b.u16(28, 4), b.code(30, "ASI", 4);
    b.code(34, "ASI", 4), b.code(38, "C1", 4), b.u16(42, 1);
    b.code(44, "A", 4), b.code(48, "B", 4), b.u16(52, 0);
    b.code(54, "HIE", 4), b.u16(58, 1);
    b.u16(60, 3), b.code(62, "ASI", 4), b.code(66, "", 4), b.code(70, "ART", 4), b.u16(74, 0);
    b.code(76, "ASI", 4), b.code(80, "C1", 4), b.code(84, "SYM", 4), b.u16(88, 1);
    ASSERT_EQ(b.bytes().size(), 90u);

    void* locked = bloc.Lock();
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(blockAt(locked), b.bytes());
}

TEST(ConnectBloc, RefusedAddersLeaveTheBlockUnchanged)
{
    static const std::string tooLong(246, 'n');
    using Add = bool (*)(CConnectBloc&);
    const std::pair<const char*, Add> refused[] = {
        {"name of 246 characters", [](CConnectBloc& b) { return bool(b.AddCat(tooLong.c_str(), 1)); }},
        {"kind 2", [](CConnectBloc& b) { return bool(b.AddCat("x", 2)); }},
        {"kind 5", [](CConnectBloc& b) { return bool(b.AddCat("x", 5)); }},
        {"no name", [](CConnectBloc& b) { return bool(b.AddChapter(nullptr, "A", 1)); }},
        {"capacity 0", [](CConnectBloc& b) { return bool(b.AddCodePair("A", "B", 1)); }},
        {"first text too long", [](CConnectBloc& b) { return bool(b.AddCodeTexts("H", tooLong.c_str(), "", 1)); }},
        {"second text too long", [](CConnectBloc& b) { return bool(b.AddCodeTexts("H", "", tooLong.c_str(), 1)); }},
        {"attachment 0", [](CConnectBloc& b) { return bool(b.AddBase("a", "A", "", 0, 1)); }},
        {"attachment 4", [](CConnectBloc& b) { return bool(b.AddBase("a", "A", "", 4, 1)); }},
        {"symbol base name too long", [](CConnectBloc& b) { return bool(b.AddSymbBase(tooLong.c_str(), "A", "", 1)); }},
    };
    for (const auto& [what, add] : refused) {
        CConnectBloc bloc(1, 1, 0, 1, 1, 1);
        const Block before = blockAt(bloc.Lock());
        EXPECT_FALSE(add(bloc)) << what;
        EXPECT_EQ(blockAt(bloc.Lock()), before) << what;
    }

    CConnectBloc bloc(1, 1, 0, 0, 0, 0);
    EXPECT_TRUE(bloc.AddCat(std::string(245, 'n').c_str(), 1)) << "245 characters fit";
    EXPECT_TRUE(bloc.AddChapter("a", "A", 1));
    EXPECT_FALSE(bloc.AddChapter("b", "A", 1)) << "a second entry in a list of capacity 1";

    CDeconnectBloc deconnect(1, 0, 0, 0, 1, 0);
    EXPECT_FALSE(deconnect.AddCat("A", 2));
    EXPECT_FALSE(deconnect.AddBase("A", "B", "C", 4, 1));
    EXPECT_FALSE(deconnect.AddSymbBase("A", "B", "C", 1)) << "capacity 0";
    EXPECT_TRUE(deconnect.AddCat("A", 3));
    EXPECT_FALSE(deconnect.AddCat("B", 3)) << "full";
}

TEST(ConnectBloc, EmptyTextsTakeNoPoolAndTheFirstNameIsAtOne)
{
    CConnectBloc bloc(1, 0, 0, 1, 0, 0);
    ASSERT_TRUE(bloc.AddCodeTexts("H", "", nullptr, 1));
    Block block = blockAt(bloc.Lock());
    EXPECT_EQ(get16(block, 16), 1) << "pool in use";
    EXPECT_EQ(get16(block, 32 + 4 + 6), 0);
    EXPECT_EQ(get16(block, 32 + 4 + 8), 0);
    ASSERT_TRUE(bloc.AddCat("Name", 3));
    block = blockAt(bloc.Lock());
    EXPECT_EQ(get16(block, 34), 1);
    EXPECT_EQ(get16(block, 16), 6);
}

TEST(ConnectBloc, CapacitiesBeyondSixteenBitsAreRefused)
{
    // 256 x (c1 + c2 + 1 + c4 + c5 + c6 + c4) pool bytes must stay within 64 KB.
    CConnectBloc tooBig(255, 0, 0, 0, 0, 1);
    EXPECT_EQ(tooBig.Lock(), nullptr);
    EXPECT_FALSE(tooBig.AddCat("a", 1));
    EXPECT_FALSE(tooBig.IsLockedAt(nullptr));
    CConnectBloc largest(255, 0, 0, 0, 0, 0);
    EXPECT_NE(largest.Lock(), nullptr);

    // 28 + 16 x 4095 puts list 6 beyond a 16-bit offset.
    CDeconnectBloc tooFar(0, 0, 0, 0, 4095, 1);
    EXPECT_EQ(tooFar.Lock(), nullptr);
    EXPECT_FALSE(tooFar.AddSymbBase("A", "B", "C", 1));
    CDeconnectBloc fits(0, 0, 0, 0, 4094, 1);
    EXPECT_NE(fits.Lock(), nullptr);
    EXPECT_TRUE(fits.AddSymbBase("A", "B", "C", 1));
}

// A session on the sample installation.
class SampleSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.built());
        folder = install.path();
        ASSERT_EQ(BLBX_Begin(folder.c_str(), "CATXTEST", &session), 0);
    }
    void TearDown() override { BLBX_End(&session); }
    std::vector<std::string> catalogues() { return list(&CResBlocCat::GetCatList); }
    std::vector<std::string> standards() { return list(&CResBlocCat::GetStdList); }
    std::vector<std::string> list(int (CResBlocCat::*get)(CStringArray&, CStringArray&) const)
    {
        CResBlocCat list;
        EXPECT_EQ(BLBX_GetCat(session, BLBX_ALLOCATE, list.GetResultSizePtr(), list.GetResultPtr()), 0);
        CStringArray codes, names;
        (list.*get)(codes, names);
        return strings(codes);
    }

    SampleInstallation install;
    std::string folder;
    BLBXSESSION session = 0;
};

TEST_F(SampleSession, BlocksConnectAndDisconnectTheSampleCatalogue)
{
    {
        // Upper-case folder names: the block holds them lower-cased, as the layer finds them.
        CConnectBloc connect(2, 0, 0, 0, 0, 0);
        ASSERT_TRUE(connect.AddCat((folder + "/ASI").c_str(), 1));
        ASSERT_TRUE(connect.AddCat((folder + "/norm").c_str(), 4));
        EXPECT_EQ(BLBX_Connect(session, connect.Lock()), 0);
    }
    EXPECT_EQ(BLBX_Init(session), 0);
    EXPECT_EQ(catalogues(), std::vector<std::string>{"ASI"});
    EXPECT_EQ(standards(), std::vector<std::string>{"NRM"});
    {
        CDeconnectBloc deconnect(2, 0, 0, 0, 0, 0);
        ASSERT_TRUE(deconnect.AddCat("ASIX", 1)) << "cut to ASI";
        ASSERT_TRUE(deconnect.AddCat("NRM", 4));
        EXPECT_EQ(BLBX_Deconnect(session, deconnect.Lock()), 0);
    }
    EXPECT_EQ(BLBX_Init(session), 0);
    EXPECT_TRUE(catalogues().empty());
    EXPECT_TRUE(standards().empty());
}

} // namespace
