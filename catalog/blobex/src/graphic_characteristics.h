// Pictures of the values of graphic characteristics: a folder "CARGRAPH" beside the
// catalogue's database holds one settings file per characteristic (C_<number>.INI) that
// names the picture file of each value (section VAL_<number>, key BITMAP).
#pragma once

#include <cstdint>
#include <string>

namespace blobex {

class CXtraStringPool;

// Characteristics of this type have pictures for their values.
constexpr uint16_t graphicCharacteristicType = 4;

// The picture folder of a database (its registered name): the database's folder followed
// by "CARGRAPH\", or the empty text when the name holds no folder or that folder holds no
// CARGRAPH folder. Checked once by each query, so that a catalogue without pictures costs
// no file look-up for each of its graphic values.
std::string pictureFolderOf(const std::string& databaseName);

// The full path of a value's picture, or the empty text when the value has none (always
// without a picture folder: nothing is looked up then).
std::string picturePath(const std::string& pictureFolder, int32_t characteristic, int32_t value);

// The picture path stored in the pool; 0 when the value has no picture.
uint32_t pooledPicturePath(CXtraStringPool& pool, const std::string& pictureFolder, int32_t characteristic,
                           int32_t value);

} // namespace blobex
