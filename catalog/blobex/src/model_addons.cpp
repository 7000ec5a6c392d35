// The add-on directory (see model_addons.h).
#include "model_addons.h"

#include <algorithm>

#include "database_headers.h"

namespace blobex {
namespace {

using foundation::ByteWriter;
using foundation::storeU16;
using foundation::storeU32;

constexpr size_t addonNotFound = 65535;

void putField(ByteWriter& w, const std::string& text, size_t size)
{
    std::vector<uint8_t> field = textKey(text, size);
    w.bytes(field.data(), size);
}

// The value list key of a standard catalogue's attribute.
std::vector<uint8_t> valueListKey(const std::string& standard, const std::string& attribute)
{
    return textKey(standard + "@" + attribute, qbrca::ValueListKeySize);
}

// The first member of `set` of the current owner: field `field` as text.
std::string firstLine(CDbm& dbm, int set, int field)
{
    std::vector<char> text(32769, 0);
    if (dbm.MakeOwner(set) != RDM_OKAY || dbm.FindFirstMember(set) != RDM_OKAY ||
        dbm.ReadField(field, text.data()) != RDM_OKAY)
        return std::string();
    return text.data();
}

} // namespace

void CAddonDir::Start(uint16_t model, const std::vector<std::string>& standardCodes)
{
    if (started_ || standardCodes.empty()) return;
    started_ = true;
    model_ = model;
    standards_ = standardCodes;
    used_.assign(standards_.size(), 0);
}

int CAddonDir::standardIndex(const std::string& code)
{
    for (size_t i = 0; i < standards_.size(); ++i)
        if (standards_[i] == code) {
            used_[i] = 1;
            return int(i);
        }
    return -1;
}

size_t CAddonDir::attributeIndex(const std::string& standard, const std::string& code) const
{
    for (size_t i = 0; i < attributes_.size(); ++i)
        if (attributes_[i].standard == standard && attributes_[i].code == code) return i;
    return addonNotFound;
}

void CAddonDir::addValueText(uint16_t attribute, uint32_t code, uint32_t text)
{
    ByteWriter w(valueTexts_);
    w.u16(attribute);
    w.u32(code);
    w.u32(text);
    ++valueTextCount_;
}

void CAddonDir::ReadAddon(CDbm& dbm)
{
    if (!started_ || dbm.FindKey(qbrca::AddonModelKey, wordKey(model_).data()) != RDM_OKAY) return;
    std::vector<char> text(32769, 0);
    if (dbm.ReadField(qbrca::AddonTextField, text.data()) == RDM_OKAY) addonText_ = pool_.Add(text.data());
    RdmAddr owner = 0;
    dbm.GetCurrentAddress(&owner);
    if (dbm.MakeOwner(qbrca::AttributeValueSet) != RDM_OKAY || dbm.MakeOwner(qbrca::FamilySet) != RDM_OKAY ||
        memberCount(dbm, qbrca::AttributeValueSet) == 0 || memberCount(dbm, qbrca::FamilySet) == 0)
        return;
    std::vector<uint8_t> record;
    forEachMember(dbm, qbrca::FamilySet, [&] {
        if (!readRecord(dbm, record, qbrca::FamilyLinkSize)) return false;
        const std::string standard = fieldText(&record[0], 4);
        if (standardIndex(standard) >= 0) families_.push_back({standard, fieldText(&record[4], 10)});
        return true;
    });
    std::vector<uint16_t> linkedModels;
    dbm.SetCurrentAddress(&owner);
    dbm.MakeOwner(qbrca::AttributeValueSet);
    struct Coded {
        uint16_t attribute;
        uint16_t code;
        std::string standard, name;
    };
    std::vector<Coded> coded;
    forEachMember(dbm, qbrca::AttributeValueSet, [&] {
        if (!readRecord(dbm, record, qbrca::AttributeValueSize)) return false;
        const std::string standard = fieldText(&record[0], 4), code = fieldText(&record[4], 10);
        if (standardIndex(standard) < 0) return true;
        std::array<uint8_t, qbrca::AttributeValueSize> kept{};
        std::copy(record.begin(), record.begin() + qbrca::AttributeValueSize, kept.begin());
        valueRecords_.push_back(kept);
        const uint16_t kind = loadU16(&record[14]);
        size_t index = attributeIndex(standard, code);
        if (index == addonNotFound) index = attributes_.size();
        if (kind == 2 || kind == 5) {
            const uint16_t linked = loadU16(&record[26]);
            if (std::find(linkedModels.begin(), linkedModels.end(), linked) == linkedModels.end())
                linkedModels.push_back(linked);
        } else if (kind == 1 || kind == 3) {
            coded.push_back({uint16_t(index), uint16_t(loadU32(&record[28])), standard, code});
        }
        if (index == attributes_.size()) attributes_.push_back({standard, code});
        return true;
    });
    // The value text of each coded value (looked up after the walk, in walk order): the
    // first of its value list with its code.
    for (const Coded& c : coded) {
        if (dbm.FindKey(qbrca::ValueListKey, valueListKey(c.standard, c.name).data()) != RDM_OKAY ||
            dbm.MakeOwner(qbrca::ValueTextSet) != RDM_OKAY)
            continue;
        forEachMember(dbm, qbrca::ValueTextSet, [&] {
            if (!readRecord(dbm, record, 34)) return false;
            if (loadU16(&record[0]) != c.code) return true;
            addValueText(c.attribute, c.code, pool_.Add(fieldText(&record[2], 32)));
            return false;
        });
    }
    // The links of the linked models, and the value texts of their attributes.
    for (uint16_t linked : linkedModels) {
        std::vector<std::pair<size_t, RdmAddr>> links;
        for (int status = dbm.FindKey(qbrca::ModelLinkKey, wordKey(linked).data()); status == RDM_OKAY;
             status = dbm.NextKey(qbrca::ModelLinkKey)) {
            if (!readRecord(dbm, record, qbrca::ModelLinkSize) || loadU16(&record[0]) != linked) break;
            const std::string standard = fieldText(&record[2], 4);
            if (std::find(standards_.begin(), standards_.end(), standard) == standards_.end()) break;
            const size_t index = attributeIndex(standard, fieldText(&record[6], 10));
            RdmAddr address = 0;
            if (index != addonNotFound && dbm.GetCurrentAddress(&address) == RDM_OKAY) links.emplace_back(index, address);
        }
        for (const auto& link : links) {
            const size_t index = link.first;
            RdmAddr address = link.second;
            if (dbm.SetCurrentAddress(&address) != RDM_OKAY || dbm.MakeOwner(qbrca::LinkValueSet) != RDM_OKAY) continue;
            forEachMember(dbm, qbrca::LinkValueSet, [&] {
                if (!readRecord(dbm, record, qbrca::LinkValueSize)) return false;
                ByteWriter w(modelLinks_);
                w.u16(linked);
                w.u16(loadU16(&record[0]));
                w.u16(uint16_t(index));
                w.u32(loadU32(&record[2]));
                w.u32(loadU32(&record[6]));
                ++modelLinkCount_;
                return true;
            });
            const Attribute& a = attributes_[index];
            if (dbm.FindKey(qbrca::ValueListKey, valueListKey(a.standard, a.code).data()) != RDM_OKAY ||
                dbm.MakeOwner(qbrca::ValueTextSet) != RDM_OKAY)
                continue;
            forEachMember(dbm, qbrca::ValueTextSet, [&] {
                if (!readRecord(dbm, record, 34)) return false;
                addValueText(uint16_t(index), loadU16(&record[0]), pool_.Add(fieldText(&record[2], 32)));
                return true;
            });
        }
    }
}

void CAddonDir::ReadStandard(CDbm& dbm, const std::string& code)
{
    if (!started_) return;
    std::vector<uint8_t> record;
    for (size_t index = 0; index < attributes_.size(); ++index) {
        Attribute& a = attributes_[index];
        if (a.standard != code || dbm.FindKey(qbsh::AttributeKey, textKey(a.code, 10).data()) != RDM_OKAY ||
            !readRecord(dbm, record, 12))
            continue;
        RdmAddr attribute = 0;
        dbm.GetCurrentAddress(&attribute);
        a.type = loadU16(&record[10]);
        a.label = pool_.Add(fieldText(&record[12], record.size() - 12));
        a.text = pool_.Add(firstLine(dbm, qbsh::AttributeTextSet, qbsh::AttributeTextField));
        dbm.SetCurrentAddress(&attribute);
        if (dbm.MakeOwner(qbsh::AttributeValueSet) != RDM_OKAY) continue;
        const bool numeric = a.type >= 10;
        forEachMember(dbm, qbsh::AttributeValueSet, [&] {
            if (!readRecord(dbm, record, 6)) return false;
            if (numeric) addValueText(uint16_t(index), loadU32(&record[2]), 0);
            else addValueText(uint16_t(index), loadU16(&record[0]), pool_.Add(fieldText(&record[6], record.size() - 6)));
            return true;
        });
    }
    if (families_.empty()) return;
    const uint32_t catalogueName = pool_.Add(readParameter(dbm, 10));
    for (size_t index = 0; index < families_.size(); ++index) {
        Family& f = families_[index];
        if (f.standard != code || dbm.FindKey(qbsh::FamilyKey, textKey(f.code, 10).data()) != RDM_OKAY) continue;
        RdmAddr family = 0;
        dbm.GetCurrentAddress(&family);
        f.catalogueName = catalogueName;
        f.text = pool_.Add(firstLine(dbm, qbsh::FamilyTextSet, qbsh::FamilyTextField));
        dbm.SetCurrentAddress(&family);
        if (dbm.MakeOwner(qbsh::FamilyAttributeSet) != RDM_OKAY) continue;
        forEachMember(dbm, qbsh::FamilyAttributeSet, [&] {
            if (!readRecord(dbm, record, 10)) return false;
            const std::string attributeCode = fieldText(&record[0], 10);
            const size_t attribute = attributeIndex(code, attributeCode);
            for (const auto& v : valueRecords_) {
                if (fieldText(&v[0], 4) != code || fieldText(&v[4], 10) != attributeCode) continue;
                ByteWriter w(familyValues_);
                w.u16(uint16_t(index));
                w.u16(uint16_t(attribute));
                w.u16(loadU16(&v[14]));
                w.u16(loadU16(&v[26]));
                w.u32(pool_.Add(fieldText(&v[16], 10)));
                w.u32(loadU32(&v[28]));
                w.u32(loadU32(&v[32]));
                ++familyValueCount_;
            }
            return true;
        });
    }
}

size_t CAddonDir::Size() const
{
    if (!started_) return 0;
    return pool_.Size() + 22 * families_.size() + familyValues_.size() + 24 * attributes_.size() +
           valueTexts_.size() + modelLinks_.size();
}

void CAddonDir::Write(std::vector<uint8_t>& block, size_t start)
{
    if (!started_) return;
    auto put16 = [&](size_t at, uint16_t v) { storeU16(&block[start + at], v); };
    auto put32 = [&](size_t at, uint32_t v) { storeU32(&block[start + at], v); };
    put32(146, addonText_);
    put16(150, uint16_t(families_.size()));
    put16(152, familyValueCount_);
    put16(154, uint16_t(attributes_.size()));
    put16(156, valueTextCount_);
    put16(158, modelLinkCount_);
    put32(160, pool_.Size());
    auto section = [&](const std::vector<uint8_t>& bytes, size_t offsetAt) {
        if (bytes.empty()) return;
        put32(offsetAt, uint32_t(block.size() - start));
        block.insert(block.end(), bytes.begin(), bytes.end());
    };
    std::vector<uint8_t> families, attributes;
    for (const Family& f : families_) {
        ByteWriter w(families);
        putField(w, f.standard, 4);
        putField(w, f.code, 10);
        w.u32(f.catalogueName);
        w.u32(f.text);
    }
    // The readers take the label at 16 and the first text line at 20.
    for (const Attribute& a : attributes_) {
        ByteWriter w(attributes);
        putField(w, a.standard, 4);
        putField(w, a.code, 10);
        w.u16(a.type);
        w.u32(a.label);
        w.u32(a.text);
    }
    section(families, 164);
    section(familyValues_, 168);
    section(attributes, 172);
    section(valueTexts_, 176);
    section(modelLinks_, 180);
    if (pool_.Size()) {
        put32(184, uint32_t(block.size() - start));
        block.insert(block.end(), pool_.Data(), pool_.Data() + pool_.Size());
    }
}

} // namespace blobex
