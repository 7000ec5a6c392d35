// Reference searches (tags 710, 720), characteristic information (tag 800) and family
// equipment (tag 900) on the sample catalogue, read back by the access library's readers.
#include "catx/res_bloc_hier.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>

#include "model_catalogue.h"
#include "sample_models.h"

using namespace blobextest;

namespace {

using Searches = ModelCatalogue;

std::vector<uint8_t> take(void* block, DWORD size)
{
    std::vector<uint8_t> bytes(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + (block ? size : 0));
    BLBX_MemDelResPtr(block);
    return bytes;
}

std::vector<uint8_t> around(BLBXSESSION session, const char* text, WORD before, WORD after, WORD language = 0)
{
    void* block = nullptr;
    DWORD size = 0;
    EXPECT_EQ(BLBX_CstrSearchRef(session, "ASI", nullptr, text, language, before, after, 1, BLBX_ALLOCATE, &size, &block), 0);
    return take(block, size);
}

std::vector<std::string> listed(const CResBlocRefSearch& search)
{
    BOOL exact = FALSE;
    int first = 0, last = 0;
    WORD word = 0;
    std::vector<std::string> out;
    if (!search.GetRange(exact, first, last, word)) return out;
    for (int i = first; i <= last; ++i) {
        CString reference, designation;
        WORD flag = 0;
        if (i == 0 && !exact) continue;
        if (search.GetRef(i, reference, designation, flag)) out.push_back(std::string(reference));
    }
    return out;
}

std::vector<std::string> pattern(BLBXSESSION session, const char* text, const char* first = "", short expected = 0)
{
    void* block = nullptr;
    DWORD size = 0;
    EXPECT_EQ(BLBX_CstrSearchRefPart(session, "ASI", nullptr, "*", text, first, 0, 0, BLBX_ALLOCATE, &size, &block),
              expected)
        << text;
    std::vector<uint8_t> bytes = take(block, size);
    CResBlocRefPart part(bytes.data(), DWORD(bytes.size()));
    std::vector<std::string> out;
    for (int i = 0; i < part.GetCount(); ++i) {
        CString reference, designation;
        WORD flag = 0;
        if (part.GetRef(i, reference, designation, flag)) out.push_back(std::string(reference));
    }
    return out;
}

TEST_F(Searches, AroundAReferenceNearestFirstBeforeAndThePrefixAfter)
{
    std::vector<uint8_t> block = around(session, "ZD-4I", 2, 0xFFFF);
    CResBlocRefSearch search(block.data(), DWORD(block.size()));
    ASSERT_TRUE(search.IsValid());
    EXPECT_EQ(listed(search), (std::vector<std::string>{"ZC-FLAT-YE-100", "ZD-2I2O", "ZD-4I", "ZD-4I-AB", "ZD-4I4O-AB"}));
    CString reference, designation;
    WORD flag = 0, model = 0;
    ASSERT_TRUE(search.GetRef(-1, reference, designation, flag));
    EXPECT_EQ(std::string(reference), "ZD-2I2O") << "previous entries come nearest first";
    ASSERT_TRUE(search.GetRef(0, reference, designation, flag));
    EXPECT_EQ(std::string(designation), "Digital slave 4 inputs IP67");
    EXPECT_EQ(flag, 1);
    ASSERT_TRUE(search.GetRefWord(0, model));
    EXPECT_EQ(model, 2);

    // A text that is no reference: the places around it; other kinds are skipped.
    block = around(session, "ZW", 1, 2);
    CResBlocRefSearch gap(block.data(), DWORD(block.size()));
    EXPECT_EQ(dword(block, 34), 0u) << "no exact entry";
    EXPECT_EQ(listed(gap), (std::vector<std::string>{"ZT-M12-1", "ZY-IN-CHAPTER"}));
    ASSERT_TRUE(gap.GetRef(1, reference, designation, flag));
    EXPECT_EQ(flag, 0) << "its model is in no chapter";

    DWORD size = 1234;
    void* target = nullptr;
    EXPECT_EQ(BLBX_CstrSearchRef(session, "ASI", nullptr, "ZD", 10, 0, 0, 1, BLBX_ALLOCATE, &size, &target), -34);
    EXPECT_EQ(size, 1234u) << "the needed size is not touched";
    block = around(session, "ZM-2100-PB", 0, 0, 0xFFFF);
    EXPECT_EQ(word(block, 18), 0);
    CResBlocRefSearch language(block.data(), DWORD(block.size()));
    ASSERT_TRUE(language.GetRef(0, reference, designation, flag));
    EXPECT_EQ(std::string(designation), "AS-i master, field bus gateway, 1 network");
    std::vector<uint8_t> small(block.size() - 1);
    EXPECT_EQ(BLBX_CstrSearchRef(session, "ASI", nullptr, "ZM-2100-PB", 0, 0, 0, 1, DWORD(small.size()), &size,
                                 small.data()),
              -9);
    EXPECT_EQ(size, block.size());
}

TEST_F(Searches, PatternsWithWildcardsAndPaging)
{
    EXPECT_EQ(pattern(session, "*100"), (std::vector<std::string>{"ZA-1PT100", "ZC-FLAT-YE-100"}));
    EXPECT_EQ(pattern(session, "ZD-4*"), (std::vector<std::string>{"ZD-4I", "ZD-4I-AB", "ZD-4I4O-AB", "ZD-4O"}));
    EXPECT_EQ(pattern(session, "ZD-4*", "ZD-4I-AB"), (std::vector<std::string>{"ZD-4I4O-AB", "ZD-4O"}));
    EXPECT_EQ(pattern(session, "ZM-2*PB"), (std::vector<std::string>{"ZM-2100-PB", "ZM-2200-PB"}));
    EXPECT_EQ(pattern(session, "ZD-*AB*"), (std::vector<std::string>{"ZD-4I-AB", "ZD-4I4O-AB"}));
    EXPECT_EQ(pattern(session, "*flat*"), (std::vector<std::string>{"ZC-FLAT-YE-100"}));
    EXPECT_EQ(pattern(session, "ZD-4O"), std::vector<std::string>{"ZD-4O"});
    EXPECT_EQ(pattern(session, "ZX-DOC-001"), std::vector<std::string>{}) << "not a model reference";
    EXPECT_EQ(pattern(session, "*D*4*I", "", -8), std::vector<std::string>{});
    EXPECT_EQ(pattern(session, "ZD-4I4O-AB-LONGER*", "", -8), std::vector<std::string>{});
}

// One entry of the reference index rewritten behind the engine's back with its value
// stored as text (the same bytes): the walks meet it as damage and the searches report
// it, instead of going round the index until their counts run out.
TEST_F(Searches, ADamagedReferenceIndexIsReportedNeverWalkedRound)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((install.folder("asi") + "/QBRC.dbd").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "UPDATE rdm_keys SET value = CAST(value AS TEXT) "
                           "WHERE field = 17000 AND value = x'5A442D344900'", // ZD-4I
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);

    const struct {
        const char* text;
        WORD before, after;
    } walks[] = {{"ZM", 0xFFFE, 0}, {"ZD-4I", 0xFFFF, 0xFFFF}};
    for (const auto& w : walks) {
        void* block = nullptr;
        DWORD size = 0;
        EXPECT_EQ(BLBX_CstrSearchRef(session, "ASI", nullptr, w.text, 0, w.before, w.after, 1, BLBX_ALLOCATE, &size,
                                     &block),
                  -8)
            << w.text;
        EXPECT_EQ(block, nullptr) << "no block from a damaged index";
        BLBX_MemDelResPtr(block);
    }
    EXPECT_EQ(pattern(session, "*", "", -8), std::vector<std::string>{});
    std::vector<uint8_t> exact = around(session, "ZM-2100-PB", 0, 0);
    EXPECT_EQ(listed(CResBlocRefSearch(exact.data(), DWORD(exact.size()))), std::vector<std::string>{"ZM-2100-PB"})
        << "a search that meets no damage still answers";
}

TEST_F(Searches, CharacteristicValuesWithTheirPictures)
{
    std::filesystem::create_directories(install.folder("asi/CARGRAPH"));
    writeFile(install.folder("asi/CARGRAPH/C_4.INI"), "[VAL_2]\r\nBITMAP=flat.bmp\r\n");
    void* block = nullptr;
    DWORD size = 0;
    ASSERT_EQ(BLBX_CstrGetCarInfo(session, "ASI", nullptr, 4, 0, nullptr, 1, BLBX_ALLOCATE, &size, &block), 0);
    std::vector<uint8_t> bytes = take(block, size);
    CResBlocCarInfo info(bytes.data(), DWORD(bytes.size()));
    WORD type = 0, number = 0, flag = 0;
    CString name;
    ASSERT_TRUE(info.GetCaractInfo(type, number, flag, name));
    EXPECT_EQ(type, 4);
    EXPECT_EQ(number, 4);
    EXPECT_EQ(std::string(name), "Raccordement");
    CWordArray ids;
    CStringArray texts;
    ASSERT_EQ(info.GetValues(ids, texts), 2);
    EXPECT_EQ(std::string(texts[1]), "C\xE2" "ble plat");
    CString picture;
    EXPECT_FALSE(info.GetGraphicValue(1, picture)) << "no picture for value 1";
    ASSERT_TRUE(info.GetGraphicValue(2, picture));
    EXPECT_NE(std::string(picture).find("CARGRAPH\\flat.bmp"), std::string::npos) << picture;

    // Only the values asked for; no pictures in picture mode 0.
    const WORD wanted[] = {2, 7};
    block = nullptr;
    ASSERT_EQ(BLBX_CstrGetCarInfo(session, "ASI", nullptr, 4, 2, wanted, 0, BLBX_ALLOCATE, &size, &block), 0);
    bytes = take(block, size);
    EXPECT_EQ(word(bytes, 22), 1);
    EXPECT_EQ(dword(bytes, 44 + 2), 0u);
    EXPECT_EQ(bytes.size(), 44 + 14 + dword(bytes, 28));
    EXPECT_EQ(BLBX_CstrGetCarInfo(session, "ASI", nullptr, 77, 0, nullptr, 1, BLBX_ALLOCATE, &size, &block), -29);
    EXPECT_EQ(BLBX_CstrGetCarInfo(session, "XYZ", nullptr, 4, 0, nullptr, 1, BLBX_ALLOCATE, &size, &block), -6);
}

TEST_F(Searches, FamilyEquipmentFromTheAddon)
{
    void* block = nullptr;
    DWORD size = 0;
    ASSERT_EQ(BLBX_CstrGetFamEpm(session, "ASI", "", "NRM", "MASTER", BLBX_ALLOCATE, &size, &block), 0);
    EXPECT_EQ(take(block, size).size(), 40u) << "no add-on: no models";
    connectAddon(); // the next call reloads the registry, which numbers the databases afresh
    block = nullptr;
    ASSERT_EQ(BLBX_CstrGetFamEpm(session, "ASI", "", "NRM", "MASTER", BLBX_ALLOCATE, &size, &block), 0);
    const std::vector<uint8_t> bytes = take(block, size);
    ASSERT_EQ(word(bytes, 26), 1);
    EXPECT_EQ(word(bytes, 40), 1);
    const size_t pool = dword(bytes, 36);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[pool + dword(bytes, 42)]), "Ma\xEEtre de la famille bus de terrain");
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[pool + dword(bytes, 46)]), "Ma\xEEtre AS-i");
    EXPECT_EQ(BLBX_CstrGetFamEpm(session, "ASI", "", "XXX", "MASTER", BLBX_ALLOCATE, &size, &block), -31);
    EXPECT_EQ(BLBX_CstrGetFamEpm(session, "ASI", "", "NRM", "ABCDEFGHIJ", BLBX_ALLOCATE, &size, &block), -33);
    EXPECT_EQ(BLBX_CstrGetFamEpm(session, "ASI", "C9", "NRM", "MASTER", BLBX_ALLOCATE, &size, &block), -7);
}

} // namespace

namespace {

// A chapter CH1 of ASI whose models carry references the catalogue lists without a model.
TEST_F(Searches, ModelsFoundInAChapter)
{
    std::string error;
    ASSERT_TRUE(blobexsamples::buildGeneratedCatalogue({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                       install.folder("asi/ch1"), "CH1", 3, 30, error, "ASI"))
        << error;
    ConnectBlock chapter;
    chapter.chapter("ASI", 0, install.folder("asi/ch1"));
    ASSERT_EQ(connect(session, chapter), 0);
    ASSERT_EQ(BLBX_SetAccessMode(session, 2), 0);
    std::vector<uint8_t> list(BLBX_REFERENCE_WRITE_SIZE, 0);
    std::memcpy(list.data(), "R0000012", 8);
    list[80] = 1; // a model reference
    ASSERT_EQ(BLBX_CstrSetRef(session, "ASI", "", 0, 1, list.data()), 0);

    // The model of the reference, described from the chapter.
    void* block = nullptr;
    DWORD size = 0;
    ASSERT_EQ(BLBX_CstrGetModRef(session, "ASI", "R0000012", BLBX_ALLOCATE, &size, &block), 0);
    std::vector<uint8_t> bytes = take(block, size);
    EXPECT_EQ(word(bytes, 0), 300);
    EXPECT_EQ(word(bytes, 18), 2) << "ten references a model";
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[14]), "CH1");

    // The search flags its model only when models are asked for.
    for (DWORD models : {1u, 0u}) {
        block = nullptr;
        ASSERT_EQ(BLBX_CstrSearchRef(session, "ASI", nullptr, "R0000012", 0, 0, 0, models, BLBX_ALLOCATE, &size, &block), 0);
        bytes = take(block, size);
        CResBlocRefSearch search(bytes.data(), DWORD(bytes.size()));
        CString reference, designation;
        WORD flag = 9, model = 9;
        ASSERT_TRUE(search.GetRef(0, reference, designation, flag));
        ASSERT_TRUE(search.GetRefWord(0, model));
        EXPECT_EQ(flag, models) << "flag from the chapter";
        EXPECT_EQ(model, 0) << "the number stays as found in the catalogue";
    }
}

} // namespace
