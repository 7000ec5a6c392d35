// Any bytes as an exchange file, imported into a fresh catalogue through dialogs that
// answer yes to every question. The first byte chooses the layout (delimited, fixed-width,
// fixed records) and, with the second, every field's position and length.
#include "scratch_catalogue.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const std::string folder = xtrascratch::scratchFolder() + "/run" + std::to_string(counter++);
    if (!xtrascratch::createCatalogue(folder)) __builtin_trap();
    {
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
