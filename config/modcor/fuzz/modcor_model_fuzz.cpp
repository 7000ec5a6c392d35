// Builds a model from any bytes taken as a model description and drives a few choices.
//
// Layout of an input (little-endian, every count bounded so one input stays small):
//   u8 logic kind; u8 characteristic count (at most 40);
//   per characteristic: u8 flags (bit 0 out of the table, bits 1-7 the type), u8 value
//     count (at most 12), then one code byte per value;
//   u8 combination lines (at most 64); u8 matrix rows; u8 reference-table entries;
//   the matrix (rows x columns bytes); per line u16 row, u16 reference index;
//   per reference u16 value, u32 text offset, u32 designation offset;
//   u8 pool size, then the pool bytes;
//   u8 rule count (at most 32), 12 bytes each; u8 condition count, u16 each;
//   u8 accessory count (at most 8), one letter each, in one group;
//   then the operations: u8 operation, u8 argument, u8 second argument, until the end.
// Bytes missing at the end read as zeros, so every input builds some description; the
// tables the description points to are exactly as large as it says.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/byte_io.h"
#include "modcor/modcor.h"

namespace {

struct Fuzzed {
    std::vector<ModelDescrCaract> caracts;
    std::vector<std::vector<ModelDescrValue>> values;
    std::vector<ModelDescrCombi> combis;
    std::vector<BYTE> matrix;
    std::vector<ModelDescrRef> refs;
    std::vector<char> pool;
    std::vector<RegleLogique> rules;
    std::vector<WORD> conditions;
    std::vector<ModelDescrAcc> accs;
    ModelDescrAccGroup group{};
    ModelDescr descr{};
};

BYTE u8(foundation::ByteReader& in)
{
    uint8_t v = 0;
    return in.u8(v) ? v : 0;
}

WORD u16(foundation::ByteReader& in)
{
    uint16_t v = 0;
    return in.u16(v) ? v : 0;
}

DWORD u32(foundation::ByteReader& in)
{
    uint32_t v = 0;
    return in.u32(v) ? v : 0;
}

void readDescription(foundation::ByteReader& in, Fuzzed& f)
{
    static const char* const label = "7";
    ModelDescr& d = f.descr;
    d.logicKind = u8(in);
    const int caracts = u8(in) % 41;
    f.values.resize(size_t(caracts));
    size_t columns = 0;
    for (int i = 0; i < caracts; ++i) {
        const BYTE flags = u8(in);
        const int values = u8(in) % 13;
        for (int v = 0; v < values; ++v) f.values[size_t(i)].push_back({u8(in), label, DWORD(v % 5)});
        ModelDescrCaract c{};
        c.id = DWORD(i + 1);
        c.type = WORD(flags >> 1);
        c.outOfTable = flags & 1;
        c.height = flags;
        c.nbValues = WORD(f.values[size_t(i)].size());
        c.values = f.values[size_t(i)].empty() ? nullptr : f.values[size_t(i)].data();
        if (c.outOfTable == 0) ++columns;
        f.caracts.push_back(c);
    }
    const int lines = u8(in) % 65;
    const int rows = u8(in);
    const int refs = u8(in);
    f.matrix.resize(size_t(rows) * columns);
    for (BYTE& b : f.matrix) b = u8(in) % 4 == 0 ? 0 : BYTE('a' + u8(in) % 4);
    for (int i = 0; i < lines; ++i) {
        const WORD row = u16(in);
        f.combis.push_back({0, WORD(i), row, u16(in)});
    }
    for (int i = 0; i < refs; ++i) {
        const WORD value = u16(in);
        const DWORD text = u32(in);
        f.refs.push_back({value, text, u32(in)});
    }
    f.pool.resize(u8(in));
    for (char& c : f.pool) c = char(u8(in));
    const int rules = u8(in) % 33;
    for (int i = 0; i < rules; ++i) {
        RegleLogique r{};
        r.condition = u16(in);
        r.code = u16(in);
        r.op = u16(in);
        r.a = u16(in);
        r.b = u32(in);
        f.rules.push_back(r);
    }
    const int conditions = u8(in);
    for (int i = 0; i < conditions; ++i) f.conditions.push_back(u16(in));
    const int accs = u8(in) % 9;
    for (int i = 0; i < accs; ++i) f.accs.push_back({u8(in), label, 0, 0, 0, 10, 10});
    f.group = {1, label, 0, WORD(f.accs.size()), 0, 0, 10, 10, f.accs.empty() ? nullptr : f.accs.data()};

    d.nbCaracts = WORD(f.caracts.size());
    d.caracts = f.caracts.empty() ? nullptr : f.caracts.data();
    d.nbCombis = WORD(f.combis.size());
    d.combis = f.combis.empty() ? nullptr : f.combis.data();
    d.codeMatrix = f.matrix.empty() ? nullptr : f.matrix.data();
    d.nbCodeRows = WORD(rows);
    d.refTable = f.refs.empty() ? nullptr : f.refs.data();
    d.nbRefs = WORD(f.refs.size());
    d.textPool = f.pool.empty() ? nullptr : f.pool.data();
    d.textPoolSize = DWORD(f.pool.size());
    d.nbRules = WORD(f.rules.size());
    d.rules = f.rules.empty() ? nullptr : f.rules.data();
    d.nbConditions = WORD(f.conditions.size());
    d.conditions = f.conditions.empty() ? nullptr : f.conditions.data();
    d.nbAccGroups = 1;
    d.accGroups = &f.group;
}

// Reads every list a caller can ask for, so that each entry is touched.
void readLists(DWORD h)
{
    WORD count = 0;
    ModcorCombiEntry* combis = nullptr;
    MODCOR_GetCombiValides(h, &count, &combis);
    MODCOR_GetAllCombi(h, &count, &combis);
    ModcorRefEntry* refs = nullptr;
    MODCOR_GetReferences(h, &count, &refs);
    MODCOR_GetCurReferences(h, &count, &refs);
    ModcorCaractEntry* caracts = nullptr;
    MODCOR_GetListeCaract(h, &count, &caracts);
    RegleLogique* rules = nullptr;
    WORD conditionCount = 0;
    WORD* conditions = nullptr;
    MODCOR_GetRulesAcc(h, &count, &rules, &conditionCount, &conditions);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    foundation::ByteReader in(data, size);
    Fuzzed f;
    readDescription(in, f);
    const DWORD h = 1;
    const DWORD status = MODCOR_InitModel(h, &f.descr, nullptr);
    if (status == MODCOR_NO_DESCRIPTION) return 0;
    const int caracts = f.descr.nbCaracts != 0 ? f.descr.nbCaracts : 1;
    for (int step = 0; step < 64 && in.remaining() > 0; ++step) {
        const BYTE op = u8(in), arg = u8(in), second = u8(in);
        const DWORD caract = DWORD(arg % (caracts + 1));
        switch (op % 10) {
        case 0: MODCOR_ModifCaract(h, caract, second); break;
        case 1: MODCOR_ModifAcc(h, second, arg & 1); break;
        case 2: MODCOR_ModifCombi(h, second); break;
        case 3: {
            const char text[] = {char(second), '\0'};
            if (arg & 1) MODCOR_FixeRef(h, text);
            else MODCOR_ModifRef(h, text);
            break;
        }
        case 4: MODCOR_Reset(h); break;
        case 5: {
            const char pattern[] = {char(arg), '*', char(second), '\0'};
            const char* patterns[] = {pattern};
            MODCOR_InhibRef(h, 1, patterns);
            break;
        }
        case 6: {
            const RegleLogique rule = {0, WORD(arg % 2 ? 220 : 300), WORD(second % 8), WORD(caract), second};
            MODCOR_AddRules(h, 1, &rule);
            break;
        }
        case 7: {
            ModcorResult* result = nullptr;
            MODCOR_GetRes(h, &result);
            break;
        }
        case 8: MODCOR_SetValLibreCaract(h, caract, float(second) / 3.0f); break;
        default: readLists(h); break;
        }
    }
    readLists(h);
    ModcorResult* result = nullptr;
    MODCOR_GetDefaultValues(h, &result);
    MODCOR_FreeAll(h);
    return 0;
}
