// Key values as the key index stores them: an encoding whose plain byte order is the
// order of the keys. Characters compare as unsigned bytes up to their terminator, so a
// shorter text sorts before its extensions; integers compare by value; raw bytes byte by
// byte; a compound key field by field in declaration order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary.h"

namespace rdm {

// Appends to out the encoding of the field whose stored bytes start at fieldBytes
// (field.size bytes).
void encodeKey(const RecordType& record, const Field& field, const uint8_t* fieldBytes, std::string& out);

// Whether value is an encoding that encodeKey can give for the field: every text ends
// with its terminator within the text's width, every other part has its exact width, and
// nothing follows. A stored entry that is not is damage.
bool isEncodedKey(const RecordType& record, const Field& field, std::string_view value);

} // namespace rdm
