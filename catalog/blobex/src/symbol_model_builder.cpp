// The symbol model builder (see symbol_model_builder.h).
#include "symbol_model_builder.h"

#include <algorithm>

#include "catalogue_records.h"
#include "symbol_records.h"

namespace blobex {
namespace {

using foundation::ByteWriter;
using foundation::storeU16;
using foundation::storeU32;

enum : uint16_t { LinkBorrowed = 5, LinkOwn = 6, LinkRule = 8, LinkItemRule = 9, LabelEntryKind = 1300 };
constexpr size_t maxRules = 2, maxItemRules = 20;
constexpr char hiddenMarker = 'I';
constexpr size_t characteristicEntrySize = 32;

// A link's words a and b both 1000 leave its characteristic or rule free (state 0).
uint16_t stateOf(uint16_t a, uint16_t b) { return a == 1000 && b == 1000 ? 0 : 1; }

uint16_t displayFlagOf(uint16_t visibility, uint16_t display, char marker)
{
    const bool hidden = marker == hiddenMarker;
    switch (visibility) {
    case 1: return hidden ? 0 : 1;
    case 4: return 0;
    case 5: return 1;
    case 3: return !hidden && display == 3;
    default: return !hidden && (display == 2 || display == 3);
    }
}

uint16_t itemKindOf(char letter)
{
    switch (letter) {
    case 'D': return 1;
    case 'I': return 4;
    case 'S': return 3;
    default: return 2;
    }
}

} // namespace

CSymbolModelBuilder::CSymbolModelBuilder(CDbm& dbm, const SymbolRequest& request)
    : dbm_(dbm), request_(request), tag_(request.model == request.second ? SymbolModelTag : SymbolInModelTag)
{
}

bool CSymbolModelBuilder::FindModel()
{
    return tag_ == SymbolModelTag ? dbm_.FindKey(qbrs::SymbolKey, wordKey(request_.model).data()) == RDM_OKAY
                                  : dbm_.FindKey(qbrs::SymbolModelKey, wordKey(request_.second).data()) == RDM_OKAY;
}

bool CSymbolModelBuilder::readSymbolModel(uint16_t link)
{
    if (dbm_.FindKey(qbrs::SymbolModelKey, wordKey(link).data()) != RDM_OKAY ||
        dbm_.GetCurrentAddress(&modelAddress_) != RDM_OKAY || !readRecord(dbm_, modelRecord_, qbrs::SymbolModelSize))
        return false;
    modelRecord_.resize(qbrs::SymbolModelSize);
    marker_ = char(modelRecord_[32]);
    link_ = link;
    return true;
}

bool CSymbolModelBuilder::readSymbol()
{
    if (dbm_.FindKey(qbrs::SymbolKey, wordKey(request_.model).data()) != RDM_OKAY ||
        !readRecord(dbm_, record_, qbrs::SymbolSize))
        return false;
    const uint16_t link = loadU16(&record_[2]);
    const char first = char(record_[36]), second = char(record_[37]);
    const uint32_t text = pool_.Add(fieldText(&record_[4], 32));
    // The symbol's entries, each label text named once.
    if (dbm_.MakeOwner(qbrs::SymbolEntrySet) == RDM_OKAY)
        forEachMember(dbm_, qbrs::SymbolEntrySet, [&] {
            if (!readRecord(dbm_, record_, qbrs::SymbolEntrySize) || entryCount_ == 0xFFFF) return false;
            const uint16_t kind = loadU16(&record_[10]), number = loadU16(&record_[12]);
            ByteWriter w(entrySection_);
            w.u16(kind);
            w.u16(number);
            for (size_t at : {14, 16, 18}) w.u16(loadU16(&record_[at]));
            w.u16(0);
            w.u32(pool_.Add(fieldText(&record_[0], 10)));
            ++entryCount_;
            if (kind == LabelEntryKind && std::find(labelNumbers_.begin(), labelNumbers_.end(), number) == labelNumbers_.end())
                labelNumbers_.push_back(number);
            return true;
        });
    if (!readSymbolModel(link)) return false;
    request_.second = link;
    ByteWriter w(infoSection_);
    w.u16(SymbolModelTag);
    w.u16(request_.model);
    w.u16(link);
    w.u8(uint8_t(marker_ == hiddenMarker ? hiddenMarker : first));
    w.u8(0);
    w.u8(uint8_t(second));
    w.u8(0);
    w.u32(text);
    w.u32(0);
    return true;
}

void CSymbolModelBuilder::readLinks()
{
    std::vector<uint16_t> list;
    for (size_t i = 0; i < qbrs::MaxCharacteristics && loadU16(&modelRecord_[2 + 2 * i]) != 0; ++i)
        list.push_back(loadU16(&modelRecord_[2 + 2 * i]));
    if (dbm_.MakeOwner(qbrs::LinkSet) == RDM_OKAY)
        forEachMember(dbm_, qbrs::LinkSet, [&] {
            if (!readRecord(dbm_, record_, qbrs::LinkSize)) return false;
            const uint16_t type = loadU16(&record_[0]), a = loadU16(&record_[4]), b = loadU16(&record_[6]),
                           c = loadU16(&record_[8]), d = loadU16(&record_[10]);
            if ((type == LinkBorrowed || type == LinkOwn) && characteristics_.size() < qbrs::MaxCharacteristics) {
                Characteristic ch;
                ch.number = loadU16(&record_[2]);
                ch.own = type == LinkOwn;
                ch.state = stateOf(a, b);
                ch.words = {a, b, c, d};
                characteristics_.push_back(ch);
            } else if (type == LinkRule && rules_.size() < maxRules) {
                rules_.push_back({stateOf(a, b), a, b, c, d});
            } else if (type == LinkItemRule && itemRules_.size() < maxItemRules) {
                itemRules_.push_back({a, b, c, d});
            }
            return true;
        });
    // The list and the links name the same characteristics; where their numbers differ,
    // only the characteristics both hold are described (rows are as wide as that).
    characteristics_.resize(std::min(characteristics_.size(), list.size()));
    marks_.assign(characteristics_.size(), {});
    for (const std::array<uint16_t, 5>& rule : rules_) {
        ByteWriter w(ruleSection_);
        w.u16(rule[0]);
        w.u16(0);
        for (size_t i = 1; i < 5; ++i) w.u16(rule[i]);
        w.u32(0);
    }
}

bool CSymbolModelBuilder::ownSet(int set)
{
    return dbm_.SetCurrentAddress(&modelAddress_) == RDM_OKAY && dbm_.MakeOwner(set) == RDM_OKAY;
}

void CSymbolModelBuilder::buildItems()
{
    // The i-th item goes with the i-th item rule; items beyond the rules are not shown.
    if (itemRules_.empty() || !ownSet(qbrs::ItemSet)) return;
    forEachMember(dbm_, qbrs::ItemSet, [&] {
        if (itemCount_ == itemRules_.size() || !readRecord(dbm_, record_, qbrs::ItemSize)) return false;
        const char order = char(record_[35]);
        ByteWriter w(itemSection_);
        w.u16(loadU16(&record_[0]));
        w.u8(record_[34]);
        w.u8(0);
        w.u16(order == 'F' || order == 'I' ? 0 : 1);
        w.u16(itemKindOf(char(record_[36])));
        for (uint16_t word : itemRules_[itemCount_]) w.u16(word);
        w.u32(pool_.Add(fieldText(&record_[2], 32)));
        ++itemCount_;
        return true;
    });
}

void CSymbolModelBuilder::buildLabels()
{
    for (uint16_t number : labelNumbers_) {
        uint32_t text = 0;
        if (dbm_.FindKey(qbrs::LabelKey, wordKey(number).data()) == RDM_OKAY &&
            readRecord(dbm_, record_, qbrs::LabelSize))
            text = pool_.Add(fieldText(&record_[2], qbrs::LabelSize - 2));
        ByteWriter w(labelSection_);
        w.u16(number);
        w.u32(text);
    }
}

void CSymbolModelBuilder::readOwnCharacteristics()
{
    uint16_t group = 0, lastB = 0;
    for (Characteristic& c : characteristics_) {
        if (!c.own) continue;
        if (c.state != 0) {
            if (group == 0 || c.words[1] != lastB) ++group;
            lastB = c.words[1];
            c.group = group;
        }
        if (dbm_.FindKey(qbrs::CharacteristicKey, wordKey(c.number).data()) != RDM_OKAY ||
            !readRecord(dbm_, record_, qbrs::CharacteristicSize))
            continue;
        c.found = true;
        c.type = loadU16(&record_[34]);
        c.name = pool_.Add(fieldText(&record_[2], 32));
    }
}

void CSymbolModelBuilder::buildCombinations()
{
    if (!ownSet(qbrs::CombinationSet)) return;
    textNumbers_.Init(memberCount(dbm_, qbrs::CombinationSet));
    const size_t width = characteristics_.size();
    forEachMember(dbm_, qbrs::CombinationSet, [&] {
        if (!readRecord(dbm_, record_, qbrs::CombinationSize) || combinationCount_ == 0xFFFF) return false;
        if (loadU16(&record_[24]) != 1) return true;
        const uint8_t* row = &record_[2];
        for (size_t j = 0; j < width; ++j) marks_[j][row[j]] = true;
        // A row equal to the one before shares its index.
        if (rowCount_ == 0 || !std::equal(row, row + width, rows_.end() - long(width))) {
            rows_.insert(rows_.end(), row, row + width);
            ++rowCount_;
        }
        const std::string text = fieldText(&record_[14], 10);
        const int32_t before = textNumbers_.Count();
        const uint16_t textNumber = uint16_t(textNumbers_.Number(text));
        if (textNumbers_.Count() > before) combinationTexts_.push_back(text);
        // The word first and the number second, as the block's readers take them.
        ByteWriter w(combinationSection_);
        w.u16(loadU16(&record_[12]));
        w.u16(loadU16(&record_[0]));
        w.u16(uint16_t(rowCount_ - 1));
        w.u16(textNumber);
        ++combinationCount_;
        return true;
    });
}

void CSymbolModelBuilder::appendValues(Characteristic& c, size_t column, CDbm& dbm, int valueSet, size_t valueSize,
                                       bool wideNumber)
{
    c.firstValue = valueCount_;
    c.valueCount = 0;
    if (dbm.MakeOwner(valueSet) != RDM_OKAY) return;
    forEachMember(dbm, valueSet, [&] {
        if (valueCount_ == 0xFFFF || !readRecord(dbm, record_, valueSize)) return false;
        const uint16_t value = wideNumber ? loadU16(&record_[32]) : record_[32];
        const bool allowed = value < 256 && marks_[column][value];
        ByteWriter w(valueSection_);
        w.u16(c.number);
        w.u16(value);
        w.u32(allowed ? pool_.Add(fieldText(&record_[0], 32)) : 0);
        w.u16(allowed ? 1 : 0);
        ++c.valueCount;
        ++valueCount_;
        return true;
    });
}

void CSymbolModelBuilder::buildCombinationTexts()
{
    for (const std::string& text : combinationTexts_) {
        const bool found = dbm_.FindKey(qbrs::ReferenceKey, textKey(text, qbrs::ReferenceKeySize).data()) == RDM_OKAY &&
                           readRecord(dbm_, record_, qbrs::ReferenceSize);
        ByteWriter w(textSection_);
        w.u16(found ? 1 : 0);
        w.u32(pool_.Add(text));
        w.u32(found ? pool_.Add(fieldText(&record_[10], 46)) : 0);
    }
}

bool CSymbolModelBuilder::Build()
{
    if (tag_ == SymbolModelTag) {
        if (!readSymbol()) return false;
    } else {
        if (!readSymbolModel(request_.second)) return false;
        ByteWriter w(infoSection_);
        w.u16(SymbolInModelTag);
        w.u16(request_.model);
        w.u16(request_.second);
        w.u8(uint8_t(marker_));
        w.u8(0);
        w.u8('Y');
        w.u8(0);
        w.u32(0);
        w.u32(pool_.Add(request_.parentText));
    }
    displayFlag_ = displayFlagOf(request_.visibility, request_.display, marker_);
    if (!ownSet(qbrs::LinkSet)) return false;
    readLinks();
    buildItems();
    buildLabels();
    readOwnCharacteristics();
    buildCombinations();
    for (size_t j = 0; j < characteristics_.size(); ++j) {
        Characteristic& c = characteristics_[j];
        if (c.own && c.found && dbm_.FindKey(qbrs::CharacteristicKey, wordKey(c.number).data()) == RDM_OKAY)
            appendValues(c, j, dbm_, qbrs::ValueSet, qbrs::ValueSize, false);
    }
    buildCombinationTexts();
    return true;
}

void CSymbolModelBuilder::ReadBorrowed(CDbm& catalogue)
{
    for (size_t j = 0; j < characteristics_.size(); ++j) {
        Characteristic& c = characteristics_[j];
        if (c.own || catalogue.FindKey(qbrc::CharacteristicKey, wordKey(c.number).data()) != RDM_OKAY ||
            !readRecord(catalogue, record_, qbrc::CharacteristicSize))
            continue;
        c.found = true;
        c.type = loadU16(&record_[34]);
        c.name = pool_.Add(fieldText(&record_[2], 32));
        appendValues(c, j, catalogue, qbrc::ValueSet, qbrc::ValueSize, true);
    }
}

size_t CSymbolModelBuilder::PartSize() const
{
    const size_t rows = rows_.empty() ? 0 : rows_.size() + 1;
    return infoSection_.size() + characteristics_.size() * characteristicEntrySize + valueSection_.size() +
           ruleSection_.size() + itemSection_.size() + labelSection_.size() + entrySection_.size() +
           combinationSection_.size() + rows + textSection_.size() + std::max<size_t>(pool_.Size(), 1) + 1;
}

void CSymbolModelBuilder::Write(std::vector<uint8_t>& block) const
{
    const size_t start = block.size() - symbolHeaderSize;
    auto put16 = [&](size_t at, size_t v) { storeU16(&block[start + at], uint16_t(v)); };
    auto put32 = [&](size_t at, size_t v) { storeU32(&block[start + at], uint32_t(v)); };
    const size_t width = characteristics_.size();
    put16(24, link_);
    put16(26, displayFlag_);
    put16(28, width);
    put16(30, valueCount_);
    put16(32, itemCount_);
    put16(34, rules_.size());
    put16(36, entryCount_);
    put16(38, width);
    put16(40, combinationCount_);
    put16(42, rowCount_);
    put16(44, combinationTexts_.size());
    put16(46, labelNumbers_.size());
    const uint32_t poolSize = std::max<uint32_t>(pool_.Size(), 1);
    put32(48, poolSize);
    block.insert(block.end(), infoSection_.begin(), infoSection_.end());
    std::vector<uint8_t> characteristics;
    for (const Characteristic& c : characteristics_) {
        ByteWriter w(characteristics);
        for (uint16_t word : {c.number, c.own, c.type, c.state, c.valueCount, c.firstValue, uint16_t(2), c.group})
            w.u16(word);
        for (uint16_t word : c.words) w.u16(word);
        w.u32(c.name);
        w.u32(0);
    }
    std::vector<uint8_t> rows = rows_;
    if (!rows.empty()) rows.push_back(0);
    // Each section directly behind the one before, with its offset; a section not built
    // keeps offset 0.
    auto section = [&](const std::vector<uint8_t>& bytes, size_t offsetAt) {
        if (bytes.empty()) return;
        put32(offsetAt, block.size() - start);
        block.insert(block.end(), bytes.begin(), bytes.end());
    };
    section(characteristics, 52);
    section(valueSection_, 56);
    section(ruleSection_, 64);
    section(itemSection_, 60);
    section(labelSection_, 84);
    section(entrySection_, 68);
    section(combinationSection_, 72);
    section(rows, 76);
    section(textSection_, 80);
    put32(88, block.size() - start);
    if (pool_.Size()) block.insert(block.end(), pool_.Data(), pool_.Data() + pool_.Size());
    else block.push_back(0);
    block.push_back(0);
}

} // namespace blobex
