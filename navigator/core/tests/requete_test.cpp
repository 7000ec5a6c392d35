// A consultation request: its lists, copies and stored bytes.
#include "cnavi/requete.h"

#include "archive_bytes.h"

#include <mfc/owned_object.h>

#include <array>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace {

using Counts = std::array<short, CRequete::kListCount>;

// Fills every list byte with a pattern that tells lists and positions apart.
void fillPattern(CRequete& request)
{
    for (int list = 0; list < CRequete::kListCount; ++list) {
        BYTE* bytes = static_cast<BYTE*>(request.GetList(list));
        for (int k = 0; bytes && k < request.GetListCount(list) * CRequete::kElementSize[list]; ++k)
            bytes[k] = BYTE(list * 31 + k);
    }
    std::strcpy(request.GetModelBlock()->catCode, "ASI");
    std::strcpy(request.GetModelBlock()->functionalName, "FN");
}

std::unique_ptr<CRequete> plainRequest(const Counts& counts)
{
    auto request = std::make_unique<CRequete>();
    request->SetCounts(counts.data());
    request->AllocateLists();
    fillPattern(*request);
    return request;
}

std::unique_ptr<CRequete> standardRequest(const Counts& counts, short attributes)
{
    auto request = std::make_unique<CRequete>(TRUE);
    short standard[CRequete::kListCount + 1] = {};
    std::copy(counts.begin(), counts.end(), standard);
    standard[CRequete::kListCount] = attributes;
    request->SetStandardCounts(standard);
    request->AllocateLists();
    fillPattern(*request);
    for (int i = 0; i < attributes; ++i) std::snprintf(request->GetStdAttr(i)->value, 32, "v%d", i);
    return request;
}

std::string serialised(CRequete& request)
{
    return storedBytes([&](CArchive& ar) { request.Serialize(ar); });
}

TEST(Requete, AnEmptyRequestStoresItsCountsAndBlockOnly)
{
    CRequete plain;
    CRequete standard(TRUE);
    EXPECT_EQ(serialised(plain), std::string(114, '\0'));
    EXPECT_EQ(serialised(standard), std::string(130, '\0'));
    EXPECT_EQ(plain.GetSerialSize(), 114u);
    EXPECT_EQ(standard.GetSerialSize(), 130u);
    for (BOOL flag : {FALSE, TRUE}) {
        CRequete back(flag);
        EXPECT_EQ(loadBytes(std::string(flag ? 130 : 114, '\0'), [&](CArchive& ar) { back.Serialize(ar); }),
                  CArchiveException::none);
        EXPECT_EQ(back.GetSerialSize(), flag ? 130u : 114u);
        EXPECT_EQ(back.GetPartModel(0), nullptr);
    }
}

TEST(Requete, StoresEachListInCountOrderAfterCountsAndBlock)
{
    auto request = plainRequest({1, 0, 2, 0, 0, 1, 0});
    const std::string bytes = serialised(*request);
    ASSERT_EQ(bytes.size(), 14u + 100 + 44 + 2 * 64 + 100);
    EXPECT_EQ(bytes.substr(0, 14), le16(1) + le16(0) + le16(2) + le16(0) + le16(0) + le16(1) + le16(0));
    EXPECT_EQ(bytes.substr(14 + 8, 4), std::string("ASI\0", 4)) << "catCode at offset 8 of the block";
    EXPECT_EQ(bytes.substr(114, 44), std::string(static_cast<const char*>(request->GetList(CATX_HIER)), 44));
    EXPECT_EQ(bytes.substr(158, 128), std::string(static_cast<const char*>(request->GetList(CATX_MODELS)), 128));
    EXPECT_EQ(bytes.substr(286, 100), std::string(static_cast<const char*>(request->GetList(CATX_REFS)), 100));
}

TEST(Requete, AStandardRequestStoresItsCountsTwiceAndItsAttributesLast)
{
    auto request = standardRequest({0, 1, 0, 0, 0, 1, 0}, 2);
    const std::string bytes = serialised(*request);
    const std::string counts = le16(0) + le16(1) + le16(0) + le16(0) + le16(0) + le16(1) + le16(0);
    ASSERT_EQ(bytes.size(), 14u + 100 + 52 + 100 + 16 + 2 * 68);
    EXPECT_EQ(bytes.substr(0, 14), counts);
    EXPECT_EQ(bytes.substr(266, 16), counts + le16(2)) << "the whole standard block after the lists";
    EXPECT_EQ(bytes.substr(282 + 68 + 36, 3), std::string("v1\0", 3)) << "value text at 36 of attribute 1";

    CRequeteStd back;
    ASSERT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException::none);
    EXPECT_EQ(std::memcmp(back.GetStandardCounts(), request->GetStandardCounts(), 16), 0);
    EXPECT_EQ(serialised(back), bytes);
}

TEST(Requete, SerialSizeIsWhatIsStored)
{
    const struct Case {
        BOOL standard;
        Counts counts;
        short attributes;
    } cases[] = {
        {FALSE, {1, 2, 3, 4, 5, 6, 7}, 0},
        {FALSE, {0, 0, 0, 0, 0, 20, 0}, 0},
        {TRUE, {1, 2, 3, 4, 5, 6, 7}, 3},
        {TRUE, {0, 0, 1, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        auto request = c.standard ? standardRequest(c.counts, c.attributes) : plainRequest(c.counts);
        const std::string bytes = serialised(*request);
        EXPECT_EQ(bytes.size(), request->GetSerialSize()) << "standard=" << c.standard;
        std::unique_ptr<CRequete> back(c.standard ? new CRequeteStd : new CRequete);
        ASSERT_EQ(loadBytes(bytes, [&](CArchive& ar) { back->Serialize(ar); }), CArchiveException::none);
        EXPECT_EQ(serialised(*back), bytes) << "a loaded request stores the same bytes";
    }
}

TEST(Requete, RefusesStoredCountsThatCannotBeTrue)
{
    auto request = standardRequest({0, 0, 1, 0, 0, 1, 0}, 1);
    const std::string good = serialised(*request);
    std::string negative = good;
    negative[5] = '\xFF'; // third count's high byte: negative
    std::string disagreeing = good;
    disagreeing[114 + 64 + 100 + 4] = 2; // the repeated block says two product models
    const struct Case {
        const char* what;
        std::string bytes;
        int cause;
    } cases[] = {
        {"negative count", negative, CArchiveException::badIndex},
        {"counts longer than the file", le16(0) + le16(0) + le16(0) + le16(0) + le16(0) + le16(0) + le16(32767) +
                                            std::string(100, '\0'),
         CArchiveException::endOfFile},
        {"repeated counts disagree", disagreeing, CArchiveException::badIndex},
        {"cut in a list", good.substr(0, 200), CArchiveException::endOfFile},
        {"cut in the attributes", good.substr(0, good.size() - 1), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        CRequeteStd back;
        EXPECT_EQ(loadBytes(c.bytes, [&](CArchive& ar) { back.Serialize(ar); }), c.cause) << c.what;
    }
}

TEST(Requete, CopyFromTakesTheVariantAndTheListsButNotTheReferenceData)
{
    auto standard = standardRequest({0, 0, 1, 1, 0, 2, 0}, 1);
    standard->GetRefLists().Append(5, 1, 2, "a", "b");
    CRequete copy;
    copy.CopyFrom(*standard);
    EXPECT_TRUE(copy.IsStandard());
    EXPECT_EQ(serialised(copy), serialised(*standard));
    EXPECT_EQ(copy.GetRefLists().GetCount(), 0);

    auto plain = plainRequest({1, 0, 0, 0, 0, 1, 0});
    copy.CopyFrom(*plain);
    EXPECT_FALSE(copy.IsStandard());
    EXPECT_EQ(serialised(copy), serialised(*plain));
}

TEST(Requete, SetDataCopiesTheListsGivenAndZeroesTheOthers)
{
    auto source = plainRequest({0, 0, 1, 0, 0, 1, 0});
    const short counts[7] = {0, 0, 1, 0, 0, 1, 0};
    const void* lists[7] = {nullptr, nullptr, source->GetList(CATX_MODELS), nullptr, nullptr, nullptr, nullptr};
    CRequete request;
    request.SetData(counts, source->GetModelBlock(), lists);
    EXPECT_EQ(std::memcmp(request.GetModel(0), source->GetModel(0), 64), 0);
    ASSERT_NE(request.GetPartModel(0), nullptr) << "a list not given stays allocated";
    EXPECT_EQ(request.GetPartModel(0)->globalQuantity, 0);
    EXPECT_STREQ(request.GetModelBlock()->catCode, "ASI");
}

TEST(Requete, SetQuantityChangesOnlyTheListsThatExist)
{
    const struct Case {
        Counts counts;
    } cases[] = {{{0, 0, 1, 0, 0, 1, 0}}, {{0, 0, 0, 0, 0, 1, 0}}, {{0, 0, 1, 0, 0, 0, 0}}, {{0, 0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        auto request = plainRequest(c.counts);
        request->SetQuantity(7);
        if (CatxRefEntry* part = request->GetPartModel(0)) {
            EXPECT_EQ(part->globalQuantity, 7);
            EXPECT_EQ(part->multQuantity, 1);
            EXPECT_EQ(part->batchQuantity, 1);
        }
        if (CatxModelEntry* model = request->GetModel(0)) {
            EXPECT_EQ(model->quantity, 7);
        }
        EXPECT_EQ(request->GetSerialSize(), serialised(*request).size());
    }
}

TEST(Requete, FindsComparesAndRenamesPartModels)
{
    auto request = plainRequest({0, 0, 1, 1, 0, 3, 0});
    const WORD types[] = {1310, 1311, 1310};
    const char* codes[] = {"A1", "S1", "A1"};
    for (int i = 0; i < 3; ++i) {
        request->GetPartModel(i)->type = types[i];
        std::memset(request->GetPartModel(i)->code, 0, 18);
        std::strcpy(request->GetPartModel(i)->code, codes[i]);
    }
    CWordArray found;
    found.Add(99);
    request->FindPartModels(1310, found);
    ASSERT_EQ(found.GetSize(), 2);
    EXPECT_EQ(found[0], 0);
    EXPECT_EQ(found[1], 2);

    request->SetPartText("A1", "first only");
    EXPECT_STREQ(request->GetPartModel(0)->designation, "first only");
    EXPECT_STRNE(request->GetPartModel(2)->designation, "first only");
    request->SetPartText("none", "x");

    CRequete same;
    same.CopyFrom(*request);
    EXPECT_TRUE(request->IsSameConfiguration(same));
    same.GetCaract(0)->valIndex ^= 1;
    EXPECT_FALSE(request->IsSameConfiguration(same)) << "another value of a characteristic";
    same.CopyFrom(*request);
    same.GetModel(0)->internalHierarchy[0] ^= 1;
    EXPECT_FALSE(request->IsSameConfiguration(same)) << "another model hierarchy";
    auto fewer = plainRequest({0, 0, 1, 0, 0, 3, 0});
    EXPECT_FALSE(request->IsSameConfiguration(*fewer));
}

TEST(Requete, AStandardRequestIsStoredUnderItsOwnClass)
{
    auto standard = standardRequest({0, 0, 1, 0, 0, 0, 0}, 1);
    auto plain = plainRequest({0, 0, 1, 0, 0, 0, 0});
    const std::string bytes = storedBytes([&](CArchive& ar) {
        WriteRequestObject(ar, *standard);
        WriteRequestObject(ar, *plain);
    });
    EXPECT_NE(bytes.find("CRequeteStd"), std::string::npos);
    std::unique_ptr<CObject> first, second;
    ASSERT_EQ(loadBytes(bytes,
                        [&](CArchive& ar) {
                            first.reset(mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CRequete)));
                            second.reset(mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CRequete)));
                        }),
              CArchiveException::none);
    auto* readStandard = static_cast<CRequete*>(first.get());
    auto* readPlain = static_cast<CRequete*>(second.get());
    EXPECT_TRUE(readStandard->IsStandard());
    EXPECT_FALSE(readPlain->IsStandard());
    EXPECT_EQ(serialised(*readStandard), serialised(*standard));
    EXPECT_EQ(serialised(*readPlain), serialised(*plain));
}

} // namespace
