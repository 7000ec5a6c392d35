// Printing a data zone as ASCII text lines: the structure header, then every occurrence
// of every record type with its fields (each in its print mode) and the destinations of
// its relations and chains.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "record_keys.h"
#include "recsto/recsto.h"
#include "relation_lists.h"
#include "strtab/strtab.h"

namespace recsto {
namespace {

constexpr int kLineLimit = 255;

class ZonePrinter {
public:
    ZonePrinter(ZoneView& z, int stringTable, HFILE file) : z_(z), strings_(stringTable), file_(file) {}

    bool header() {
        WORD seg = z_.header().w(kHdrInfo);
        Segment* s = peekSegment(seg);
        uint8_t* info = s && !s->subBlocks && s->blockSize == 1 && s->blockCount >= kInfoSize ? blockAddress(seg, 1) : nullptr;
        if (!info) return report(960, 531), false;
        return line(" ") && line("################ ZONE DONNEES MEMOIRE ################") &&
               line("NOM     STRUCTURE : %s", text(info + 4, 20).c_str()) &&
               line("TITRE   STRUCTURE : %s", text(info + 24, 80).c_str()) &&
               line("AUTEUR  STRUCTURE : %s", text(info + 104, 30).c_str()) &&
               line("VERSION STRUCTURE : %d.%02d", int(gets16(info)), int(gets16(info + 2))) &&
               line("MODULE : %s", text(info + 134, 20).c_str()) &&
               line("DATE CREATION DONNEES %s", text(info + 154, 12).c_str()) &&
               line("######################################################");
    }

    bool record(int rec) {
        if (!line(" ") || !line("========== TYPE_RECORD '%s' ==========", z_.type(rec).name()) || !line(" "))
            return false;
        for (int occ : occurrenceOrder(rec))
            if (!occurrence(rec, occ)) return false;
        return true;
    }

private:
    // The occurrences in key order when the record has a key table, else in number order.
    std::vector<int> occurrenceOrder(int rec) {
        std::vector<int> order;
        KeyTable keys(z_, rec);
        if (keys.exists()) {
            for (int p = 1; p <= keys.count(); ++p)
                if (occurrenceExists(z_, rec, keys.occurrence(p))) order.push_back(keys.occurrence(p));
            return order;
        }
        Segment* s = occurrences(z_, rec);
        for (int n = 1; s && n <= s->blockCount; ++n)
            if (s->map()[n - 1]) order.push_back(n);
        return order;
    }

    bool occurrence(int rec, int occ) {
        if (!line("   %s (%d)", z_.type(rec).name(), occ) || !line("   {")) return false;
        KeyTable keys(z_, rec);
        if (keys.exists()) {
            int32_t key = keys.key(keys.positionOf(occ));
            if (!line("      (CLE = %ld = 0x%lx)", long(key), (unsigned long)uint32_t(key))) return false;
        }
        // The bytes are copied: printing never holds an address across a write.
        Segment* s = occurrences(z_, rec);
        std::vector<uint8_t> bytes(s->block(occ), s->block(occ) + s->blockSize);
        int covered = 0;
        for (int f = z_.type(rec).w(kRecFirstField), steps = 0; f && z_.isField(f) && steps <= z_.count(); ++steps) {
            Type t = z_.type(f);
            int offset = t.w(kFldOffset), length = t.w(kFldLength);
            if (offset + length > int(bytes.size())) break;
            if (offset > covered && !field("(NON DECRIT)", 0, bytes.data() + covered, offset - covered)) return false;
            if (!field(z_.type(f).name(), z_.type(f).kindWord() & 0xF00, bytes.data() + offset, length)) return false;
            covered = std::max(covered, offset + length);
            f = z_.type(f).w(kFldNext);
        }
        if (covered < int(bytes.size()) && !field("(NON DECRIT)", 0, bytes.data() + covered, int(bytes.size()) - covered))
            return false;
        for (int rel = z_.type(rec).w(kRecFirstOut), steps = 0; rel && steps <= z_.count(); ++steps) {
            if (!destinations(rel, occ)) return false;
            rel = z_.type(rel).w(kRelNextOut);
        }
        return line("   }");
    }

    bool destinations(int rel, int occ) {
        RelationTables t(z_, rel);
        if (!t.valid()) return true;
        uint8_t* dep = t.departure(occ);
        Link cur = dep ? t.first(dep) : Link{};
        for (int steps = t.stepLimit(); cur.occ && steps > 0; --steps) {
            Type dest = z_.type(cur.type);
            std::string destName = dest ? dest.name() : "";
            if (!line("         %s --> %s (%d)", z_.type(rel).name(), destName.c_str(), cur.occ)) return false;
            uint8_t* a = t.arrival(cur);
            if (!a) break;
            cur = t.next(a);
        }
        return true;
    }

    // One field: its name right-aligned, then its value in its print mode.
    bool field(const char* name, int mode, const uint8_t* p, int length) {
        char head[64];
        std::snprintf(head, sizeof head, "   %20s : ", name);
        std::string out = head;
        auto number = [&](bool isSigned) -> long {
            switch (length) {
            case 1: return isSigned ? long(int8_t(p[0])) : long(p[0]);
            case 2: return isSigned ? long(gets16(p)) : long(get16(p));
            default: return isSigned ? long(gets32(p)) : long(get32(p));
            }
        };
        bool integer = length == 1 || length == 2 || length == 4;
        char value[300];
        if (mode == DM_PRT_CHAR) {
            out += "(CHAR) '" + text(p, length) + "'";
        } else if (mode == DM_PRT_INT && integer) {
            std::snprintf(value, sizeof value, "(INT ) %ld", number(true));
            out += value;
        } else if (mode == DM_PRT_USGN && integer) {
            std::snprintf(value, sizeof value, "(USGN) %lu", (unsigned long)number(false));
            out += value;
        } else if (mode == DM_PRT_PNT && length == 8) {
            std::snprintf(value, sizeof value, "(PNT )(x=%d, y=%d)", gets32(p), gets32(p + 4));
            out += value;
        } else if (mode == DM_PRT_RECT && length == 16) {
            std::snprintf(value, sizeof value, "(RECT)[left=%d, right=%d, bottom=%d, top=%d]", gets32(p), gets32(p + 8),
                          gets32(p + 12), gets32(p + 4));
            out += value;
        } else if (mode == DM_PRT_STAB && length == 2 && strings_) {
            char atom[200] = "";
            if (ST_GetStrTab(strings_, get16(p), sizeof atom, atom)) out += std::string("(STAB) '") + atom + "'";
            else out += "(STAB) '!!!INCORRECT!!!";
        } else {
            return hexadecimal(out, p, length);
        }
        return line("%s", out.c_str());
    }

    // Lengths 1, 2 and 4 print as one number; others as lines of at most 4 bytes,
    // right-aligned under one another.
    bool hexadecimal(std::string& out, const uint8_t* p, int length) {
        char value[32];
        out += "(HEXA) ";
        if (length == 1 || length == 2 || length == 4) {
            if (length == 1) std::snprintf(value, sizeof value, "%02x", p[0]);
            else if (length == 2) std::snprintf(value, sizeof value, "%04x", get16(p));
            else std::snprintf(value, sizeof value, "%08lx", (unsigned long)get32(p));
            return line("%s%s", out.c_str(), value);
        }
        if (!line("%s", out.c_str())) return false;
        int at = 0;
        for (; length - at >= 4; at += 4)
            if (!line("             %02x%02x%02x%02x", p[at], p[at + 1], p[at + 2], p[at + 3])) return false;
        if (length - at >= 2) {
            if (!line("                 %02x%02x", p[at], p[at + 1])) return false;
            at += 2;
        }
        if (length - at >= 1 && !line("                   %02x", p[at])) return false;
        return true;
    }

    // Text of a fixed-size field: up to its first NUL, never past its size.
    static std::string text(const uint8_t* p, int size) {
        const char* c = reinterpret_cast<const char*>(p);
        return std::string(c, strnlen(c, size_t(size)));
    }

    // Formats one line (cut at 255 characters) and writes it with its "\r\n".
    bool line(const char* format, ...) {
        char buffer[kLineLimit + 1];
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        std::string out = buffer;
        out += "\r\n";
        UINT written = _lwrite(file_, out.data(), UINT(out.size()));
        if (written == UINT(HFILE_ERROR) || written != out.size()) return report(940, 941), false;
        return true;
    }

    ZoneView& z_;
    int strings_;
    HFILE file_;
};

} // namespace
} // namespace recsto

using namespace recsto;

extern "C" {

int DM_DatPrt(WORD zone, WORD stringTable, HFILE file) {
    ZoneView z;
    if (!z.open(zone, 960)) return report(960, 1);
    ZonePrinter printer(z, stringTable, file);
    bool ok = printer.header();
    for (int i = 2; ok && i <= z.count(); ++i)
        if (z.isRecord(i)) ok = printer.record(i);
    DM_Unlock(zone);
    return ok ? 0 : report(960, 1);
}

} // extern "C"
