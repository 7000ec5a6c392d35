// Resource numbers of the navigator's search and context dialogs and of the node
// information control in navres32. Numbers the dialogs' callers rely on are fixed; the
// few of our own are taken from 7700 to 7799.
#pragma once

// The node information control's context menu and its copy command.
#define IDR_NAV_NODE_INFO_MENU 185
#define ID_NAV_COPY_NODE_INFO 40273
