// Looking up the picture of a graphic characteristic's value.
#include "graphic_characteristics.h"

#include <windows.h>

#include "profile_access.h"
#include "registry_tables.h"
#include "string_pool.h"

namespace blobex {

std::string pictureFolderOf(const std::string& databaseName)
{
    const size_t separator = lastSeparator(databaseName);
    if (separator == std::string::npos) return std::string();
    const std::string folder = databaseName.substr(0, separator + 1) + "CARGRAPH";
    const DWORD attributes = GetFileAttributes(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::string();
    return folder + "\\";
}

std::string picturePath(const std::string& pictureFolder, int32_t characteristic, int32_t value)
{
    if (pictureFolder.empty()) return std::string();
    const std::string file = pictureFolder + "C_" + std::to_string(characteristic) + ".INI";
    const std::string picture = readProfileText(file, "VAL_" + std::to_string(value), "BITMAP", 254);
    return picture.empty() ? std::string() : pictureFolder + picture;
}

uint32_t pooledPicturePath(CXtraStringPool& pool, const std::string& pictureFolder, int32_t characteristic,
                           int32_t value)
{
    return pool.Add(picturePath(pictureFolder, characteristic, value));
}

} // namespace blobex
