// Texts read from archives: a length beyond what the file holds is refused before the text
// is read or its room reserved, and long texts read whole, from a file that tells its
// length and from one that cannot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "afx.h"

namespace {

using Bytes = std::vector<BYTE>;

// A memory file that notes the largest read asked of it, and may refuse to tell its length.
class WatchedFile : public CMemFile {
public:
    WatchedFile(Bytes& bytes, bool tellsLength) : CMemFile(bytes.data(), UINT(bytes.size())), tellsLength_(tellsLength) {}
    UINT Read(void* lpBuf, UINT nCount) override {
        largestRead = std::max(largestRead, nCount);
        return CMemFile::Read(lpBuf, nCount);
    }
    DWORD GetLength() const override {
        if (!tellsLength_) AfxThrowFileException(CFileException::invalidFile);
        return CMemFile::GetLength();
    }
    UINT largestRead = 0;

private:
    bool tellsLength_;
};

// The bytes of a text as archives store it, with room for the length to be a lie.
Bytes storedText(DWORD statedLength, const std::string& characters) {
    Bytes b = {0xFF, 0xFF, 0xFF};
    for (int i = 0; i < 4; ++i) b.push_back(BYTE(statedLength >> (8 * i)));
    b.insert(b.end(), characters.begin(), characters.end());
    return b;
}

// Reads one text; the archive exception's cause, or -1.
int readText(WatchedFile& file, CString& text) {
    try {
        CArchive ar(&file, CArchive::load);
        ar >> text;
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

TEST(ArchiveTexts, ALengthBeyondTheFileIsRefusedBeforeTheTextIsRead) {
    // 100 MB stated, 20 bytes there: the file is never asked for more than the archive's
    // buffer, so neither the text's room nor a piece of it was taken.
    for (DWORD stated : {DWORD(70000), DWORD(100) << 20, DWORD(0x7FFFFFF0)}) {
        Bytes bytes = storedText(stated, std::string(20, 'x'));
        WatchedFile file(bytes, true);
        CString text;
        EXPECT_EQ(readText(file, text), CArchiveException::endOfFile) << stated;
        EXPECT_LE(file.largestRead, 4096u) << stated;
        EXPECT_TRUE(text.IsEmpty());
    }
}

TEST(ArchiveTexts, LongTextsReadWhole) {
    std::string characters(1 << 20, ' ');
    for (size_t i = 0; i < characters.size(); ++i) characters[i] = char('a' + i % 26);
    for (bool tellsLength : {true, false}) {
        Bytes bytes = storedText(DWORD(characters.size()), characters);
        bytes.push_back('!');   // what follows the text is still there to read
        WatchedFile file(bytes, tellsLength);
        CString text;
        char after = 0;
        try {
            CArchive ar(&file, CArchive::load);
            ar >> text >> after;
        } catch (CException* e) {
            e->Delete();
            ADD_FAILURE() << "tells its length: " << tellsLength;
        }
        EXPECT_EQ(text.GetLength(), int(characters.size())) << tellsLength;
        EXPECT_TRUE(std::string(LPCTSTR(text)) == characters) << tellsLength;
        EXPECT_EQ(after, '!') << tellsLength;
        // Cut short, it is refused at its end.
        Bytes cut(bytes.begin(), bytes.end() - 1000);
        WatchedFile shortFile(cut, tellsLength);
        EXPECT_EQ(readText(shortFile, text), CArchiveException::endOfFile) << tellsLength;
    }
}

TEST(ArchiveTexts, TextsAroundTheBuffersEndReadWhole) {
    // Lengths in the one-byte and the 16-bit forms, through the smallest buffer: texts lie
    // wholly in it, across its end and longer than it.
    std::vector<std::string> texts;
    for (int i = 0; i < 600; ++i) texts.push_back(std::string(size_t(i * 7 % 301), char('a' + i % 26)));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, 128);
        for (const std::string& text : texts) ar << CString(text.c_str());
        ar << BYTE('!');
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 128);
    CString text = "what was there before";
    for (size_t i = 0; i < texts.size(); ++i) {
        ar >> text;
        ASSERT_EQ(std::string(LPCTSTR(text)), texts[i]) << i;
        ASSERT_EQ(text.GetLength(), int(texts[i].size())) << i;
    }
    BYTE after = 0;
    ar >> after;
    EXPECT_EQ(after, '!');
}

} // namespace
