// Order-preserving encoding of key fields (see key_encoding.h).
#include "key_encoding.h"

namespace rdm {
namespace {

void encodeLeaf(const Field& field, const uint8_t* bytes, std::string& out) {
    switch (field.kind) {
    case FieldKind::Char: {
        uint32_t length = 0;
        while (length < field.size && bytes[length] != 0) ++length;
        out.append(reinterpret_cast<const char*>(bytes), length);
        out.push_back('\0');  // ends the text: a prefix sorts first, and fields never run together
        break;
    }
    case FieldKind::Bytes:
        out.append(reinterpret_cast<const char*>(bytes), field.size);
        break;
    case FieldKind::Unsigned:
    case FieldKind::Signed:
        for (uint32_t e = 0; e < field.count; ++e) {
            const uint8_t* element = bytes + e * field.width;
            // Stored little-endian; written big-endian so that bytes sort as numbers, with
            // the sign bit flipped so that negative values come first.
            for (uint32_t b = field.width; b-- > 0;) {
                uint8_t byte = element[b];
                if (field.kind == FieldKind::Signed && b == field.width - 1) byte ^= 0x80;
                out.push_back(char(byte));
            }
        }
        break;
    case FieldKind::Group:
        break;
    }
}

// Takes one leaf's encoding off the front of value; false when value does not start with one.
bool takeLeaf(const Field& field, std::string_view& value) {
    size_t length = 0;
    if (field.kind == FieldKind::Char) {
        const size_t end = value.substr(0, field.size + 1).find('\0');
        if (end == std::string_view::npos || end > field.size) return false;
        length = end + 1;
    } else if (field.kind != FieldKind::Group) {
        length = field.size;
        if (value.size() < length) return false;
    }
    value.remove_prefix(length);
    return true;
}

} // namespace

bool isEncodedKey(const RecordType& record, const Field& field, std::string_view value) {
    if (field.kind != FieldKind::Group) return takeLeaf(field, value) && value.empty();
    for (size_t i = size_t(field.number % 1000) + 1; i < size_t(field.groupEnd); ++i)
        if (!takeLeaf(record.fields[i], value)) return false;
    return value.empty();
}

void encodeKey(const RecordType& record, const Field& field, const uint8_t* fieldBytes, std::string& out) {
    if (field.kind != FieldKind::Group) {
        encodeLeaf(field, fieldBytes, out);
        return;
    }
    const size_t first = size_t(field.number % 1000) + 1;
    for (size_t i = first; i < size_t(field.groupEnd); ++i) {
        const Field& member = record.fields[i];
        if (member.kind != FieldKind::Group) encodeLeaf(member, fieldBytes + (member.offset - field.offset), out);
    }
}

} // namespace rdm
