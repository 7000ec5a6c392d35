// Reading CATX.INI and the resource file's captions through the private-profile reader.
#include "catx_settings.h"

#include "catx_module.h"

#include <windows.h>

namespace catx {

namespace {

// The key of the task section by string id, cut to `size` characters; empty when absent.
CString readValue(LPCSTR section, UINT keyId, int size, LPCSTR file)
{
    const CString error = loadString(IDS_CATX_ERROR);
    CString value;
    char* buffer = value.GetBuffer(size + 1);
    GetPrivateProfileString(section, loadString(keyId), error, buffer, DWORD(size + 1), file);
    value.ReleaseBuffer();
    return value == error ? CString() : value;
}

// A path key of the task section: any path the system takes (up to MAX_PATH - 1
// characters). A longer one is refused whole, with a line on the debugger's channel: cut,
// it would name another folder, or none, and the task would fail without a word.
bool readPathValue(LPCSTR section, UINT keyId, LPCSTR file, CString& value)
{
    constexpr int room = MAX_PATH; // one character more than a path may hold
    value = readValue(section, keyId, room, file);
    if (value.GetLength() < room) return true;
    CString line;
    line.Format("CATX: [%s] %s in %s is longer than %d characters; the task is not opened\n", section,
                LPCSTR(loadString(keyId)), file, MAX_PATH - 1);
    OutputDebugString(line);
    value.Empty();
    return false;
}

// Whether a file can be made in the folder: a fresh temporary name, made and removed.
bool folderWritable(LPCSTR folder)
{
    char probe[MAX_PATH + 16] = {};
    if (GetTempFileName(folder, "CTX", 0, probe) == 0) return false;
    DeleteFile(probe);
    return true;
}

} // namespace

bool pathExists(LPCSTR path) { return path != nullptr && *path != '\0' && GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES; }

CString findResourceFile(const CString& root, const CString& name)
{
    if (name.IsEmpty()) return CString();
    const CString joined = root + "\\" + name;
    if (!root.IsEmpty() && pathExists(joined)) return joined;
    return pathExists(name) ? name : CString();
}

short readTaskSettings(LPCSTR taskName, TaskSettings& settings)
{
    const CString file = loadString(IDS_CATX_INI);
    if (!readPathValue(taskName, IDS_CATX_KEY_PATH, file, settings.path) || !pathExists(settings.path)) return -4;
    CString resource;
    if (!readPathValue(taskName, IDS_CATX_KEY_RESSOURCE, file, resource)) return -4;
    settings.resourceFile = findResourceFile(settings.path, resource);
    if (settings.resourceFile.IsEmpty()) return -4;
    if (!readPathValue(taskName, IDS_CATX_KEY_ARBRE, file, settings.treeDir)) return -4;
    if (!settings.treeDir.IsEmpty() && (!pathExists(settings.treeDir) || !folderWritable(settings.treeDir)))
        return -4;
    // A help file is no reason to refuse the catalogues: one too long is left out.
    readPathValue(taskName, IDS_CATX_KEY_HELP, file, settings.helpFile);
    settings.admin = readValue(taskName, IDS_CATX_KEY_DROIT, 48, file) == loadString(IDS_CATX_ADMIN);
    return 0;
}

CString readTaskFileRoot()
{
    const CString root = readValue(loadString(IDS_CATX_SECTION_COMMON), IDS_CATX_KEY_TAF, 127, loadString(IDS_CATX_INI));
    if (!root.IsEmpty()) return root;
    char windows[MAX_PATH] = {};
    GetWindowsDirectory(windows, sizeof windows);
    return CString(windows) + "\\";
}

CString readTitle(LPCSTR resourceFile, UINT keyId, UINT fallbackId)
{
    CString title;
    char* buffer = title.GetBuffer(101);
    GetPrivateProfileString(loadString(IDS_CATX_SECTION_CATX), loadString(keyId), "", buffer, 101,
                            resourceFile != nullptr ? resourceFile : "");
    title.ReleaseBuffer();
    return title.IsEmpty() ? loadString(fallbackId) : title;
}

} // namespace catx
