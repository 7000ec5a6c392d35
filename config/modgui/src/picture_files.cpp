// Picture files of graphic values (see picture_files.h).
#include "picture_files.h"

#include "blobex/blobex.h"
#include "catx/res_bloc_cat.h"
#include "modcor/modcor.h"

namespace modgui {

std::string databaseFolder(DWORD session, const std::string& catCode)
{
    CResBlocCat list;
    if (BLBX_GetCat(session, BLBX_ALLOCATE, list.GetResultSizePtr(), list.GetResultPtr()) != 0) return {};
    CStringArray chapters, names;
    list.GetChapList(catCode.c_str(), chapters, names);
    CString name, path;
    BOOL visible = FALSE, flag = FALSE, addOn = FALSE;
    WORD d3 = 0, d2 = 0, d1 = 0;
    const BOOL found = chapters.GetSize() > 0
                           ? list.GetChapInfo(catCode.c_str(), chapters[0], name, path, visible, d3, d2, d1, flag)
                           : list.GetCatInfo(catCode.c_str(), name, path, visible, d3, d2, d1, addOn, flag);
    return found ? std::string(LPCSTR(path)) : std::string();
}

std::string pictureFile(DWORD session, const std::string& name)
{
    const bool absolute = !name.empty() && (name[0] == '\\' || name[0] == '/' || (name.size() > 1 && name[1] == ':'));
    if (name.empty() || absolute) return name;
    ModelDescrInfo info{};
    if ((MODCOR_GetInfoModele(session, &info) & 0xFFFF) != 0 || !info.catCode) return name;
    std::string folder = databaseFolder(session, info.catCode);
    if (folder.empty()) return name;
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder + name;
}

} // namespace modgui
