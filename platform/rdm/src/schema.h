// The schema language in which the dictionaries of our database kinds are written.
//
//   # comment                          (to the end of the line)
//   database NAME
//   record 10000 NAME [size BYTES]     (record types numbered 10000, 10001, ... in order)
//     field 0 NAME KIND [key [optional] unique|duplicates]   (an optional key holds
//                                      only the entries stored with dt_keystore)
//     group 1 NAME [key ...]           (a compound field over the fields up to its 'end')
//       field 2 NAME KIND
//     end
//   end
//   set 20000 NAME owner RECORD member RECORD
//
// KIND is char[N], bytes[N], u8, i8, u16, i16, u32, i32, or an integer array such as
// u16[16]. Field numbers are record index x 1000 + field index; fields are packed in
// declaration order, so a field's offset is the sum of the sizes before it.
#pragma once

#include <string>

#include "dictionary.h"

namespace rdm {

bool parseSchema(const std::string& text, Dictionary& out, std::string& error);

} // namespace rdm
