// The rules of a model and its saved step-by-step choices, applied to the builder's
// characteristics, G texts and items (see model_description_builder.h).
#include "model_description_builder.h"

namespace blobex {
namespace {

// One rule: type, target, then the words a to h.
struct Rule {
    uint16_t type, target;
    uint16_t w[8];
};

} // namespace

void CModelDescBuilder::applyRules(bool companionOnly)
{
    const uint16_t model = companionOnly ? uint16_t(request_.model + 1) : request_.model;
    if (!readModel(model, record_) || dbm_.MakeOwner(qbrc::RuleSet) != RDM_OKAY) return;
    std::vector<Rule> rules;
    std::vector<uint8_t> record;
    forEachMember(dbm_, qbrc::RuleSet, [&] {
        if (!readRecord(dbm_, record, qbrc::RuleSize)) return false;
        Rule r{loadU16(&record[0]), loadU16(&record[2]), {}};
        for (int i = 0; i < 8; ++i) r.w[i] = loadU16(&record[4 + 2 * i]);
        rules.push_back(r);
        return true;
    });

    const bool mode5 = request_.visibility == 5;
    const bool extended = request_.interfaceMode >= 2 && request_.interfaceMode <= 4;
    // The words a to d, or e to h in visibility mode 5.
    auto used = [&](const Rule& r, bool everyMode) {
        const size_t base = mode5 && !everyMode ? 4 : 0;
        return std::array<uint16_t, 4>{r.w[base], r.w[base + 1], r.w[base + 2], r.w[base + 3]};
    };
    auto stateOf = [&](const Rule& r, bool everyMode, uint16_t unchanged) -> uint16_t {
        const std::array<uint16_t, 4> words = used(r, everyMode);
        if (words[2] != 0 || words[3] != 0) return 1;
        return mode5 ? 2 : unchanged;
    };
    auto firstCharacteristic = [&](uint16_t number) -> Characteristic* {
        for (Characteristic& c : characteristics_)
            if (c.number == number) return &c;
        return nullptr;
    };

    // Pass 1: types 3 to 6 on the first characteristic of the number.
    for (const Rule& r : rules) {
        if (r.type < 3 || r.type > 6) continue;
        Characteristic* c = firstCharacteristic(r.target);
        if (!c) continue;
        if (r.type == 6 && c->display >= 7 && c->display <= 10) c->display = uint16_t(c->display - 4);
        c->state = stateOf(r, false, c->state);
        c->words = used(r, false);
        c->link = 65535;
    }
    // Pass 2 (extended): types 101 to 106 and 109 on every characteristic of the number.
    if (extended)
        for (const Rule& r : rules) {
            if (!((r.type >= 101 && r.type <= 106) || r.type == 109)) continue;
            for (Characteristic& c : characteristics_) {
                if (c.number != r.target) continue;
                if (r.type <= 104) {
                    static const uint16_t kinds[] = {11, 12, 1, 2};
                    c.display = kinds[r.type - 101];
                } else {
                    // Columns: 105, 106, 109 for the display kinds 3/7, 4/8, 5/9, 6/10.
                    static const uint16_t table[4][3] = {{7, 3, 20}, {8, 4, 21}, {9, 5, 22}, {10, 6, 23}};
                    const int column = r.type == 105 ? 0 : r.type == 106 ? 1 : 2;
                    if (c.display >= 3 && c.display <= 10) c.display = table[(c.display - 3) % 4][column];
                }
                c.state = stateOf(r, true, c.state);
                const std::array<uint16_t, 4> w = used(r, true);
                c.words = {w[0], w[1], 0, w[3]};
                c.link = uint16_t(w[2] - 1);
            }
        }
    if (companionOnly) return;

    // Passes 3 and 4: groups (G texts) and the items placed in them.
    uint16_t group = 0;
    auto groupRule = [&](const Rule& r, bool everyMode) {
        group = uint16_t(r.target - 1);
        if (group < gTexts_.size()) {
            ListText& g = gTexts_[group];
            g.state = stateOf(r, everyMode, 0);
            g.words = used(r, everyMode);
        }
    };
    auto itemRule = [&](const Rule& r, bool everyMode, bool firstOnly) {
        for (Item& item : items_) {
            if (item.number != r.target) continue;
            item.gText = group;
            item.state = stateOf(r, everyMode, item.state);
            item.words = used(r, everyMode);
            if (firstOnly) break;
        }
    };
    for (const Rule& r : rules) {
        if (r.type == 7) groupRule(r, false);
        if (r.type == 8) itemRule(r, false, true);
    }
    if (extended)
        for (const Rule& r : rules) {
            if (r.type == 107) groupRule(r, true);
            if (r.type == 108) itemRule(r, true, false);
        }
}

void CModelDescBuilder::applySavedChoices()
{
    savedValue_ = 1;
    dbm_.LockType(qbrc::ChoiceHeader, "r");
    const uint8_t key[6] = {0, 0, uint8_t(request_.parent), uint8_t(request_.parent >> 8), uint8_t(request_.model),
                            uint8_t(request_.model >> 8)};
    std::vector<uint8_t> record;
    if (dbm_.FindKey(qbrc::ChoiceHeaderKey, key) == RDM_OKAY && readRecord(dbm_, record, qbrc::ChoiceHeaderSize)) {
        savedValue_ = loadU32(&record[6]);
        RdmAddr header = 0;
        dbm_.GetCurrentAddress(&header);
        if (!characteristics_.empty() && dbm_.MakeOwner(qbrc::CharacteristicChoiceSet) == RDM_OKAY)
            forEachMember(dbm_, qbrc::CharacteristicChoiceSet, [&] {
                if (!readRecord(dbm_, record, qbrc::CharacteristicChoicesSize)) return false;
                for (size_t slot = 0; slot < 4 && loadU16(&record[2 * slot]) != 0; ++slot)
                    for (Characteristic& c : characteristics_)
                        if (c.number == loadU16(&record[2 * slot])) {
                            c.savedMark = record[24 + slot];
                            const int32_t value = int32_t(loadU32(&record[8 + 4 * slot]));
                            if (value != 0) c.defaultValue = value;
                            break;
                        }
                return true;
            });
        dbm_.SetCurrentAddress(&header);
        if (!items_.empty() && dbm_.MakeOwner(qbrc::ItemChoiceSet) == RDM_OKAY)
            forEachMember(dbm_, qbrc::ItemChoiceSet, [&] {
                if (!readRecord(dbm_, record, qbrc::ItemChoicesSize)) return false;
                for (size_t slot = 0; slot < 10 && loadU16(&record[2 * slot]) != 0; ++slot)
                    for (Item& item : items_)
                        if (!item.taken && item.accessoryModel == loadU16(&record[2 * slot])) {
                            item.savedMark = record[20 + slot];
                            item.taken = true;
                            break;
                        }
                return true;
            });
    }
    dbm_.UnlockType(qbrc::ChoiceHeader);
}

} // namespace blobex
