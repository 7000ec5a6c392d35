// Any bytes as an exchange file, imported into a fresh catalogue through dialogs that
// answer yes to every question. The first byte chooses the layout (delimited, fixed-width,
// fixed records) and, with the second, every field's position and length. With bit 6 of
// the first byte, the rest is a format file and an exchange file (split at the first
// "\n==\n") given by name to the import export.
#include "scratch_catalogue.h"
#include "win32/msgbox.h"
#include "xtra/xtra_app.h"

namespace {

class YesDialogs : public CXtraDialogs {
public:
    int ChooseImportFile(HWND, CObArray&, const CMapStringToString*, const CString&, const CString&,
                         xtra::CXtraFileChoice&) override
    {
        return IDCANCEL;
    }
    int ChooseExportFile(HWND, CObArray&, const CMapStringToString*, const CString&, const CString&,
                         xtra::CXtraFileChoice&) override
    {
        return IDCANCEL;
    }
    int AskImportDefaults(HWND, CString[5]) override { return IDOK; }
    int VerifyImport(HWND, const CObArray&, WORD, int) override { return IDOK; }
    void BeginProgress(HWND, const CString&) override {}
    void SetProgressPercent(int percent) override
    {
        if (percent < 0 || percent > 100) __builtin_trap();
    }
    void SetProgressLine(long) override {}
    void SetProgressPart(const CString&) override {}
    void EndProgress() override {}
};

int counter = 0;

// The format file and the exchange file, both named, through the export: 0 or -802, or
// -803 for a format file that cannot be read.
void importThroughExport(const std::string& folder, const uint8_t* data, size_t size)
{
    constexpr LONG key = 4444;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find("\n==\n");
    const std::string format = split == std::string::npos ? bytes : bytes.substr(0, split);
    const std::string exchange = split == std::string::npos ? std::string() : bytes.substr(split + 4);
    xtrascratch::writeFile(folder + "/in.fma", reinterpret_cast<const uint8_t*>(format.data()), format.size());
    xtrascratch::writeFile(folder + "/in.txt", reinterpret_cast<const uint8_t*>(exchange.data()), exchange.size());
    static HWND window = CreateWindowEx(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    static MessageBoxHook answered = win32SetMessageBoxHook([](HWND, LPCSTR, LPCSTR, UINT) { return IDOK; });
    (void)answered;
    if (!xtrascratch::openThroughExport(key, folder)) __builtin_trap();
    YesDialogs dialogs;
    xtraApp()->FindCatalogue(key)->SetDialogs(&dialogs);
    const short status = XTRA_ImportRef(key, window, (folder + "/in.txt").c_str(), (folder + "/in.fma").c_str());
    if (status != 0 && status != -802 && status != -803) __builtin_trap();
    xtraApp()->FindCatalogue(key)->SetDialogs(nullptr);
    if (XTRA_CloseActivCat(key) != 0) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const std::string folder = xtrascratch::scratchFolder() + "/run" + std::to_string(counter++);
    if (!xtrascratch::createCatalogue(folder)) __builtin_trap();
    if (data[0] & 0x40) {
        importThroughExport(folder, data + 1, size - 1);
    } else {
        CAddCatalogue catalogue;
        YesDialogs dialogs;
        catalogue.SetDialogs(&dialogs);
        if (!xtrascratch::open(catalogue, folder)) __builtin_trap();
        catalogue.BuildStandardFormat();
        const WORD layout = WORD(data[0] % 3);
        catalogue.SetLayoutKind(layout);
        catalogue.SetRecordLength(WORD(data[1] % 64));
        if (layout != 0) {
            // Fixed fields of the second byte's width one after the other.
            const WORD width = WORD(data[1] % 12 + 1);
            for (int i = 1; i < catalogue.GetFormatFields().GetSize(); ++i) {
                catalogue.GetFormatField(i)->m_nPosition = WORD(1 + (i - 1) * width);
                catalogue.GetFormatField(i)->m_nFileLength = width;
            }
        }
        if (data[0] & 0x80) {
            catalogue.GetFormatField(0)->m_nPosition = 1;
            catalogue.GetFormatField(0)->m_strFilter = "A";
        }
        const std::string path = folder + "/in.qma";
        xtrascratch::writeFile(path, data + 2, size - 2);
        catalogue.ImportFile(NULL, path.c_str(), FALSE);
        catalogue.BuildStandardFormat();
        catalogue.ExportFile(NULL, (folder + "/out.qma").c_str());
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
