// The class library's common-control wrappers: image lists, tree and list views,
// headers, tooltips, progress bars, up-down controls, sliders, tab controls and
// animations. Each wrapper's members send the control's own messages; notifications
// reach the parent's message map through ON_NOTIFY and the control's own through
// ON_NOTIFY_REFLECT.
#pragma once

#include "afxwin.h"
#include "mfc/image_list.h"
#include "mfc/tree_ctrl.h"
#include "mfc/list_ctrl.h"
#include "mfc/common_ctrls.h"
