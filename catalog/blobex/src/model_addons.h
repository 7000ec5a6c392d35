// CAddonDir: the add-on directory of a complete model description (tag 300). It reads,
// from the add-on database of the model's catalogue or chapter, the standard families and
// attribute values tied to the model, completes them from the registered standard
// catalogues, and writes them behind the block's text pool with a pool of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue_records.h"
#include "string_pool.h"

namespace blobex {

class CAddonDir {
public:
    // Starts the directory for `model` when at least one standard catalogue is registered
    // (`standardCodes`); without one it stays empty and writes nothing.
    void Start(uint16_t model, const std::vector<std::string>& standardCodes);
    bool Started() const { return started_; }
    // Reads the model's add-on data from the current (add-on) database.
    void ReadAddon(CDbm& dbm);
    // True when the add-on data names the standard catalogue at `index`.
    bool Uses(size_t index) const { return started_ && used_[index] != 0; }
    // Completes the entries of the standard catalogue `code` from its (current) database.
    void ReadStandard(CDbm& dbm, const std::string& code);
    // Bytes of the add-on part; 0 when not started.
    size_t Size() const;
    // Writes the directory fields of the block at `start` and appends the part.
    void Write(std::vector<uint8_t>& block, size_t start);

private:
    struct Attribute {
        std::string standard, code;
        uint16_t type = 65535;
        uint32_t text = 0, label = 0;
    };
    struct Family {
        std::string standard, code;
        uint32_t catalogueName = 0, text = 0;
    };
    int standardIndex(const std::string& code);
    size_t attributeIndex(const std::string& standard, const std::string& code) const;
    void addValueText(uint16_t attribute, uint32_t code, uint32_t text);

    bool started_ = false;
    uint16_t model_ = 0;
    uint32_t addonText_ = 0;
    std::vector<std::string> standards_;
    std::vector<uint16_t> used_;
    CXtraStringPool pool_;
    std::vector<Attribute> attributes_;
    std::vector<Family> families_;
    std::vector<std::array<uint8_t, qbrca::AttributeValueSize>> valueRecords_;
    std::vector<uint8_t> valueTexts_, modelLinks_, familyValues_;
    uint16_t valueTextCount_ = 0, modelLinkCount_ = 0, familyValueCount_ = 0;
};

} // namespace blobex
