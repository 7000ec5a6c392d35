// Folder values of db.ini files and the checks that a database's files are all present.
// Folders accept both separators; a value that starts with a separator names itself, as
// one with a drive does, because the host's absolute paths have no drive.
#include <windows.h>

#include <cstdio>

#include "profile_access.h"
#include "session.h"

namespace blobex {
namespace {

bool namesItself(const std::string& value)
{
    return (value.size() >= 2 && value[1] == ':') || (!value.empty() && (value[0] == '\\' || value[0] == '/'));
}

bool fileExists(const std::string& path) { return GetFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

} // namespace

std::string CBlbxSession::ResolveFolderPath(const std::string& folder, const std::string& value)
{
    if (value.empty()) return folder;
    if (namesItself(value)) return value;
    std::string base = folder;
    if (endsWithSeparator(base)) base.pop_back();
    if (value.compare(0, 2, "..") == 0) {
        // A folder without any separator has no parent to climb to: the value is taken
        // below the root of the folder's drive, as an empty parent gives.
        const size_t cut = lastSeparator(base);
        return (cut == std::string::npos ? std::string() : base.substr(0, cut)) + value.substr(2);
    }
    return base + '\\' + value;
}

bool CBlbxSession::IsSameFolder(const std::string& folder, const std::string& value, const std::string& target)
{
    const std::string base = withSeparator(lowerCase(folder));
    const std::string lowerValue = lowerCase(value);
    std::string named;
    if ((lowerValue.size() >= 3 && lowerValue[1] == ':' && (lowerValue[2] == '\\' || lowerValue[2] == '/')) ||
        (!lowerValue.empty() && (lowerValue[0] == '\\' || lowerValue[0] == '/'))) {
        named = lowerValue;
    } else if (lowerValue.size() >= 3 && lowerValue.compare(0, 2, "..") == 0 &&
               (lowerValue[2] == '\\' || lowerValue[2] == '/')) {
        const std::string trimmed = base.substr(0, base.size() - 1);
        const size_t cut = lastSeparator(trimmed);
        named = (cut == std::string::npos ? std::string() : trimmed.substr(0, cut + 1)) + lowerValue.substr(3);
    } else {
        named = base + lowerValue;
    }
    named = withSeparator(named);
    // Both separators name the same folder here.
    std::string wanted = withSeparator(lowerCase(target));
    for (std::string* s : {&named, &wanted})
        for (char& c : *s)
            if (c == '/') c = '\\';
    return named == wanted;
}

bool CBlbxSession::CheckDbTypeFiles(const std::string& folder, const std::string& typeName,
                                    std::vector<std::string>& messages, bool addon) const
{
    char line[600];
    const unsigned count = readProfileCount(registryFile_, typeName, "FILENB");
    if (count == 0) {
        std::snprintf(line, sizeof line, "Error -204\tDatabase type %s unknown\n", typeName.c_str());
        messages.push_back(line);
        return false;
    }
    const std::string base = withSeparator(folder);
    for (unsigned i = 1; i <= count; ++i) {
        const std::string path = base + readProfileText(registryFile_, typeName, "FILE_" + std::to_string(i), 15);
        if (path.size() > 254) {
            std::snprintf(line, sizeof line, "Error %d\tDatabase file path %s is to long\n", addon ? -213 : -203,
                          path.c_str());
            messages.push_back(line);
            return false;
        }
        if (!fileExists(path)) {
            std::snprintf(line, sizeof line, "Error %d\tDatabase file %s not found\n", addon ? -210 : -200,
                          path.c_str());
            messages.push_back(line);
            return false;
        }
    }
    return true;
}

void CBlbxSession::CheckDatabaseFiles(const std::string& databaseName)
{
    if (databaseName.empty()) return;
    const size_t cut = lastSeparator(databaseName);
    const std::string folder = cut == std::string::npos ? std::string() : databaseName.substr(0, cut + 1);
    const std::string type = databaseName.substr(cut == std::string::npos ? 0 : cut + 1);
    const unsigned count = readProfileCount(registryFile_, type, "FILENB");
    if (count == 0) {
        AppendErrorLine(-200, type);
        status_ = 5;
        return;
    }
    for (unsigned i = 1; i <= count; ++i) {
        const std::string path = folder + readProfileText(registryFile_, type, "FILE_" + std::to_string(i), 15);
        if (!fileExists(path)) {
            AppendErrorLine(-201, path);
            status_ = 5;
        }
    }
}

} // namespace blobex
