// Results of the five kinds: construction, copies, clones, order lines, display cache and
// stored form.
#include "cnavi/result.h"

#include "archive_bytes.h"
#include "cnavi/list_file_version.h"
#include "navres_ids.h"

#include <mfc/owned_object.h>
#include <qryset/qryset.h>

#include <afxwin.h>

#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

// A request of one product model and the given part models (code, type, quantity, batch).
struct Part {
    const char* code;
    WORD type;
    LONG quantity;
    WORD batch;
    const char* text;
};

CRequete* requestWith(std::initializer_list<Part> parts, const char* hierarchy = "1")
{
    auto* request = new CRequete;
    short counts[7] = {0, 0, 1, 0, 0, short(parts.size()), 0};
    request->SetCounts(counts);
    request->AllocateLists();
    std::strcpy(request->GetModelBlock()->catCode, "ASI");
    std::strcpy(request->GetModel(0)->internalHierarchy, hierarchy);
    std::strcpy(request->GetModel(0)->name, "Model");
    request->GetModel(0)->internalId = 12;
    int i = 0;
    for (const Part& p : parts) {
        CatxRefEntry* part = request->GetPartModel(i++);
        std::strcpy(part->internalHierarchy, hierarchy);
        std::strcpy(part->code, p.code);
        std::strcpy(part->designation, p.text);
        part->type = p.type;
        part->globalQuantity = p.quantity;
        part->batchQuantity = p.batch;
    }
    return request;
}

std::string partCode(const CRequete& request, int i) { return request.GetPartModel(i)->code; }

TEST(Result, APartNumberTextGivesOnePartModelPerPiece)
{
    CResultReference result(4, " AB 12 +CD3+ E F ", "ASI");
    const CRequete& request = *result.GetRequest();
    EXPECT_EQ(result.GetKind(), CResult::kindReference);
    EXPECT_STREQ(result.GetModelCode(), "ASI");
    ASSERT_EQ(request.GetNbPartModels(), 3);
    const char* codes[] = {"AB12", "CD3", "EF"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(partCode(request, i), codes[i]);
        EXPECT_STREQ(request.GetPartModel(i)->designation, codes[i]);
        EXPECT_EQ(request.GetPartModel(i)->globalQuantity, 4);
        EXPECT_EQ(request.GetPartModel(i)->type, 1310);
    }
    EXPECT_STREQ(request.GetModelBlock()->catCode, "ASI");
    EXPECT_STREQ(request.GetModelBlock()->groupCode, "ASI");
    EXPECT_EQ(request.GetModelBlock()->qtyVisibility, 1370);

    CResultReference trailing(1, "A+", "ASI");
    ASSERT_EQ(trailing.GetRequest()->GetNbPartModels(), 2);
    EXPECT_EQ(partCode(*trailing.GetRequest(), 0), "A");
    EXPECT_EQ(trailing.GetRequest()->GetPartModel(1)->type, 0) << "an empty rest leaves the last part model zero";
}

TEST(Result, OrderLinesCountBatchesAndNameEmptyTexts)
{
    const HINSTANCE resources = ::LoadLibrary(NAVRES32_LIBRARY);
    ASSERT_NE(resources, nullptr);
    CResult result;
    result.SetRequest(requestWith({{"R1", 1310, 10, 4, "one"}, {"S1", 1311, 5, 1, "symbol"}, {"R2", 1310, 10, 1, ""}}));
    result.GetRefLists().Append(0, 0, 1, "a", "user R1");
    result.GetRefLists().Append(0, 0, 1, "b", "user S1");
    result.GetRefLists().Append(0, 0, 1, "c", "user R2");
    CDWordArray quantities;
    CStringArray references, texts;
    result.GetOrderLines(quantities, references, texts, FALSE);
    ASSERT_EQ(quantities.GetSize(), 2) << "commercial part models only";
    EXPECT_EQ(quantities[0], 3u) << "10 in batches of 4";
    EXPECT_EQ(quantities[1], 10u);
    EXPECT_STREQ(references[1], "R2");
    EXPECT_STREQ(texts[0], "one");
    char noText[256] = {};
    ::LoadString(resources, IDS_NAV_NO_DESIGNATION, noText, sizeof noText);
    EXPECT_STREQ(texts[1], noText);
    EXPECT_STRNE(noText, "");
    result.GetOrderLines(quantities, references, texts, TRUE);
    EXPECT_STREQ(references[1], "user R2") << "text mode: the part model's text B";
    ::FreeLibrary(resources);
}

TEST(Result, CopiesAndClonesFollowTheirKind)
{
    CResultReference reference(2, "A", "ASI");
    std::unique_ptr<CResult> clone(reference.Clone());
    EXPECT_EQ(clone->GetKind(), CResult::kindCatalogue) << "a part-number result clones to a catalogue result";
    EXPECT_EQ(partCode(*clone->GetRequest(), 0), "A");
    EXPECT_STREQ(clone->GetModelCode(), "") << "the base copy takes no model code";

    CResultCATX catalogue("ASI", 7);
    const BYTE attached[] = {1, 2, 3};
    catalogue.SetAttachedData(attached, 3);
    catalogue.SetAttachedData(nullptr, 0);
    std::unique_ptr<CResult> twin(catalogue.Clone());
    EXPECT_STREQ(twin->GetModelCode(), "ASI");
    EXPECT_EQ(twin->GetModelNumber(), 7);
    DWORD size = 0;
    ASSERT_NE(twin->GetAttachedData(&size), nullptr);
    EXPECT_EQ(size, 3u);

    CResultProd product("ASI", 3);
    std::unique_ptr<CResult> productClone(product.Clone());
    EXPECT_EQ(productClone->GetKind(), CResult::kindProduct);
    EXPECT_NE(productClone->GetRecord(), nullptr);
    CResultScript script;
    std::unique_ptr<CResult> scriptClone(script.Clone());
    EXPECT_EQ(scriptClone->GetKind(), CResult::kindScript);
}

TEST(Result, RefDataOutOfRangeGivesTheNumberOfLines)
{
    CResult result;
    result.GetRefLists().Append(9, 1, 2, "a  ", "b");
    LONG value = -1;
    WORD a = 0, b = 0;
    EXPECT_EQ(result.GetRefData(0, value, a, b), 0);
    EXPECT_EQ(value, 9);
    value = -1;
    EXPECT_EQ(result.GetRefData(1, value, a, b), 1);
    EXPECT_EQ(value, -1) << "nothing written";
    CStringArray texts;
    result.GetRefTextsA(texts);
    EXPECT_STREQ(texts[0], "a");
}

TEST(Result, DisplayLinesAreBuiltOncePerSetOfModes)
{
    CResultCATX result("ASI", 1);
    result.SetRequest(requestWith({{"R1", 1310, 2, 1, ""}}));
    const CStringArray *linesA = nullptr, *linesB = nullptr;
    const CWordArray* kinds = nullptr;
    result.GetDisplayLists(linesA, linesB, kinds, FALSE, FALSE, TRUE);
    ASSERT_EQ(linesA->GetSize(), 1);
    EXPECT_STREQ((*linesA)[0], "Model");
    EXPECT_STREQ((*linesB)[0], "R1");

    std::strcpy(result.GetRequest()->GetModel(0)->name, "Renamed");
    result.GetDisplayLists(linesA, linesB, kinds, FALSE, FALSE, TRUE);
    EXPECT_STREQ((*linesA)[0], "Model") << "the same modes give the kept lines";
    result.GetDisplayLists(linesA, linesB, kinds, TRUE, TRUE, TRUE);
    EXPECT_EQ(std::string((*linesA)[0]), "\xB2" "2     Renamed") << "another marker mode rebuilds";
    EXPECT_EQ(std::string((*linesB)[0]), "\xB2R1");
}

// Stores results as object references and reads them back with the list-file version given.
std::unique_ptr<CResult> roundTrip(CResult& result, WORD version)
{
    const WORD saved = ListFileVersion;
    ListFileVersion = version;
    const std::string bytes = storedBytes([&](CArchive& ar) { ar << &result; });
    std::unique_ptr<CObject> read;
    const int cause = loadBytes(bytes, [&](CArchive& ar) { read.reset(mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CResult))); });
    ListFileVersion = saved;
    EXPECT_EQ(cause, CArchiveException::none);
    return std::unique_ptr<CResult>(static_cast<CResult*>(read.release()));
}

TEST(Result, EachKindReadsBackWhatItStored)
{
    CResultCATX catalogue("ASI", 5);
    catalogue.SetRequest(requestWith({{"R1", 1310, 2, 1, "t"}}));
    catalogue.SetGroup(3);
    catalogue.SetUpdateFlag(1);
    catalogue.GetRefLists().Append(7, 1, 2, "a", "b");
    auto back = roundTrip(catalogue, 2);
    ASSERT_TRUE(back && back->IsKindOf(RUNTIME_CLASS(CResultCATX)));
    EXPECT_EQ(back->GetKind(), CResult::kindCatalogue);
    EXPECT_STREQ(back->GetModelCode(), "ASI");
    EXPECT_EQ(back->GetModelNumber(), 5);
    EXPECT_EQ(back->GetGroup(), 3);
    EXPECT_EQ(back->GetUpdateFlag(), 1);
    EXPECT_STREQ(back->GetRefTextA(0), "a");
    EXPECT_EQ(partCode(*back->GetRequest(), 0), "R1");

    CResultProd product("ASI", 12);
    product.SetRequest(requestWith({{"P1", 1310, 1, 1, "p"}}));
    product.SetTemplate("tpl");
    auto productBack = roundTrip(product, 2);
    ASSERT_TRUE(productBack && productBack->IsKindOf(RUNTIME_CLASS(CResultProd)));
    EXPECT_STREQ(productBack->GetTemplate(), "tpl");
    char *catCode = nullptr, *modelCode = nullptr;
    WORD modelId = 0, mode = 0;
    ASSERT_TRUE(QREQ_GetModelInfo(productBack->GetRecord(), &catCode, &modelCode, &modelId, &mode));
    EXPECT_STREQ(modelCode, "ASI");
    EXPECT_EQ(modelId, 12);
    WORD references = 0;
    QREQ_GetNbReferences(productBack->GetRecord(), &references);
    EXPECT_EQ(references, 1) << "the record holds the request's catalogue structure";

    CResultScript script;
    QREQ_AddProperty(script.GetRecord(), "TEMPLATE", "script.tpl");
    auto scriptBack = roundTrip(script, 2);
    ASSERT_TRUE(scriptBack && scriptBack->IsKindOf(RUNTIME_CLASS(CResultScript)));
    EXPECT_STREQ(static_cast<CResultScript&>(*scriptBack).GetTemplateProperty(), "script.tpl");
}

TEST(Result, AResultOfAVersionOneListHasNoGroup)
{
    CResultCATX catalogue("ASI", 5);
    catalogue.SetGroup(3);
    catalogue.GetRefLists().Append(7, 1, 2, "a", "b");
    std::string bytes = storedBytes([&](CArchive& ar) { ar << &catalogue; });
    // Class tag (17 bytes), kind, model code, number (8), the empty request with its tag
    // (14 + 114), the update flag (4): then the group, which version 1 lists do not hold.
    const size_t groupAt = 17 + 8 + 128 + 4;
    ASSERT_EQ(bytes.substr(groupAt, 2), le16(3));
    bytes.erase(groupAt, 2);
    const WORD saved = ListFileVersion;
    ListFileVersion = 1;
    std::unique_ptr<CObject> read;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { read.reset(mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CResult))); }),
              CArchiveException::none);
    ListFileVersion = saved;
    ASSERT_TRUE(read);
    auto& back = static_cast<CResult&>(*read);
    EXPECT_EQ(back.GetGroup(), 0);
    EXPECT_STREQ(back.GetRefTextA(0), "a");
}

TEST(Result, TheRecordTakesAndGivesTheRequest)
{
    CResultProd product("ASI", 12);
    product.SetRequest(requestWith({{"P1", 1310, 1, 1, "p"}}));
    product.WriteRecord();
    product.SetRequest(new CRequete);
    product.SetModelCode("");
    product.ReadRecord();
    EXPECT_EQ(partCode(*product.GetRequest(), 0), "P1");
    EXPECT_STREQ(product.GetModelCode(), "ASI");
    EXPECT_EQ(product.GetModelNumber(), 12);

    product.SetLabel("LABEL");
    char* chosen = nullptr;
    ASSERT_TRUE(QREQ_GetChoixRef(product.GetRecord(), &chosen));
    EXPECT_STREQ(chosen, "LABEL") << "a product's label goes to its record";
}

} // namespace
