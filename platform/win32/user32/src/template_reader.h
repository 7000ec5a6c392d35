// Readers of the binary resource templates of Windows: dialog templates (DLGTEMPLATE
// and DLGTEMPLATEEX), menu templates (MENU and MENUEX) and accelerator tables. Strings
// are UTF-16 in the templates and Windows-1252 here. Every read is checked against the
// size given; a template with a bad count, size or string is refused as a whole.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace user32 {

// A name in a template: a string, or an ordinal (0xFFFF followed by a number).
struct TemplateName {
    std::string text;
    WORD ordinal = 0;
    bool isOrdinal = false;
    bool empty() const { return !isOrdinal && text.empty(); }
};

struct DialogItemTemplate {
    DWORD style = 0, exStyle = 0, helpId = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    TemplateName className, title;
    std::vector<BYTE> creationData; // with its leading size word, as WM_CREATE passes it
};

struct DialogTemplate {
    bool extended = false;
    DWORD style = 0, exStyle = 0, helpId = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    TemplateName menu, className;
    std::string title;
    bool hasFont = false;
    WORD pointSize = 0, weight = FW_NORMAL;
    BYTE italic = 0, charset = 0;
    std::string face;
    std::vector<DialogItemTemplate> items;
};

struct MenuTemplateItem {
    UINT type = 0, state = 0, id = 0;
    bool popup = false;
    std::string text;
    std::vector<MenuTemplateItem> children;
};

std::optional<DialogTemplate> readDialogTemplate(const BYTE* data, size_t size);
std::optional<std::vector<MenuTemplateItem>> readMenuTemplate(const BYTE* data, size_t size);
std::optional<std::vector<ACCEL>> readAcceleratorTable(const BYTE* data, size_t size);

// Templates handed over by address alone (the ...Indirect calls) carry no size: they are
// read within this bound, and a well-formed template ends long before it.
constexpr size_t kUnsizedTemplateLimit = 1 << 20;

} // namespace user32
