// Model blocks (tag 300) built by hand for the tests, the fuzz seeds and the benchmark:
// characteristics with their values, accessories, a rule program, combination lines and
// references, laid out as the catalogue database layer lays them out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace moddsp_test {

// A field of a packed record read as a value (test macros take their arguments by
// reference, which a packed field may not be aligned for).
template <class T> T copyOf(T value) { return value; }

struct BlockCaract {
    uint16_t id;
    std::vector<std::string> values;  // value ids 1, 2, ... in this order
    uint16_t marker = 0;              // 0: a column of the combination matrix
    uint16_t word8 = 0;               // 1: numeric
    uint16_t word14 = 0;              // default value index
    int32_t def = -2000000000;        // numeric default (none)
    uint16_t type = 0;
    uint16_t word6 = 0;
};

struct BlockAcc {
    char letter;
    std::string name;
    uint16_t group = 0;     // index of its list-A group
    uint16_t kind = 0;
    uint16_t word6 = 0;     // not 0: obliged
    uint16_t word10 = 0;
    uint16_t model = 0;     // accessory model number
    uint16_t mode = 2;      // quantity mode
    uint32_t minimum = 1, maximum = 99, third = 0;
};

struct BlockRule {
    uint16_t code, op1, op2, op3, op4;
    std::string target;
};

struct BlockLine {
    std::vector<uint8_t> codes;  // one value id per matrix column
    std::string reference;
};

struct ModelBlockShape {
    uint16_t tag = 300;
    std::string name = "Model";
    uint16_t modelKind = 0;        // header word 22
    uint16_t hierIndicator = 1;    // header word 20
    uint16_t hierWord = 0;
    uint32_t hierValue = 1;        // initial quantity
    uint16_t titleWord = 1;
    std::string title = "Qty";
    uint32_t refMin = 1, refMax = 9999, refThird = 1;
    std::vector<BlockCaract> caracts;
    std::vector<BlockAcc> accs;
    std::vector<BlockRule> rules;
    std::vector<BlockLine> lines;
    std::vector<std::pair<uint16_t, std::string>> variables;  // list E
};

std::vector<uint8_t> buildModelBlock(const ModelBlockShape& shape);

// A designation block (tag 9000) of key/value pairs.
std::vector<uint8_t> buildDesignation(const std::vector<std::pair<std::string, std::string>>& pairs);

} // namespace moddsp_test
