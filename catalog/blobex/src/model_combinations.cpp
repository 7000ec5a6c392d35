// Combinations of a model: the composite model's joined tables, the combination entries
// with their value rows and marks, the values they allow, the numbered combination texts
// and their designations (see model_description_builder.h).
#include "model_description_builder.h"

#include <algorithm>

#include "graphic_characteristics.h"

namespace blobex {
namespace {

using foundation::ByteWriter;

const char* const coherenceText = "COHERENCE";

} // namespace

bool CModelDescBuilder::buildComposite(const std::vector<uint8_t>& model)
{
    // The model's own table: its numbers from the third on, then the companion's
    // (the model one higher), then the companion's own characteristics.
    std::vector<uint16_t> own;
    uint32_t ownMembers = 0;
    RdmAddr ownTable = 0;
    if (!readCombinationTable(model, own, ownMembers, ownTable) || ownTable == 0 || own.size() < 2) return false;
    std::vector<uint8_t> companion;
    std::vector<uint16_t> other;
    uint32_t otherMembers = 0;
    RdmAddr otherTable = 0;
    if (!readModel(uint16_t(request_.model + 1), companion)) return false;
    companion.resize(qbrc::ModelSize);
    if (!readCombinationTable(companion, other, otherMembers, otherTable) || otherTable == 0 || other.size() < 2 ||
        otherMembers != ownMembers)
        return false;
    for (size_t i = 2; i < other.size(); ++i)
        if (std::find(own.begin() + 2, own.end(), other[i]) != own.end()) return false;
    // A combination row holds at most 16 characteristics.
    if (own.size() - 2 + other.size() - 2 > 16) return false;
    size_t letter = 2;
    addCharacteristics(model, own, 2, 0, letter);
    letter = 2;
    addCharacteristics(companion, other, 2, 0, letter);
    std::vector<uint16_t> companionOwn;
    for (size_t i = 0; i < 16 && loadU16(&companion[24 + 2 * i]) != 0; ++i) companionOwn.push_back(loadU16(&companion[24 + 2 * i]));
    addCharacteristics(companion, companionOwn, 0, 1, letter);
    combinationNumbers_.assign(own.begin() + 2, own.end());
    combinationNumbers_.insert(combinationNumbers_.end(), other.begin() + 2, other.end());
    ownColumns_ = own.size() - 2;
    combinationTable_ = ownTable;
    companionTable_ = otherTable;
    combinationMembers_ = ownMembers;
    applyRules(true);
    return true;
}

void CModelDescBuilder::addCombination(const uint8_t* combination, const std::vector<uint8_t>& row, bool shareRow)
{
    const size_t width = combinationNumbers_.size();
    const bool same = shareRow && rowCount_ > 0 && std::equal(row.begin(), row.end(), rows_.end() - long(width));
    if (!same || !shareRow) {
        rows_.insert(rows_.end(), row.begin(), row.end());
        ++rowCount_;
    }
    for (size_t j = 0; j < width; ++j) {
        if (row[j] != 0) marks_[j][row[j]] = true;
        else marks_[j].fill(true);
    }
    const std::string text = fieldText(combination + 20, 18);
    uint16_t textNumber = 0;
    if (has(CombinationTexts)) {
        const int32_t before = textNumbers_.Count();
        textNumber = uint16_t(textNumbers_.Number(text));
        if (textNumbers_.Count() > before) combinationTexts_.push_back(text);
    }
    ByteWriter w(combinationSection_);
    w.u16(loadU16(combination + 18));
    w.u16(loadU16(combination));
    w.u16(uint16_t(rowCount_ - 1));
    w.u16(textNumber);
    ++combinationCount_;
}

void CModelDescBuilder::buildCombinations()
{
    if (!has(Combinations) || combinationMembers_ == 0) return;
    textNumbers_.Init(combinationMembers_);
    const size_t width = combinationNumbers_.size();
    std::vector<uint8_t> record;
    if (kindLetter_ == 'X') {
        buildCompositeCombinations();
    } else if (dbm_.SetCurrentAddress(&combinationTable_) == RDM_OKAY &&
               dbm_.MakeOwner(qbrc::CombinationSet) == RDM_OKAY) {
        forEachMember(dbm_, qbrc::CombinationSet, [&] {
            if (!readRecord(dbm_, record, qbrc::CombinationSize)) return false;
            if (loadU16(&record[38]) != 1) return true;
            addCombination(record.data(), std::vector<uint8_t>(&record[2], &record[2] + width), true);
            return true;
        });
    }
    if (rowCount_ > 0) {
        rowSection_ = rows_;
        rowSection_.push_back(0);
    }
}

void CModelDescBuilder::buildCompositeCombinations()
{
    // Rows of the model's valid members, completed by the companion's member at the same
    // position; every combination keeps a row of its own.
    const size_t width = combinationNumbers_.size(), ownWidth = ownColumns_;
    struct Pending {
        std::vector<uint8_t> record;
        std::vector<uint8_t> row;
        bool valid;
    };
    std::vector<Pending> members;
    std::vector<uint8_t> record;
    if (dbm_.SetCurrentAddress(&combinationTable_) == RDM_OKAY && dbm_.MakeOwner(qbrc::CombinationSet) == RDM_OKAY)
        forEachMember(dbm_, qbrc::CombinationSet, [&] {
            if (!readRecord(dbm_, record, qbrc::CombinationSize)) return false;
            Pending p{std::vector<uint8_t>(record.begin(), record.begin() + qbrc::CombinationSize),
                      std::vector<uint8_t>(width, 0), loadU16(&record[38]) == 1};
            std::copy(&record[4], &record[4] + ownWidth, p.row.begin());
            members.push_back(std::move(p));
            return true;
        });
    size_t position = 0;
    if (dbm_.SetCurrentAddress(&companionTable_) == RDM_OKAY && dbm_.MakeOwner(qbrc::CombinationSet) == RDM_OKAY)
        forEachMember(dbm_, qbrc::CombinationSet, [&] {
            if (!readRecord(dbm_, record, qbrc::CombinationSize)) return false;
            if (position < members.size())
                std::copy(&record[4], &record[4] + (width - ownWidth), members[position].row.begin() + long(ownWidth));
            ++position;
            return true;
        });
    std::vector<uint8_t> previous;
    for (const Pending& p : members) {
        if (!p.valid) continue;
        const uint16_t rowBefore = rowCount_;
        addCombination(p.record.data(), p.row, false);
        // The row index is the combination's own position, or the one before it when
        // both rows are equal.
        if (rowBefore > 0 && p.row == previous) foundation::storeU16(&combinationSection_[combinationSection_.size() - 4], uint16_t(rowBefore - 1));
        previous = p.row;
    }
}

void CModelDescBuilder::buildValues()
{
    if (!has(CharacteristicValues) || valueCount_ == 0) return;
    std::vector<uint8_t> record;
    const bool graphic = std::any_of(characteristics_.begin(), characteristics_.end(),
                                     [](const Characteristic& c) { return c.type == graphicCharacteristicType; });
    const std::string pictureFolder = graphic ? pictureFolderOf(databaseName_) : std::string();
    size_t column = 0;
    for (const Characteristic& c : characteristics_) {
        const bool combination = c.own == 0;
        RdmAddr address = c.address;
        if (address != 0 && dbm_.SetCurrentAddress(&address) == RDM_OKAY && dbm_.MakeOwner(qbrc::ValueSet) == RDM_OKAY)
            forEachMember(dbm_, qbrc::ValueSet, [&] {
                if (!readRecord(dbm_, record, qbrc::ValueSize)) return false;
                const uint16_t value = loadU16(&record[32]);
                const bool allowed =
                    !combination || (column < marks_.size() && value < 256 && marks_[column][value]);
                ByteWriter w(valueSection_);
                w.u16(c.number);
                w.u16(value);
                w.u32(pool_.Add(fieldText(&record[0], 32)));
                w.u16(allowed ? 1 : 0);
                w.u32(c.type == graphicCharacteristicType ? pooledPicturePath(pool_, pictureFolder, c.number, value) : 0);
                return true;
            });
        if (combination) ++column;
    }
}

void CModelDescBuilder::buildTexts()
{
    if (!has(CombinationTexts) || combinationMembers_ == 0 || combinationTexts_.empty()) return;
    const bool countsReferences = kindLetter_ == 'C' || kindLetter_ == 'X';
    std::vector<uint8_t> record;
    for (const std::string& text : combinationTexts_) {
        uint16_t count = 1;
        const bool coherence = text == coherenceText;
        if (countsReferences && !coherence &&
            dbm_.FindKey(qbrc::ReferenceKey, textKey(text, qbrc::PartNumberSize).data()) == RDM_OKAY &&
            readRecord(dbm_, record, qbrc::ReferenceSize))
            count = loadU16(&record[18]);
        ByteWriter w(textSection_);
        w.u16(count);
        w.u32(coherence ? 0 : pool_.Add(text));
        w.u32(0);
        ++textCount_;
    }
}

uint32_t CModelDescBuilder::AddDesignations()
{
    if (!has(ReferenceDesignations) || textSection_.empty() || (kindLetter_ != 'C' && kindLetter_ != 'X')) return 0;
    const uint32_t before = pool_.Size();
    std::string designation;
    for (size_t i = 0; i < combinationTexts_.size(); ++i) {
        if (combinationTexts_[i] == coherenceText ||
            dbm_.FindKey(qbrc::ReferenceKey, textKey(combinationTexts_[i], qbrc::PartNumberSize).data()) != RDM_OKAY ||
            !readDesignation(dbm_, combinationTexts_[i], 0, designation))
            continue;
        foundation::storeU32(&textSection_[i * 10 + 6], pool_.Add(designation));
    }
    designationGrowth_ = pool_.Size() - before;
    return designationGrowth_;
}

} // namespace blobex
