// An element's text block on a printer's page (the PDF printer, read back with an outside
// PDF-to-text reader): the part-number line, then a slave's address and its label, whole
// and apart at the printer's resolution.
#include <gtest/gtest.h>

#include "hardware_fixture.h"

#include "busplan/outside_reader.h"

#include <filesystem>
#include <memory>

namespace networktest {
namespace {

class ElementTextPrinting : public HardwareTest {};

TEST_F(ElementTextPrinting, ASlavesAddressAndLabelArePrintedWholeAndApart) {
    struct Case {
        WORD type;
        const char* address;
        const char* expected;
    } cases[] = {
        {kTypeEsclave, "1", "@1 Esclave standard"},
        {kTypeEsclave, "4A", "@4A Esclave standard"},
        {kTypeEsclave, "31B", "@31B Esclave standard"},
        {kTypeMaitre, "", "Esclave standard"},
    };
    const std::string pdf = (folder / "elements.pdf").string();
    HDC printer = ::CreateDC(nullptr, "PDF", nullptr, nullptr);
    ASSERT_NE(printer, nullptr);
    CDC dc;
    dc.Attach(printer);
    DOCINFO document{};
    document.cbSize = sizeof document;
    document.lpszDocName = "Elements";
    document.lpszOutput = pdf.c_str();
    ASSERT_GT(dc.StartDoc(&document), 0);
    dc.StartPage();
    const int line = dc.GetDeviceCaps(LOGPIXELSY);
    int top = line;
    for (const Case& c : cases) {
        CAsiDataVueMat element;
        element.m_nType = c.type;
        element.m_strLibelle = "Esclave standard";
        element.m_strAdresse = c.address;
        element.m_strTexteVue = CString("Z2-S4I \n") + (*c.address ? CString("Esclave standard @") + c.address
                                                                   : CString("Esclave standard"));
        element.Dessiner(&dc, CRect(line, top, 6 * line, top + line), FALSE);
        top += line;
    }
    dc.EndPage();
    dc.EndDoc();
    ::DeleteDC(dc.Detach());
    const std::string printed = busplan::commandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
    ASSERT_NE(printed.find("Z2-S4I"), std::string::npos) << printed;
    for (const Case& c : cases) EXPECT_NE(printed.find(c.expected), std::string::npos) << c.expected << "\n" << printed;
}

}  // namespace
}  // namespace networktest
