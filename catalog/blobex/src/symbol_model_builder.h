// CSymbolModelBuilder: one symbol model of a symbol base read into the sections of a
// symbol model block (tag 3000 for a symbol in its own right, 3010 for a symbol model
// seen from another model): characteristics and values, rules, items, label texts,
// symbol entries, combinations with their value rows and texts. The characteristics a
// symbol model borrows from its maker catalogue are read in a second pass from that
// catalogue's database. The builder reads and never writes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dbm.h"
#include "key_text_table.h"
#include "string_pool.h"

namespace blobex {

enum : uint16_t { SymbolModelTag = 3000, SymbolInModelTag = 3010 };
constexpr size_t symbolHeaderSize = 92;

struct SymbolRequest {
    uint16_t model = 0;
    uint16_t second = 0; // the symbol model's own number seen from another model
    std::string parentText;
    uint16_t visibility = 2;
    uint16_t display = 2;
};

class CSymbolModelBuilder {
public:
    CSymbolModelBuilder(CDbm& dbm, const SymbolRequest& request);

    uint16_t Tag() const { return tag_; }
    // True when the symbol (tag 3000) or the symbol model (tag 3010) is found.
    bool FindModel();
    // Reads the description from the symbol base; false when a record it needs is missing.
    bool Build();
    // Completes the characteristics borrowed from the maker catalogue from `catalogue`'s
    // current database.
    void ReadBorrowed(CDbm& catalogue);
    // The block's size behind the header as it stands (sections, pool and the closing byte).
    size_t PartSize() const;
    // Writes header fields from offset 24 on, the sections and the pool behind the header
    // already in `block`.
    void Write(std::vector<uint8_t>& block) const;

private:
    struct Characteristic {
        uint16_t number = 0, own = 0, type = 0, state = 0, valueCount = 0, firstValue = 0, group = 0;
        std::array<uint16_t, 4> words{};
        uint32_t name = 0;
        bool found = false;
    };
    // Makes the symbol model the owner of `set`.
    bool ownSet(int set);
    bool readSymbol();
    bool readSymbolModel(uint16_t link);
    void readLinks();
    void buildItems();
    void buildLabels();
    void readOwnCharacteristics();
    void buildCombinations();
    void appendValues(Characteristic& c, size_t column, CDbm& dbm, int valueSet, size_t valueSize, bool wideNumber);
    void buildCombinationTexts();

    CDbm& dbm_;
    SymbolRequest request_;
    uint16_t tag_;
    CXtraStringPool pool_;
    std::vector<uint8_t> record_; // read buffer

    uint16_t link_ = 0, displayFlag_ = 0;
    RdmAddr modelAddress_ = 0;
    char marker_ = 0;
    std::vector<uint8_t> modelRecord_;
    std::vector<Characteristic> characteristics_;
    std::vector<std::array<uint16_t, 5>> rules_;     // type 8: state, a, b, c, d
    std::vector<std::array<uint16_t, 4>> itemRules_; // type 9: a, b, c, d
    std::vector<uint16_t> labelNumbers_;
    std::vector<std::array<bool, 256>> marks_;
    CStringIndex textNumbers_;
    std::vector<std::string> combinationTexts_;
    std::vector<uint8_t> rows_;
    uint16_t rowCount_ = 0, combinationCount_ = 0, valueCount_ = 0, itemCount_ = 0, entryCount_ = 0;

    std::vector<uint8_t> infoSection_, characteristicSection_, valueSection_, ruleSection_, itemSection_,
        labelSection_, entrySection_, combinationSection_, textSection_;
};

} // namespace blobex
