// What the result grids' fuzz targets share: a frame, a settings file, message boxes that
// answer at once, and a catalogue whose answers the input decides.
#pragma once

#include <afxwin.h>

#include <win32/msgbox.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "cnavi/configur.h"
#include "cnavi/result_catalogue.h"
#include "fuzz_file.h"

namespace resultfuzz {

inline CFrameWnd& frame()
{
    static CFrameWnd* made = [] {
        static CWinApp app("fuzz");
        auto* f = new CFrameWnd;
        f->Create(nullptr, "fuzz", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 300));
        app.m_pMainWnd = f;
        win32SetMessageBoxHook([](HWND, LPCSTR, LPCSTR, UINT type) { return (type & 0xF) == MB_YESNOCANCEL ? IDNO : IDOK; });
        return f;
    }();
    return *made;
}

// The settings file: brands AS and XX and the given lines in section PARAM and after it.
inline void writeSettings(CConfigur& settings, const std::string& param, const std::string& sections = "")
{
    const std::string text = "[PARAM]\r\nTASK=NOTASK\r\n" + param + "\r\n[BRANDS]\r\nCODES=AS,XX\r\nDEBEANAS=2071830\r\n" +
                             sections;
    settings.SetIniFile(fuzzFile("CNAVI.INI", reinterpret_cast<const uint8_t*>(text.data()), text.size()).c_str());
}

// A catalogue answering from a block of bytes: each question takes the next bytes as its
// count and records, whatever the capacity it was given would allow.
struct ByteCatalogue {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t at = 0;

    static ByteCatalogue& current()
    {
        static ByteCatalogue catalogue;
        return catalogue;
    }
    void take(void* out, size_t bytes)
    {
        std::memset(out, 0, bytes);
        const size_t n = std::min(bytes, size - std::min(at, size));
        if (n > 0) std::memcpy(out, data + at, n);
        at += n;
    }
    WORD count()
    {
        WORD n = 0;
        take(&n, sizeof n);
        return n;
    }
    static short findRefRes(LPCSTR, LPCSTR, LPCSTR, LPCSTR, WORD capacity, WORD* count, CatxRefSearchRecord* records)
    {
        *count = current().count();
        for (WORD i = 0; i < std::min(*count, capacity); ++i) current().take(&records[i], sizeof records[i]);
        return 0;
    }
    static short searchRefData(LPCSTR, LPCSTR, WORD, WORD, WORD, const void*, WORD, WORD capacity,
                               CatxSearchResultRecord* records, WORD* count)
    {
        *count = current().count();
        for (WORD i = 0; i < std::min(*count, capacity); ++i) current().take(&records[i], sizeof records[i]);
        return 0;
    }
    // The callers' buffers: 64 bytes for an EAN code, a 32-bit price and 256 bytes of text.
    static short getRefOneData(LPCSTR, LPCSTR, const char*, const char*, SHORT, void* value)
    {
        current().take(value, 63);
        return 0;
    }
    static short getRefTwoData(LPCSTR, LPCSTR, const char*, const char*, SHORT, SHORT, void* price, void* text)
    {
        current().take(price, 4);
        current().take(text, 255);
        return 0;
    }
    static short modRefRes(LPCSTR, LPCSTR, WORD count, CatxRefCheckRecord* records)
    {
        for (WORD i = 0; i < count; ++i) current().take(&records[i], sizeof records[i]);
        return 0;
    }
    static short inqConnect(WORD capacity, WORD* count, CatxConnectRecord* records)
    {
        *count = current().count();
        for (WORD i = 0; i < std::min(*count, capacity); ++i) current().take(&records[i], sizeof records[i]);
        return 0;
    }

    // Puts this catalogue in place of the brand catalogues, answering from the bytes.
    static void install(const uint8_t* bytes, size_t length)
    {
        current() = ByteCatalogue{bytes, length, 0};
        cnavi::ResultCatalogueCalls& calls = cnavi::CatalogueCalls();
        calls.findRefRes = findRefRes;
        calls.searchRefData = searchRefData;
        calls.getRefOneData = getRefOneData;
        calls.getRefTwoData = getRefTwoData;
        calls.modRefRes = modRefRes;
        calls.inqConnect = inqConnect;
    }
};

// A catalogue that knows every part number it is asked about (as the brand's).
inline short knowsEverything(LPCSTR, LPCSTR text, LPCSTR, LPCSTR, WORD capacity, WORD* count, CatxRefSearchRecord* records)
{
    *count = capacity > 0 ? 1 : 0;
    if (capacity > 0) {
        std::memset(&records[0], 0, sizeof records[0]);
        cnavi::PutField(records[0].reference, sizeof records[0].reference, text);
    }
    return 0;
}

} // namespace resultfuzz
