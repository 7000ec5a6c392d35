// Hand-written model descriptions for the tests: characteristics given as strings of value
// codes, combination lines as strings of codes ('.' for any value) with their reference,
// and rules as 12-byte entries; the builder keeps every table the description points to.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "modcor/modcor.h"

namespace modcor_test {

class ModelBuilder {
public:
    // A characteristic whose values are the characters of `codes`, labelled by the
    // characters themselves unless `labels` gives one label per value.
    ModelBuilder& caract(DWORD id, const char* codes, bool inTable = true, WORD type = 1,
                         std::vector<std::string> labels = {});
    ModelBuilder& unavailable(DWORD id, char code);
    ModelBuilder& geometry(DWORD id, LONG x, LONG y, LONG width, LONG height);
    ModelBuilder& help(DWORD id, const char* text);
    ModelBuilder& line(const char* codes, const char* reference, WORD lineValue = 0);
    ModelBuilder& rule(WORD condition, WORD code, WORD op, WORD a, DWORD b);
    ModelBuilder& conditions(std::vector<WORD> values);
    ModelBuilder& accGroup(WORD id, const char* letters, LONG height = 10);
    ModelBuilder& tab(WORD id, const char* title, LONG left, LONG top, LONG right, LONG bottom);

    ModelDescr& build(WORD logicKind);

    ModelDescr descr{};
    std::vector<ModelDescrCaract> caracts;
    std::deque<std::vector<ModelDescrValue>> values;
    std::deque<std::string> texts;
    std::vector<ModelDescrCombi> combis;
    std::vector<BYTE> matrix;
    std::vector<ModelDescrRef> refs;
    std::string pool;
    std::vector<RegleLogique> rules;
    std::vector<WORD> conditionValues;
    std::vector<ModelDescrAccGroup> accGroups;
    std::vector<ModelDescrTab> tabs;
    std::deque<std::vector<ModelDescrAcc>> accs;

private:
    const char* keep(const std::string& text);
    ModelDescrCaract* find(DWORD id);
    DWORD poolOffset(const std::string& text);
};

// The value codes and states of a characteristic as a string: upper case for the chosen
// value, lower case for a possible one, '-' for an excluded one ("Ab-": A chosen, b possible).
std::string stateString(DWORD handle, DWORD caractId);
// The references of the valid combinations, joined by spaces.
std::string references(DWORD handle);
std::string curReferences(DWORD handle);
// The numbers of the valid combinations, joined by spaces.
std::string validNumbers(DWORD handle);

} // namespace modcor_test
