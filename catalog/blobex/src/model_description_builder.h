// CModelDescBuilder: everything a maker catalogue database holds about one model, read
// from the current database and turned into the sections of a model description block
// (tags 300, 301 and 302): characteristics and values, rules, texts, accessory items,
// extra entries, combinations and their value rows. The builder keeps its texts in its
// own pool; it reads and never writes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue_records.h"
#include "key_text_table.h"
#include "string_pool.h"

namespace blobex {

class CBlbxSession;

// Section bits of a description query.
enum SectionBit : uint32_t {
    CombinationTexts = 0x0001, ReferenceDesignations = 0x0002, ExtraEntries = 0x0004, ExtraTexts = 0x0008,
    SavedChoices = 0x0010, ModelTexts = 0x0020, AccessoryItems = 0x0040, CharacteristicTable = 0x0080,
    CharacteristicValues = 0x0100, Combinations = 0x0400, CatalogueDesignations = 0x0800, AddonDirectory = 0x1000,
};

// Tags of the model description blocks.
enum : uint16_t { ModelTag = 300, AccessoryInParentTag = 301, AccessoryAloneTag = 302 };
constexpr size_t modelHeaderSize = 122;
// The add-on directory's fields inside the tag-300 model information.
constexpr size_t addonDirectoryAt = 146;

struct ModelRequest {
    uint16_t parent = 0;
    uint16_t model = 0;
    std::string parentText;
    uint16_t visibility = 2;
    uint16_t secondMode = 2;
    uint32_t sections = 0xFFFFFFFF;
    uint16_t interfaceMode = 0;
};

// The tag a request answers with.
uint16_t modelTagOf(uint16_t parent, uint16_t model);

class CModelDescBuilder {
public:
    CModelDescBuilder(CBlbxSession& session, CDbm& dbm, const ModelRequest& request);

    // True when the model record is found (and current).
    bool FindModel();
    // Reads the description; the size of the builder's part of the block (variant part,
    // sections and pool), 0 when the model cannot be described.
    size_t Build(const std::string& databaseName);
    // Adds the reference designations of the combination texts from the current
    // database; the pool bytes added.
    uint32_t AddDesignations();
    // The size of the builder's part as it stands.
    size_t PartSize() const;
    // Writes header fields from offset 18 on, the variant part, the sections and the pool
    // behind the header already in `block`.
    void Write(std::vector<uint8_t>& block);
    uint16_t Tag() const { return tag_; }

    // A characteristic of the list (exposed to the rule and combination helpers).
    struct Characteristic {
        uint16_t link = 0, number = 0, own = 0, display = 0, type = 0, state = 0, savedMark = 0;
        int32_t defaultValue = -2000000000;
        RdmAddr address = 0;
        std::array<uint16_t, 4> words{};
    };
    struct Item {
        uint16_t gText = 0, state = 0, order = 0, accessoryModel = 0, codeDV = 2, codeDH = 2, savedMark = 2;
        uint8_t number = 0;
        bool taken = false;
        int32_t numbers[3] = {};
        std::array<uint16_t, 4> words{};
        uint32_t reference = 0;
    };
    struct ListText {
        uint16_t state = 0;
        uint32_t text = 0;
        std::array<uint16_t, 4> words{};
    };

private:
    bool has(uint32_t bit) const { return (request_.sections & bit) != 0; }
    bool readModel(uint16_t number, std::vector<uint8_t>& record);
    void buildVariant();
    void readModelTexts();
    bool readCombinationTable(const std::vector<uint8_t>& model, std::vector<uint16_t>& numbers, uint32_t& members,
                              RdmAddr& table);
    void addCharacteristics(const std::vector<uint8_t>& model, const std::vector<uint16_t>& numbers, size_t skip,
                            uint16_t own, size_t& letter);
    bool buildComposite(const std::vector<uint8_t>& model);
    void readItems();
    void applyRules(bool companionOnly);
    void applySavedChoices();
    void buildCharacteristicSection();
    void buildExtras();
    void buildCombinations();
    void buildCompositeCombinations();
    void addCombination(const uint8_t* combination, const std::vector<uint8_t>& row, bool shareRow);
    void buildValues();
    void buildTexts();
    std::string assembleText(uint16_t ownerType, uint16_t ownerNumber, std::string* xText,
                             std::vector<std::pair<uint8_t, std::string>>* gLines,
                             std::vector<std::pair<uint8_t, std::string>>* oLines);

    CBlbxSession& session_;
    CDbm& dbm_;
    ModelRequest request_;
    uint16_t tag_;
    std::string databaseName_; // its folder holds the pictures of graphic values
    CXtraStringPool pool_;
    std::vector<uint8_t> record_; // read buffer

    // Header state.
    uint16_t displayFlag_ = 0, kind_ = 0, figure_ = 0, unitFlag_ = 0;
    char kindLetter_ = 0;
    uint32_t savedValue_ = 1, unitText_ = 0, modelText_ = 0, xText_ = 0, designationGrowth_ = 0;
    uint32_t parentTextAt_ = 0, linkTextAt_ = 0;
    std::vector<uint8_t> variant_;

    // Working lists.
    std::vector<uint8_t> modelRecord_;
    std::vector<Characteristic> characteristics_;
    std::vector<Item> items_;
    std::vector<ListText> gTexts_, oTexts_;
    std::vector<uint16_t> combinationNumbers_; // the combination characteristics
    uint32_t combinationMembers_ = 0;
    RdmAddr combinationTable_ = 0, companionTable_ = 0;
    size_t ownColumns_ = 0; // columns of the model's own table (composite models)
    std::vector<std::array<bool, 256>> marks_;
    CStringIndex textNumbers_;
    std::vector<uint16_t> extraNumbers_;
    uint16_t valueCount_ = 0, rowCount_ = 0, combinationCount_ = 0, textCount_ = 0, extraEntryCount_ = 0;
    std::vector<std::string> combinationTexts_;

    // Sections as written.
    std::vector<uint8_t> oSection_, characteristicSection_, valueSection_, gSection_, itemSection_,
        extraTextSection_, extraEntrySection_, combinationSection_, rowSection_, textSection_;
    std::vector<uint8_t> rows_; // the rows, row count x width bytes
};

} // namespace blobex
