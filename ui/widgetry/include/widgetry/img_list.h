// The image list that the hierarchy lists of one client share (kept in the client's
// library state). Its images and drawing come with the hierarchy lists.
#pragma once

#include "afxwin.h"

class CImgList : public CObject {
public:
    CImgList() = default;
    ~CImgList() override = default;
};
