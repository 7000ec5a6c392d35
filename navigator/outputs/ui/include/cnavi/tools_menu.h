// The user tools hung into a popup of the navigator window's menu, from the [OUTILS]
// section of the settings, and the extra programs the window's own menu entries name. A
// tool starts as an argument vector: its command, then its argument text split by the
// command-line rules, each macro replaced inside its own argument: $L the current results
// as a text list file, $B as a navigator result file, $R the current result's reference,
// $Q its quantity. The list files are made in the temporary folder of the settings under
// numbers no other object holds, and this object deletes the ones it made.
#pragma once

#include "cnavi/output_windows.h"

#include <afxwin.h>
#include <afxcoll.h>

#include <vector>

class CConfigur;
class CResult;

namespace cnavi {

class CToolsMenu : public ToolsMenu {
public:
    static constexpr int kMaxTools = 50;
    static constexpr int kExtraOffset = 50;
    static constexpr int kLastOffset = 100;

    CToolsMenu(UINT firstId, CConfigur* settings, CMenu* menu, int position, CWnd* window);
    ~CToolsMenu() override;

    void BuildMenu();
    UINT AddExtraTool(LPCSTR command, LPCSTR arguments) override;
    BOOL RunTool(UINT id) override;
    void EditTools() override;
    int GetMenuPosition() const override { return m_nPosition; }
    void SetMenuPosition(int position) override { m_nPosition = short(position); }
    void SetResultGrid(ResultGrid* grid) override { m_pResultGrid = grid; }

    const CStringArray& GetNames() const { return m_arrNames; }
    const CString& GetListFolder() const { return m_strListFolder; }

private:
    CString SettingsFile() const;
    // Replaces the macro's first occurrence (any case) in the first argument holding it;
    // false when no argument holds it.
    static bool FindMacro(std::vector<CString>& arguments, LPCSTR macro, size_t& argument, int& at);
    // Makes the two list files of the first number whose names are both free; the path of
    // the one with `extension`, or empty when none could be made.
    CString ReserveListFiles(LPCSTR extension);
    // The result on the grid's current row; null when there is none.
    CResult* CurrentResult() const;

    CStringArray m_arrNames;
    CStringArray m_arrCommands;
    CStringArray m_arrArguments;
    CString m_strListFolder;
    CStringArray m_arrExtraCommands;
    CStringArray m_arrExtraArguments;
    UINT m_nFirstId;
    WORD m_nNextNumber = 0;
    CStringArray m_arrMadeFiles;  // the list files this object made, deleted by the destructor
    CMenu* m_pMenu;
    short m_nPosition;
    CWnd* m_pWindow;
    CConfigur* m_pSettings;
    int m_nAppended = 0;
    ResultGrid* m_pResultGrid = nullptr;
};

} // namespace cnavi
