// The model description builder: the model record, its variant part, texts, items,
// characteristics, extra entries, and the write of the sections (see
// model_description_builder.h; rules in model_rules.cpp, combinations and values in
// model_combinations.cpp).
#include "model_description_builder.h"

#include "graphic_characteristics.h"
#include "session.h"

namespace blobex {
namespace {

using foundation::ByteWriter;
using foundation::storeU16;
using foundation::storeU32;

// Display kind of a characteristic from its type letter.
uint16_t displayKindOf(uint8_t letter)
{
    switch (letter) {
    case '1': return 7;
    case '2': return 8;
    case '3': return 9;
    case '4': return 10;
    case 'L': case 'l': return 2;
    case 'R': case 'r': return 1;
    default: return 0;
    }
}

uint16_t modelKindOf(char letter)
{
    switch (letter) {
    case 'H': return 1;
    case 'T': return 2;
    case 'G': return 3;
    case 'X': return 4;
    default: return 0;
    }
}

void putWords(ByteWriter& w, const std::array<uint16_t, 4>& words)
{
    for (uint16_t word : words) w.u16(word);
}

// A list of numbers up to the first 0, at most 16.
std::vector<uint16_t> numberList(const uint8_t* words)
{
    std::vector<uint16_t> numbers;
    for (size_t i = 0; i < 16 && loadU16(words + 2 * i) != 0; ++i) numbers.push_back(loadU16(words + 2 * i));
    return numbers;
}

} // namespace

uint16_t modelTagOf(uint16_t parent, uint16_t model)
{
    if (parent == model) return ModelTag;
    return parent != 0 ? AccessoryInParentTag : AccessoryAloneTag;
}

CModelDescBuilder::CModelDescBuilder(CBlbxSession& session, CDbm& dbm, const ModelRequest& request)
    : session_(session), dbm_(dbm), request_(request), tag_(modelTagOf(request.parent, request.model))
{
}

bool CModelDescBuilder::FindModel()
{
    return dbm_.FindKey(qbrc::ModelKey, wordKey(request_.model).data()) == RDM_OKAY;
}

bool CModelDescBuilder::readModel(uint16_t number, std::vector<uint8_t>& record)
{
    return dbm_.FindKey(qbrc::ModelKey, wordKey(number).data()) == RDM_OKAY &&
           readRecord(dbm_, record, qbrc::ModelSize);
}

size_t CModelDescBuilder::Build(const std::string& databaseName)
{
    databaseName_ = databaseName;
    if (!readModel(request_.model, modelRecord_)) return 0;
    modelRecord_.resize(qbrc::ModelSize);
    const std::vector<uint8_t> model = modelRecord_;
    const char marker = char(model[2]);
    kindLetter_ = char(model[3]);

    // Display flag from the visibility mode, the second mode, the marker and the tag.
    const uint16_t v = request_.visibility, s = request_.secondMode;
    if (v == 1) displayFlag_ = marker == 'I' ? 0 : 1;
    else if (v == 4) displayFlag_ = 0;
    else if (v == 5) displayFlag_ = 2;
    else if (marker == 'I') displayFlag_ = 0;
    else if (s == 3) displayFlag_ = 1;
    else if (s == 2 || s == 6) displayFlag_ = (v == 2 || v == 6 || tag_ == ModelTag) ? 1 : 0;
    else displayFlag_ = 0;

    figure_ = loadU16(&model[6]);
    const uint16_t unit = loadU16(&model[4]);
    const std::vector<std::string>& units = session_.registry.units;
    if (unit < units.size()) {
        unitText_ = pool_.Add(units[unit]);
        unitFlag_ = marker == 'I' ? 0 : 1;
    } else {
        unitFlag_ = unit == 65535 ? 0 : 1;
    }
    buildVariant();
    kind_ = modelKindOf(kindLetter_);
    readModelTexts();

    std::vector<uint16_t> tableNumbers;
    if (!readCombinationTable(model, tableNumbers, combinationMembers_, combinationTable_)) return 0;
    size_t letter = 0;
    if (kindLetter_ == 'X') {
        if (!buildComposite(model)) return 0;
    } else {
        combinationNumbers_ = tableNumbers;
        addCharacteristics(model, tableNumbers, 0, 0, letter);
        addCharacteristics(model, numberList(&model[24]), 0, 1, letter);
    }
    if (!readModel(request_.model, record_)) return 0;
    if (has(AccessoryItems)) readItems();
    applyRules(false);
    if (has(SavedChoices)) applySavedChoices();

    for (const ListText& o : oTexts_) {
        ByteWriter w(oSection_);
        w.u16(1);
        for (int i = 0; i < 5; ++i) w.u16(0);
        w.u32(o.text);
    }
    for (size_t g = 0; g < gTexts_.size(); ++g) {
        uint16_t count = 0, firstWord = 0;
        if (gTexts_[g].state == 1)
            for (const Item& item : items_) {
                if (item.gText != g || item.state != 1) continue;
                if (firstWord == 0) firstWord = item.words[1];
                if (firstWord != 0 && item.words[1] != firstWord) break;
                ++count;
            }
        ByteWriter w(gSection_);
        w.u16(gTexts_[g].state);
        w.u16(count);
        putWords(w, gTexts_[g].words);
        w.u32(gTexts_[g].text);
    }
    for (const Item& item : items_) {
        ByteWriter w(itemSection_);
        w.u16(item.gText);
        w.u8(item.number);
        w.u8(0);
        w.u16(item.state);
        w.u16(item.order);
        w.u16(item.accessoryModel);
        w.u16(item.savedMark);
        w.u16(item.codeDV);
        w.u16(item.codeDH);
        for (int32_t n : item.numbers) w.i32(n);
        putWords(w, item.words);
        w.u32(item.reference);
    }
    buildCharacteristicSection();
    buildExtras();
    marks_.assign(combinationNumbers_.size(), {});
    buildCombinations();
    buildValues();
    buildTexts();
    return PartSize();
}

size_t CModelDescBuilder::PartSize() const
{
    return variant_.size() + oSection_.size() + characteristicSection_.size() + valueSection_.size() +
           gSection_.size() + itemSection_.size() + extraTextSection_.size() + extraEntrySection_.size() +
           combinationSection_.size() + rowSection_.size() + textSection_.size() + std::max<size_t>(pool_.Size(), 1);
}

void CModelDescBuilder::buildVariant()
{
    if (tag_ == ModelTag) {
        variant_.assign(66, 0);
        std::vector<uint8_t> info;
        if (dbm_.FindKey(qbrc::ModelInfoKey, wordKey(request_.model).data()) == RDM_OKAY &&
            readRecord(dbm_, info, qbrc::ModelInfoSize)) {
            std::memcpy(&variant_[0], &info[34], 3);
            storeU32(&variant_[4], loadU32(&info[50]));
            storeU32(&variant_[8], loadU32(&info[54]));
            storeU32(&variant_[12], loadU32(&info[58]));
            storeU32(&variant_[16], pool_.Add(fieldText(&info[38], 12)));
            storeU32(&variant_[20], pool_.Add(fieldText(&info[2], 32)));
        } else {
            storeU32(&variant_[4], 1);
            storeU32(&variant_[8], 9999);
            storeU32(&variant_[12], 1);
        }
    } else if (tag_ == AccessoryInParentTag) {
        variant_.assign(6, 0);
        storeU16(&variant_[0], request_.parent);
        storeU32(&variant_[2], parentTextAt_ = pool_.Add(request_.parentText));
    } else {
        // The link text: the reference of the first link to this model ordered 'F' or
        // 'V', or else of the last link met.
        std::string link;
        bool chosen = false;
        std::vector<uint8_t> record;
        for (int status = dbm_.FirstOfType(qbrc::AccessoryLink); status == RDM_OKAY && !chosen;
             status = dbm_.NextOfType()) {
            if (!readRecord(dbm_, record, qbrc::AccessoryLinkSize) || loadU16(&record[0]) != request_.model) continue;
            link = fieldText(&record[2], 34);
            chosen = record[37] == 'F' || record[37] == 'V';
        }
        variant_.assign(4, 0);
        storeU32(&variant_[0], linkTextAt_ = pool_.Add(link));
    }
}

std::string CModelDescBuilder::assembleText(uint16_t ownerType, uint16_t ownerNumber, std::string* xText,
                                            std::vector<std::pair<uint8_t, std::string>>* gLines,
                                            std::vector<std::pair<uint8_t, std::string>>* oLines)
{
    const uint32_t owner = uint32_t(ownerType) | uint32_t(ownerNumber) << 16;
    const uint8_t ownerKey[4] = {uint8_t(owner), uint8_t(owner >> 8), uint8_t(owner >> 16), uint8_t(owner >> 24)};
    std::array<std::string, 16> slots;
    std::array<bool, 16> filled{};
    std::array<std::string, 2> xSlots;
    size_t xLines = 0;
    std::vector<uint8_t> record;
    for (int status = dbm_.FindKey(qbrc::TextLineKey, ownerKey); status == RDM_OKAY;
         status = dbm_.NextKey(qbrc::TextLineKey)) {
        if (!readRecord(dbm_, record, qbrc::TextLineSize) || loadU32(&record[0]) != owner) break;
        const uint8_t kind = record[4], line = record[5];
        const std::string text = fieldText(&record[6], 60);
        if (kind == 'X' && xText) {
            if (line == '1' || line == '2') xSlots[line - '1'] = text, ++xLines;
            continue;
        }
        if (kind == 'G' && gLines && line > 0) gLines->emplace_back(line, text);
        if (kind == 'O' && oLines && line > 0) oLines->emplace_back(line, text);
        const int slot = int(kind) * 4 + int(line) - 5;
        if (slot >= 0 && slot < 16) slots[size_t(slot)] = text, filled[size_t(slot)] = true;
    }
    if (xText) {
        xText->clear();
        for (size_t i = 0; i < std::min<size_t>(xLines, 2); ++i) *xText += xSlots[i];
    }
    int last = -1;
    for (int i = 0; i < 16; ++i)
        if (filled[size_t(i)]) last = i;
    std::string text;
    for (int i = 0; i <= last; ++i) {
        text += slots[size_t(i)];
        if (i < last && slots[size_t(i)].size() != 60) text += "\r\n";
    }
    return text;
}

void CModelDescBuilder::readModelTexts()
{
    std::string xText;
    std::vector<std::pair<uint8_t, std::string>> gLines, oLines;
    const std::string text = assembleText(0, request_.model, &xText, &gLines, &oLines);
    if (has(ModelTexts)) {
        modelText_ = pool_.Add(text);
        xText_ = pool_.Add(xText);
    }
    gTexts_.resize(gLines.size());
    oTexts_.resize(oLines.size());
    for (const auto& [line, lineText] : gLines)
        if (line <= gTexts_.size()) gTexts_[line - 1].text = pool_.Add(lineText);
    for (const auto& [line, lineText] : oLines)
        if (line <= oTexts_.size()) oTexts_[line - 1].text = pool_.Add(lineText);
}

bool CModelDescBuilder::readCombinationTable(const std::vector<uint8_t>& model, std::vector<uint16_t>& numbers,
                                             uint32_t& members, RdmAddr& table)
{
    numbers.clear();
    members = 0;
    table = 0;
    const uint16_t number = loadU16(&model[56]);
    if (number == 0) return true;
    std::vector<uint8_t> record;
    if (dbm_.FindKey(qbrc::CombinationTableKey, wordKey(number).data()) != RDM_OKAY ||
        !readRecord(dbm_, record, qbrc::CombinationTableSize) || dbm_.GetCurrentAddress(&table) != RDM_OKAY ||
        dbm_.MakeOwner(qbrc::CombinationSet) != RDM_OKAY)
        return false;
    members = memberCount(dbm_, qbrc::CombinationSet);
    numbers = numberList(&record[2]);
    return true;
}

void CModelDescBuilder::addCharacteristics(const std::vector<uint8_t>& model, const std::vector<uint16_t>& numbers,
                                           size_t skip, uint16_t own, size_t& letter)
{
    for (size_t i = skip; i < numbers.size(); ++i, ++letter) {
        Characteristic c;
        c.number = numbers[i];
        c.own = own;
        c.display = letter < 16 ? displayKindOf(model[8 + letter]) : 0;
        characteristics_.push_back(c);
    }
}

void CModelDescBuilder::readItems()
{
    if (dbm_.MakeOwner(qbrc::AccessorySet) != RDM_OKAY) return;
    std::vector<uint8_t> record;
    forEachMember(dbm_, qbrc::AccessorySet, [&] {
        if (!readRecord(dbm_, record, qbrc::AccessoryLinkSize)) return false;
        Item item;
        item.accessoryModel = loadU16(&record[0]);
        item.reference = pool_.Add(fieldText(&record[2], 34));
        item.number = record[36];
        item.order = record[37] == 'F' || record[37] == 'I' ? 0 : 1;
        item.codeDV = record[38] == 'D' ? 3 : record[38] == 'V' ? 1 : 2;
        item.codeDH = record[39] == 'D' ? 1 : record[39] == 'H' ? 0 : 2;
        for (int n = 0; n < 3; ++n) item.numbers[n] = int32_t(loadU32(&record[40 + 4 * n]));
        items_.push_back(item);
        return true;
    });
}

void CModelDescBuilder::buildCharacteristicSection()
{
    uint16_t runningValues = 0, group = 1, lastGroupWord = 0;
    const bool section = !characteristics_.empty() && has(CharacteristicTable | CharacteristicValues);
    std::vector<uint8_t> record;
    for (Characteristic& c : characteristics_) {
        uint16_t firstValue = 0, groupNumber = 0;
        uint32_t name = 0, text = 0;
        std::array<uint16_t, 4> words{};
        if (dbm_.FindKey(qbrc::CharacteristicKey, wordKey(c.number).data()) == RDM_OKAY &&
            readRecord(dbm_, record, qbrc::CharacteristicSize) && dbm_.GetCurrentAddress(&c.address) == RDM_OKAY) {
            c.type = loadU16(&record[34]);
            if (section) name = pool_.Add(fieldText(&record[2], 32));
            firstValue = runningValues;
            if (dbm_.MakeOwner(qbrc::ValueSet) == RDM_OKAY)
                runningValues = uint16_t(runningValues + memberCount(dbm_, qbrc::ValueSet));
            if (section && has(ModelTexts)) text = pool_.Add(assembleText(2, c.number, nullptr, nullptr, nullptr));
            if (c.state != 0) {
                if (lastGroupWord != 0 && lastGroupWord != c.words[1]) ++group;
                lastGroupWord = c.words[1];
                groupNumber = group;
            }
            words = c.words;
        } else {
            c.address = 0;
            c.type = 0;
        }
        if (!section) continue;
        ByteWriter w(characteristicSection_);
        w.u16(c.link);
        w.u16(c.number);
        w.u16(c.own);
        w.u16(c.display);
        w.u16(c.type);
        w.u16(c.state);
        w.u16(firstValue);
        w.u16(c.savedMark);
        w.u16(groupNumber);
        putWords(w, words);
        w.i32(c.defaultValue);
        w.u32(name);
        w.u32(text);
    }
    valueCount_ = runningValues;
}

void CModelDescBuilder::buildExtras()
{
    if (!has(ExtraEntries | ExtraTexts) || !readModel(request_.model, record_) ||
        dbm_.MakeOwner(qbrc::ExtraSet) != RDM_OKAY)
        return;
    std::vector<uint8_t> record;
    forEachMember(dbm_, qbrc::ExtraSet, [&] {
        if (!readRecord(dbm_, record, qbrc::ExtraEntrySize)) return false;
        const uint16_t mark = loadU16(&record[14]), number = loadU16(&record[16]);
        if (has(ExtraEntries)) {
            ByteWriter w(extraEntrySection_);
            w.u16(mark);
            w.u16(number);
            for (int i = 0; i < 3; ++i) w.u16(loadU16(&record[18 + 2 * i]));
            w.u32(pool_.Add(fieldText(&record[0], 14)));
            ++extraEntryCount_;
        }
        if (mark == 1900) extraNumbers_.push_back(number);
        return true;
    });
    // The text buffer holds the largest field and is cleared: made only when a text is read.
    if (!has(ExtraTexts) || extraNumbers_.empty()) return;
    std::vector<char> text(32768 + 1, 0);
    for (uint16_t number : extraNumbers_) {
        ByteWriter w(extraTextSection_);
        if (dbm_.FindKey(qbrc::ExtraTextKey, wordKey(number).data()) == RDM_OKAY &&
            dbm_.ReadField(qbrc::ExtraTextField, text.data()) == RDM_OKAY) {
            w.u16(number);
            w.u32(pool_.Add(std::string(text.data())));
        } else {
            w.u16(0);
            w.u32(0);
        }
    }
}

void CModelDescBuilder::Write(std::vector<uint8_t>& block)
{
    const size_t start = block.size() - modelHeaderSize;
    auto put16 = [&](size_t at, uint16_t v) { storeU16(&block[start + at], v); };
    auto put32 = [&](size_t at, uint32_t v) { storeU32(&block[start + at], v); };
    const size_t width = combinationNumbers_.size();
    put16(18, request_.model);
    put16(20, displayFlag_);
    put16(22, kind_);
    put16(24, figure_);
    put32(26, savedValue_);
    put16(30, unitFlag_);
    put32(32, unitText_);
    put32(36, modelText_);
    put32(40, xText_);
    put16(56, uint16_t(width));
    put32(70, designationGrowth_);
    block.insert(block.end(), variant_.begin(), variant_.end());
    // Each section directly behind the previous one, with its count and offset; a
    // section that is not written has count 0 and offset 0.
    auto section = [&](const std::vector<uint8_t>& bytes, size_t countAt, size_t count, size_t offsetAt) {
        if (bytes.empty()) return;
        put32(offsetAt, uint32_t(block.size() - start));
        if (countAt) put16(countAt, uint16_t(count));
        block.insert(block.end(), bytes.begin(), bytes.end());
    };
    section(oSection_, 50, oTexts_.size(), 118);
    section(characteristicSection_, 44, characteristics_.size(), 74);
    section(valueSection_, 46, valueCount_, 78);
    section(gSection_, 48, gTexts_.size(), 82);
    section(itemSection_, 52, items_.size(), 86);
    section(extraTextSection_, 64, extraNumbers_.size(), 106);
    section(extraEntrySection_, 54, extraEntryCount_, 90);
    section(combinationSection_, 58, combinationCount_, 94);
    section(rowSection_, 60, rowCount_, 98);
    section(textSection_, 62, textCount_, 102);
    const uint32_t poolAt = uint32_t(block.size() - start);
    put32(110, poolAt);
    put32(114, poolAt);
    const uint32_t poolSize = std::max<uint32_t>(pool_.Size(), 1);
    put32(66, poolSize);
    if (pool_.Size()) block.insert(block.end(), pool_.Data(), pool_.Data() + pool_.Size());
    else block.push_back(0);
}

} // namespace blobex
