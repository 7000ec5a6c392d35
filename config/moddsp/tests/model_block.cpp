// Hand-built model blocks (see model_block.h).
#include "model_block.h"

#include <cstring>

namespace moddsp_test {
namespace {

class Writer {
public:
    explicit Writer(size_t header) : bytes(header, 0) {}
    void u16(size_t at, uint16_t v) { grow(at + 2), bytes[at] = uint8_t(v), bytes[at + 1] = uint8_t(v >> 8); }
    void u32(size_t at, uint32_t v) { u16(at, uint16_t(v)), u16(at + 2, uint16_t(v >> 16)); }
    void put16(uint16_t v) { u16(bytes.size(), v); }
    void put32(uint32_t v) { u32(bytes.size(), v); }
    void put8(uint8_t v) { bytes.push_back(v); }
    uint32_t here() const { return uint32_t(bytes.size()); }
    std::vector<uint8_t> bytes;

private:
    void grow(size_t n)
    {
        if (bytes.size() < n) bytes.resize(n, 0);
    }
};

class Pool {
public:
    uint32_t add(const std::string& text)
    {
        if (text.empty()) return 0;
        const uint32_t at = uint32_t(bytes.size());
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
        return at;
    }
    std::vector<uint8_t> bytes{0};
};

} // namespace

std::vector<uint8_t> buildModelBlock(const ModelBlockShape& s)
{
    Writer w(s.tag == 300 ? 188 : 122);
    Pool pool;
    w.u16(0, s.tag), w.u16(2, 100);
    w.u16(20, s.hierIndicator), w.u16(22, s.modelKind), w.u16(24, s.hierWord), w.u32(26, s.hierValue);
    w.u16(30, s.titleWord), w.u32(32, pool.add(s.title));

    uint16_t width = 0;
    for (const BlockCaract& c : s.caracts) width = uint16_t(width + (c.marker == 0));

    const uint32_t caracts = w.here();
    uint16_t firstValue = 0;
    for (const BlockCaract& c : s.caracts) {
        w.put16(0), w.put16(c.id), w.put16(c.marker), w.put16(c.word6), w.put16(c.word8), w.put16(c.type);
        w.put16(firstValue), w.put16(c.word14);
        for (int p = 0; p < 5; ++p) w.put16(uint16_t(10 * p));
        w.put32(uint32_t(c.def)), w.put32(pool.add("C" + std::to_string(c.id))), w.put32(0);
        firstValue = uint16_t(firstValue + c.values.size());
    }
    const uint32_t values = w.here();
    for (const BlockCaract& c : s.caracts)
        for (size_t v = 0; v < c.values.size(); ++v)
            w.put16(c.id), w.put16(uint16_t(v + 1)), w.put32(pool.add(c.values[v])), w.put16(1), w.put32(0);
    const uint32_t listA = w.here();
    w.put16(1);
    for (int p = 0; p < 5; ++p) w.put16(uint16_t(p));
    w.put32(pool.add("Accessories"));
    const uint32_t accs = w.here();
    for (const BlockAcc& a : s.accs) {
        w.put16(a.group), w.put8(uint8_t(a.letter)), w.put8(0), w.put16(a.kind), w.put16(a.word6), w.put16(a.model);
        w.put16(a.word10), w.put16(0), w.put16(a.mode), w.put32(a.minimum), w.put32(a.maximum), w.put32(a.third);
        for (int p = 0; p < 4; ++p) w.put16(uint16_t(p));
        w.put32(pool.add(a.name));
    }
    const uint32_t rules = w.here();
    for (const BlockRule& r : s.rules)
        w.put16(r.code), w.put16(r.op1), w.put16(r.op2), w.put16(r.op3), w.put16(r.op4), w.put32(pool.add(r.target));
    const uint32_t combis = w.here();
    for (size_t i = 0; i < s.lines.size(); ++i) w.put16(0), w.put16(0), w.put16(uint16_t(i)), w.put16(uint16_t(i));
    const uint32_t matrix = w.here();
    for (const BlockLine& l : s.lines)
        for (uint16_t j = 0; j < width; ++j) w.put8(j < l.codes.size() ? l.codes[j] : 0);
    const uint32_t refs = w.here();
    for (const BlockLine& l : s.lines) w.put16(1), w.put32(pool.add(l.reference)), w.put32(pool.add(l.reference + " d"));
    const uint32_t listE = w.here();
    for (const auto& v : s.variables) w.put16(v.first), w.put32(pool.add(v.second));

    if (s.tag == 300) {
        w.u32(126, s.refMin), w.u32(130, s.refMax), w.u32(134, s.refThird), w.u32(142, pool.add(s.name));
    }
    const uint32_t poolAt = w.here();
    w.bytes.insert(w.bytes.end(), pool.bytes.begin(), pool.bytes.end());
    w.u16(44, uint16_t(s.caracts.size())), w.u16(46, firstValue), w.u16(48, 1), w.u16(50, 0);
    w.u16(52, uint16_t(s.accs.size())), w.u16(54, uint16_t(s.rules.size())), w.u16(56, width);
    w.u16(58, uint16_t(s.lines.size())), w.u16(60, uint16_t(s.lines.size())), w.u16(62, uint16_t(s.lines.size()));
    w.u16(64, uint16_t(s.variables.size()));
    w.u32(74, caracts), w.u32(78, values), w.u32(82, listA), w.u32(86, accs), w.u32(90, rules);
    w.u32(94, combis), w.u32(98, matrix), w.u32(102, refs), w.u32(106, listE), w.u32(110, poolAt);
    w.u32(114, poolAt), w.u32(118, listE);
    return w.bytes;
}

std::vector<uint8_t> buildDesignation(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    Writer w(16);
    Pool pool;
    std::vector<uint32_t> offsets;
    for (const auto& p : pairs) offsets.push_back(pool.add(p.first)), offsets.push_back(pool.add(p.second));
    w.u16(0, 9000), w.u16(2, uint16_t(pairs.size())), w.u32(4, uint32_t(pool.bytes.size()));
    w.u32(8, 16), w.u32(12, uint32_t(16 + 8 * pairs.size()));
    for (uint32_t o : offsets) w.put32(o);
    w.bytes.insert(w.bytes.end(), pool.bytes.begin(), pool.bytes.end());
    return w.bytes;
}

} // namespace moddsp_test
