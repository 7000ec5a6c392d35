// Keyword tables and field conversions of the product-structure document.
#include "product_struct_fields.h"

#include <cstring>
#include <iterator>

namespace catx {

namespace {

const Keyword qtyVisibility[] = {{1370, "VIS_QTY_NAMEFONC"}, {1371, "VIS_QTY"},           {1372, "VIS_NAMEFONC_QTY"},
                                 {1373, "VIS_NAMEFONC"},     {1374, "VIS_QTY_FIXED"},     {1375, "VIS_NAMEFONC_FIXED"}};
const Keyword varCalcType[] = {{1390, "GLOBAL"}, {1391, "LOCAL"}};
const Keyword quantityType[] = {{1220, "INT"}, {1221, "REAL"}};
const Keyword quantityDependency[] = {{1360, "HERIT"}, {1361, "INDEP"}, {1362, "DEP"}};
const Keyword viewLevel[] = {{1350, "DETAIL"}, {1351, "STD"}, {1352, "ESTIMA"}};
const Keyword dboxVis[] = {{1240, "VIS"}, {1241, "INVIS"}};
const Keyword productModelType[] = {{1230, "GEN"}, {1231, "COH"}, {1232, "TDC"}, {1233, "REF_COM"}, {1234, "REF_SYMB"}};
const Keyword caractChoice[] = {{1330, "PROPOSED"},   {1332, "OBLIGED"},    {1333, "BANNED"},
                                {1334, "BANNED_SUP"}, {1335, "BANNED_INF"}, {1336, "LIMITS"}};
const Keyword valType[] = {{1300, "LIST"}, {1301, "FREE"}, {1302, "LIST_SYMB"}};
const Keyword limitIndex[] = {{0, "LOBYTE"}, {1, "HIBYTE"}};
const Keyword accChoice[] = {{1330, "PROPOSED"}, {1331, "NO_PROPOSED"}, {1332, "OBLIGED"}, {1333, "BANNED"}};
const Keyword partModelType[] = {{1310, "COM"}, {1311, "SYMB"}, {1313, "MOD"}};

template <size_t N> constexpr KeywordTable table(const Keyword (&entries)[N]) { return {entries, N}; }

} // namespace

const KeywordTable kQtyVisibility = table(qtyVisibility), kVarCalcType = table(varCalcType),
                   kQuantityType = table(quantityType), kQuantityDependency = table(quantityDependency),
                   kViewLevel = table(viewLevel), kDboxVis = table(dboxVis),
                   kProductModelType = table(productModelType), kCaractChoice = table(caractChoice),
                   kValType = table(valType), kLimitIndex = table(limitIndex), kAccChoice = table(accChoice),
                   kPartModelType = table(partModelType);

const char* KeywordTable::wordOf(WORD code) const
{
    for (size_t i = 0; i < count; ++i)
        if (entries[i].code == code) return entries[i].word;
    return nullptr;
}

bool KeywordTable::codeOf(const CString& word, WORD& code) const
{
    for (size_t i = 0; i < count; ++i)
        if (word == entries[i].word) {
            code = entries[i].code;
            return true;
        }
    return false;
}

CString fieldText(const char* field, size_t width) { return CString(field, int(strnlen(field, width))); }

void setField(char* field, size_t width, const CString& text, bool fillWhole)
{
    std::memset(field, 0, width);
    const size_t room = fillWhole ? width : width - 1;
    const size_t length = size_t(text.GetLength()) < room ? size_t(text.GetLength()) : room;
    std::memcpy(field, static_cast<LPCSTR>(text), length);
}

LONG numberOf(const CString& text)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (value <= 0x100000000LL) value = value * 10 + (*p - '0');
    if (negative) value = -value;
    // Beyond 32 bits the value stays at the nearest end of the signed range.
    if (value > 0x7FFFFFFFLL) value = 0x7FFFFFFFLL;
    if (value < -0x80000000LL) value = -0x80000000LL;
    return LONG(value);
}

CString decimal(long long value)
{
    CString text;
    text.Format("%lld", value);
    return text;
}

} // namespace catx
