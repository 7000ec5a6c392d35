// The control ids of the common dialogs' standard controls, for programs and tests that
// reach into a dialog (a hook, a template of their own). Kept apart from <commdlg.h>, as
// Windows keeps them, so that the short names reach only the files that ask for them.
#pragma once

#define psh1 0x0400
#define psh2 0x0401
#define pshHelp 0x040E
#define chx1 0x0410
#define chx2 0x0411
#define rad1 0x0420
#define rad2 0x0421
#define rad3 0x0422
#define grp1 0x0430
#define grp2 0x0431
#define grp3 0x0432
#define grp4 0x0433
#define ico1 0x043C
#define ico3 0x043E
#define stc1 0x0440
#define stc2 0x0441
#define stc3 0x0442
#define stc4 0x0443
#define stc5 0x0444
#define stc6 0x0445
#define stc7 0x0446
#define stc32 0x045F
#define lst1 0x0460
#define cmb1 0x0470
#define cmb2 0x0471
#define cmb3 0x0472
#define cmb4 0x0473
#define edt1 0x0480
#define edt2 0x0481
#define edt3 0x0482
// The file dialog's toolbar (a "ToolbarWindow32" child).
#define ctl1 0x04A0

