// The main toolbar's button states. Six commands show "disabled" by a grey copy of their
// image, 17 places further in the bitmap, instead of the disabled state, and remember it in
// the grey flag of their position: the main window's handlers ignore a grey button, which
// still receives clicks.
#include "cnavi/nav_utils.h"

#include <afxext.h>

namespace cnavi {
namespace {

const int greyImageOffset = 17;
const UINT greyImageCommands[] = {40025, 1011, 40024, 1010, 40279, 40276};
const UINT neverDisabledCommand = 40282;
const int flaggedPositions[] = {5, 6, 7, 15, 16, 17};

BOOL greyFlags[6] = {};

bool showsGreyImage(UINT command)
{
    for (UINT c : greyImageCommands)
        if (c == command) return true;
    return false;
}

void setGreyFlag(int position, BOOL grey)
{
    for (int i = 0; i < 6; ++i)
        if (flaggedPositions[i] == position) greyFlags[i] = grey;
}

} // namespace

void SetToolButtonState(CToolBar* toolbar, UINT command, BOOL checked, BOOL enabled)
{
    if (toolbar == nullptr) return;
    const int index = toolbar->CommandToIndex(command);
    if (index < 0) return;
    UINT id, style;
    int image;
    toolbar->GetButtonInfo(index, id, style, image);
    style &= ~UINT(TBBS_CHECKED | TBBS_DISABLED | TBBS_INDETERMINATE);
    if (checked) style |= TBBS_CHECKED;
    if (showsGreyImage(command)) {
        if (!enabled && image < greyImageOffset) {
            image += greyImageOffset;
            setGreyFlag(index, TRUE);
        } else if (enabled && image >= greyImageOffset) {
            // From 17 on: the grey copy of image 0 is image 17.
            image -= greyImageOffset;
            setGreyFlag(index, FALSE);
        }
    } else if (!enabled && command != neverDisabledCommand) {
        style |= TBBS_DISABLED;
    }
    toolbar->SetButtonInfo(index, id, style, image);
}

void GetToolButtonStates(BOOL& p5, BOOL& p6, BOOL& p7, BOOL& p15, BOOL& p16, BOOL& p17)
{
    p5 = greyFlags[0];
    p6 = greyFlags[1];
    p7 = greyFlags[2];
    p15 = greyFlags[3];
    p16 = greyFlags[4];
    p17 = greyFlags[5];
}

} // namespace cnavi
