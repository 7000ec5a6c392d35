// The OK button of the library's dialog templates: the dialogs whose texts are given keep
// their "Ok"; the others say "OK", as Windows writes it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

INT_PTR CALLBACK plainDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The text of a template's control 1, from the dialog the template makes without the
// library's class (a key of a caption file could change it there).
std::string okButtonText(int templateId)
{
    HMODULE module = GetModuleHandle("xtra");
    HWND dialog = CreateDialogParam(module, MAKEINTRESOURCE(templateId), NULL, plainDialogProc, 0);
    if (dialog == NULL) return "(no dialog)";
    char text[32] = {};
    GetDlgItemText(dialog, IDOK, text, sizeof text);
    DestroyWindow(dialog);
    return text;
}

TEST(DialogButtons, TemplatesSayOKUnlessTheirTextIsGiven)
{
    const struct {
        int dialog;
        const char* ok;
    } cases[] = {
        {131, "Ok"}, {133, "Ok"}, {134, "Ok"}, {138, "Ok"}, {144, "Ok"}, {145, "Ok"}, {146, "Ok"}, {148, "Ok"},
        {114, "OK"}, {135, "OK"}, {147, "OK"},
    };
    for (const auto& c : cases) EXPECT_EQ(okButtonText(c.dialog), c.ok) << "dialog " << c.dialog;
}

} // namespace
