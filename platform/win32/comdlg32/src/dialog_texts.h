// The common dialogs' own texts (labels, buttons, captions, prompts) in English and in
// French; each is shown in the user's language (GetUserDefaultLangID).
#pragma once

namespace comdlg {

enum class Text {
    LookIn,
    SaveIn,
    FileName,
    FilesOfType,
    SaveAsType,
    OpenReadOnly,
    OpenButton,
    SaveButton,
    Cancel,
    Help,
    UpFolder,
    NewFolderName,
    NameColumn,
    SizeColumn,
    OpenTitle,
    SaveTitle,
    NameNotValid,
    FolderMissing,
    FileNotFound,
    CreateFile,
    ReplaceFile,
    ReadOnlyFile,
    OneFolder,
    PrinterName,
    Properties,
    Status,
    Ready,
    Type,
    PdfFile,
    Where,
    PrintToFile,
    All,
    Pages,
    Selection,
    From,
    To,
    NumberOfCopies,
    Collate,
    Printer,
    PrintRange,
    Copies,
    PaperSize,
    Portrait,
    Landscape,
    Paper,
    Orientation,
    NumberFrom,
    NumberTo,
    NumberEnd,
    PrintTitle,
    PrintSetupTitle,
    PrintToFileTitle,
    PdfFilter,
};

// The text in the user's language, Windows-1252; a filter text holds its NULs.
const char* text(Text id);

} // namespace comdlg
