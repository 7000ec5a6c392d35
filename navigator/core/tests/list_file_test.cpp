// The list file's three layouts of a result list.
#include "cnavi/list_result.h"

#include "archive_bytes.h"
#include "cnavi/list_file_version.h"

#include <qryset/qryset.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

// Sets the library-wide list-file version for one test and puts the old one back.
class ListFile : public ::testing::Test {
protected:
    ~ListFile() override { ListFileVersion = saved_; }
    std::string stored(CListResult& list, WORD version)
    {
        ListFileVersion = version;
        return storedBytes([&](CArchive& ar) { list.Serialize(ar); });
    }
    int load(CListResult& list, const std::string& bytes, WORD version)
    {
        ListFileVersion = version;
        return loadBytes(bytes, [&](CArchive& ar) { list.Serialize(ar); });
    }

private:
    WORD saved_ = ListFileVersion;
};

CRequete* request(int models, int parts, BOOL standard = FALSE)
{
    auto* r = new CRequete(standard);
    short counts[8] = {0, 0, short(models), 0, 0, short(parts), 0, short(standard ? 1 : 0)};
    if (standard)
        r->SetStandardCounts(counts);
    else
        r->SetCounts(counts);
    r->AllocateLists();
    std::strcpy(r->GetModelBlock()->catCode, "ASI");
    for (int i = 0; i < parts; ++i) {
        std::snprintf(r->GetPartModel(i)->code, 18, "REF%d", i);
        r->GetPartModel(i)->globalQuantity = 6;
        r->GetPartModel(i)->batchQuantity = 4;
        r->GetPartModel(i)->type = 1310;
    }
    if (standard) std::strcpy(r->GetStdAttr(0)->value, "std");
    return r;
}

// One result of every kind, each in its own group.
void fillEveryKind(CListResult& list)
{
    auto* plain = new CResult;
    plain->SetRequest(request(0, 1));
    auto* reference = new CResultReference(3, "A+B", "ASI");
    auto* catalogue = new CResultCATX("ASI", 9);
    catalogue->SetRequest(request(1, 1, TRUE));
    auto* product = new CResultProd("ASI", 4);
    product->SetRequest(request(1, 2));
    product->SetTemplate("tpl");
    auto* script = new CResultScript;
    QREQ_AddProperty(script->GetRecord(), "TEMPLATE", "script");
    short group = 1;
    for (CResult* result : {plain, static_cast<CResult*>(reference), static_cast<CResult*>(catalogue),
                            static_cast<CResult*>(product), static_cast<CResult*>(script)}) {
        result->SetGroup(group++);
        list.Add(result);
    }
}

TEST_F(ListFile, VersionTwoKeepsEveryKindItsGroupAndItsVariant)
{
    CListResult list;
    fillEveryKind(list);
    const std::string bytes = stored(list, 2);
    CListResult back;
    ASSERT_EQ(load(back, bytes, 2), CArchiveException::none);
    ASSERT_EQ(back.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(back.GetAt(i)->GetKind(), i) << i;
        EXPECT_EQ(back.GetAt(i)->GetGroup(), i + 1) << i;
        EXPECT_STREQ(back.GetAt(i)->GetRuntimeClass()->m_lpszClassName,
                     list.GetAt(i)->GetRuntimeClass()->m_lpszClassName);
    }
    EXPECT_TRUE(back.GetAt(2)->GetRequest()->IsStandard()) << "a standard request stays standard";
    EXPECT_STREQ(back.GetAt(2)->GetRequest()->GetStdAttr(0)->value, "std");
    EXPECT_FALSE(back.GetAt(3)->GetRequest()->IsStandard());
    EXPECT_EQ(stored(back, 2), bytes) << "read and written again, the same bytes";
}

TEST_F(ListFile, VersionZeroKeepsThePlainPartOfEachRequest)
{
    CListResult list;
    auto* catalogue = new CResultCATX("ASI", 9);
    catalogue->SetRequest(request(1, 1, TRUE));
    list.Add(catalogue);
    list.Add(new CResultReference(3, "A+B", "ASI"));
    auto* empty = new CResult;
    list.Add(empty);
    const std::string bytes = stored(list, 0);
    EXPECT_EQ(bytes.substr(0, 2), le16(3));

    CListResult back;
    ASSERT_EQ(load(back, bytes, 0), CArchiveException::none);
    ASSERT_EQ(back.GetCount(), 3);
    EXPECT_EQ(back.GetAt(0)->GetKind(), CResult::kindCatalogue);
    EXPECT_EQ(back.GetAt(0)->GetModelNumber(), 9) << "the model number travels in the first product model";
    EXPECT_STREQ(back.GetAt(0)->GetModelCode(), "ASI");
    EXPECT_FALSE(back.GetAt(0)->GetRequest()->IsStandard()) << "this layout has no standard attributes";
    EXPECT_EQ(back.GetAt(0)->GetQuantity(), 6);
    EXPECT_EQ(back.GetAt(0)->GetRequest()->GetPartModel(0)->batchQuantity, 4) << "the part keeps its batch";
    EXPECT_EQ(back.GetAt(1)->GetKind(), CResult::kindReference);
    EXPECT_EQ(back.GetAt(1)->GetRequest()->GetNbPartModels(), 2);
    EXPECT_EQ(back.GetAt(1)->GetQuantity(), 3);
    EXPECT_EQ(back.GetAt(2)->GetKind(), CResult::kindCatalogue) << "neither models nor parts";
    EXPECT_EQ(stored(back, 0), bytes);
}

TEST_F(ListFile, VersionOneIsReadWithItsCollections)
{
    CResultCATX catalogue("ASI", 5);
    catalogue.SetGroup(3);
    std::string result = storedBytes([&](CArchive& ar) { ar << &catalogue; });
    result.erase(17 + 8 + 128 + 4, 2);  // version 1 results have no group
    CStringArray first, second;
    first.Add("one");
    second.Add("two");
    const std::string collections = storedBytes([&](CArchive& ar) {
        ar << WORD(1);
        first.Serialize(ar);
        second.Serialize(ar);
    });
    const std::string bytes = le16(1) + result + collections;

    CListResult list;
    CStringArray readFirst, readSecond;
    list.AttachCollections(&readFirst, &readSecond);
    ASSERT_EQ(load(list, bytes, 1), CArchiveException::none);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->GetGroup(), 0);
    EXPECT_EQ(list.GetAt(0)->GetModelNumber(), 5);
    ASSERT_EQ(readFirst.GetSize(), 1);
    EXPECT_STREQ(readSecond[0], "two");
    EXPECT_EQ(stored(list, 1), "") << "version 1 is read only";
}

TEST_F(ListFile, ResultsNamedTwiceAndImpossibleCountsAreRefused)
{
    CListResult list;
    auto* result = new CResultCATX("ASI", 1);
    list.Add(result);
    const std::string one = stored(list, 2);
    // The count says two; the second is a mention of the first result (object index 2:
    // its class took 1).
    const std::string twice = le16(2) + one.substr(2) + le16(2);
    CListResult back;
    EXPECT_EQ(load(back, twice, 2), CArchiveException::badIndex);
    EXPECT_EQ(back.GetCount(), 1) << "the result read before stays";
    EXPECT_EQ(load(back, le16(0xFFFF), 2), CArchiveException::badIndex) << "negative count";
    EXPECT_EQ(load(back, le16(500) + one.substr(2), 2), CArchiveException::badIndex) << "count beyond the file";
    EXPECT_EQ(load(back, le16(300), 0), CArchiveException::badIndex) << "plain count beyond the file";
    EXPECT_EQ(load(back, le16(1) + le16(0), 2), CArchiveException::badIndex) << "an empty place in the list";
}

} // namespace
