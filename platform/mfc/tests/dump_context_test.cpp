// The diagnostic dump context: texts and numbers written to its file.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "afx.h"

namespace {

std::string contents(CMemFile& file)
{
    std::string text(file.GetLength(), '\0');
    file.SeekToBegin();
    file.Read(text.data(), UINT(text.size()));
    return text;
}

} // namespace

TEST(DumpContext, WritesTextsAndDecimalNumbersToItsFile)
{
    CMemFile file;
    CDumpContext dc(&file);
    dc << "commande: " << WORD(65535) << " " << BYTE(200) << " " << UINT(4294967295u) << " " << int(INT_MIN)
       << " " << LONG(-7) << "\n";
    dc << static_cast<LPCSTR>(nullptr);
    dc.Flush();
    EXPECT_EQ(contents(file), "commande: 65535 200 4294967295 -2147483648 -7\n");
}

TEST(DumpContext, WithoutAFileDropsEveryWrite)
{
    CDumpContext dc;
    dc << "text" << 12;
    dc.Flush();
    EXPECT_EQ(dc.GetDepth(), 0);
}
