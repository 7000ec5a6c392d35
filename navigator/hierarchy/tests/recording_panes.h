// A view that stands for the hierarchy view or the main view around a tree or a grid: it
// answers the questions of the navigator's trees and grids with what the test set and
// records what they hand on.
#pragma once

#include "cnavi/hierarchy_panes.h"

#include <string>
#include <vector>

class RecordingPanes : public CWnd, public cnavi::IHierarchyPanes {
public:
    DWORD GetNavigationMode() override
    {
        ++modeQuestions;
        return navigationMode;
    }
    int GetCurrentBaseIndex() override { return currentBase; }
    CWnd* GetResultView() override { return resultView; }
    int GetResultRow() override { return resultRow; }
    CListFavoris* GetFavourites() override { return favourites; }
    void AddFavourite(const CString& accessKey) override { addedFavourites.emplace_back(static_cast<LPCSTR>(accessKey)); }

    // The answers.
    DWORD navigationMode = 1;
    int currentBase = -1;
    CWnd* resultView = nullptr;
    int resultRow = -1;
    CListFavoris* favourites = nullptr;

    // What was asked and handed on.
    int modeQuestions = 0;
    std::vector<std::string> addedFavourites;
};
