// Run-time classes, dynamic creation, exceptions with the TRY/CATCH forms, the application
// object of the calling module, times and geometry.
#include <gtest/gtest.h>

#include <cstdlib>

#include "afxwin.h"

class Base : public CObject {
    DECLARE_DYNCREATE(Base)
};
IMPLEMENT_DYNCREATE(Base, CObject)

class Derived : public Base {
    DECLARE_SERIAL(Derived)
};
IMPLEMENT_SERIAL(Derived, Base, 0)

// Laid out like Derived but registered under Base, so it is not a Derived at run time.
class Sibling : public Derived {
    DECLARE_SERIAL(Sibling)
};
IMPLEMENT_SERIAL(Sibling, Base, 0)

TEST(RuntimeClass, KindsCreationAndLookupByName)
{
    Derived d;
    Sibling s;
    EXPECT_TRUE(d.IsKindOf(RUNTIME_CLASS(Base)));
    EXPECT_TRUE(d.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(Base().IsKindOf(RUNTIME_CLASS(Derived)));
    EXPECT_TRUE(s.IsKindOf(RUNTIME_CLASS(Base)));
    EXPECT_FALSE(s.IsKindOf(RUNTIME_CLASS(Derived)));
    EXPECT_TRUE(d.IsSerializable());
    EXPECT_FALSE(Base().IsSerializable());

    CRuntimeClass* found = CRuntimeClass::FromName("Derived");
    ASSERT_EQ(found, RUNTIME_CLASS(Derived));
    CObject* made = found->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(Derived));
    delete made;
    EXPECT_EQ(CRuntimeClass::FromName("Nothing"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CFile")->CreateObject(), nullptr) << "not dynamically creatable";
    EXPECT_STREQ(RUNTIME_CLASS(CStdioFile)->m_pBaseClass->m_lpszClassName, "CFile");
}

// DYNAMIC_DOWNCAST answers the object as the class asked when it is one, else NULL.
TEST(RuntimeClass, DynamicDowncastChecksTheKind)
{
    Base base;
    Derived derived;
    Sibling sibling;
    EXPECT_EQ(DYNAMIC_DOWNCAST(Derived, &derived), &derived);
    EXPECT_EQ(DYNAMIC_DOWNCAST(Base, static_cast<CObject*>(&derived)), static_cast<Base*>(&derived));
    EXPECT_EQ(DYNAMIC_DOWNCAST(Derived, &base), nullptr);
    EXPECT_EQ(DYNAMIC_DOWNCAST(Derived, &sibling), nullptr) << "registered under Base only";
    EXPECT_EQ(DYNAMIC_DOWNCAST(Derived, static_cast<CObject*>(nullptr)), nullptr);
}

namespace {
int liveExceptions = 0;
class CountedException : public CException {
public:
    CountedException() { ++liveExceptions; }
    ~CountedException() override { --liveExceptions; }
};
} // namespace

TEST(Exceptions, CatchFormsDeleteUnlessThrownOn)
{
    int handled = 0;
    TRY { throw new CountedException; }
    CATCH(CFileException, e) { handled = 1; }
    AND_CATCH(CException, e) { handled = 2; }
    END_CATCH
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(liveExceptions, 0);

    CException* outer = nullptr;
    try {
        TRY { throw new CountedException; }
        CATCH_ALL(e) { THROW_LAST(); }
        END_CATCH_ALL
    } catch (CException* e) {
        outer = e;
    }
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(liveExceptions, 1) << "an exception thrown on is not deleted";
    outer->Delete();
    EXPECT_EQ(liveExceptions, 0);

    bool memory = false;
    try {
        AfxThrowMemoryException();
    } catch (CMemoryException* e) {
        memory = true;
        e->Delete();  // the preallocated one stays
    }
    EXPECT_TRUE(memory);
}

TEST(Application, IsTheCallingModulesObject)
{
    EXPECT_EQ(AfxGetApp(), nullptr);
    {
        CWinApp app("Zed Ovozori");
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_STREQ(app.m_pszAppName, "Zed Ovozori");
        EXPECT_STREQ(app.m_pszExeName, "mfc_tests");
        EXPECT_STREQ(app.m_pszProfileName, "mfc_tests.INI");
        AfxWinInit((HINSTANCE)0x1234, NULL, (LPTSTR)"", 0);
        EXPECT_EQ(app.m_hInstance, (HINSTANCE)0x1234);
        EXPECT_EQ(AfxGetInstanceHandle(), (HINSTANCE)0x1234);
        EXPECT_EQ(AfxGetResourceHandle(), (HINSTANCE)0x1234);
        AfxSetResourceHandle((HINSTANCE)0x99);
        EXPECT_EQ(AfxGetResourceHandle(), (HINSTANCE)0x99);
        EXPECT_EQ(app.Run(), 0);  // without a main window the loop ends at once
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(Time, FieldsFormatsAndSpans)
{
    setenv("TZ", "UTC0", 1);
    tzset();
    CTime t(2004, 3, 7, 9, 5, 3);
    EXPECT_EQ(t.GetTime(), 1078650303);
    EXPECT_EQ(t.GetDayOfWeek(), 1) << "a Sunday";
    EXPECT_STREQ(t.Format("%d/%m/%Y %H:%M:%S"), "07/03/2004 09:05:03");
    EXPECT_STREQ(t.Format("%c|%x|%X"), "03/07/04 09:05:03|03/07/04|09:05:03");
    EXPECT_STREQ(t.Format("%#d.%#m %A %B %j%%"), "7.3 Sunday March 067%");
    CTimeSpan span = CTime(2004, 3, 8, 10, 6, 4) - t;
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_STREQ(span.Format("%D days %H:%M:%S"), "1 days 01:01:01");
    EXPECT_EQ(t + CTimeSpan(0, 0, 0, 7), CTime(2004, 3, 7, 9, 5, 10));
}

TEST(Geometry, RectanglesIncludeTopLeftOnly)
{
    CRect r(0, 0, 10, 20);
    EXPECT_TRUE(r.PtInRect(CPoint(0, 0)));
    EXPECT_FALSE(r.PtInRect(CPoint(10, 5)));
    EXPECT_EQ(r.Size(), CSize(10, 20));
    CRect both;
    EXPECT_TRUE(both.IntersectRect(r, CRect(5, 5, 30, 30)));
    EXPECT_EQ(both, CRect(5, 5, 10, 20));
    EXPECT_FALSE(both.IntersectRect(r, CRect(10, 0, 20, 20))) << "touching edges do not overlap";
    EXPECT_TRUE(both.IsRectNull());
    EXPECT_EQ(r | CRect(5, 5, 30, 30), CRect(0, 0, 30, 30));
    EXPECT_EQ(r | CRect(), r) << "an empty rectangle adds nothing";
    CRect moved = r + CPoint(1, 2);
    moved.InflateRect(1, 1);
    EXPECT_EQ(moved, CRect(0, 1, 12, 23));
    CRect flipped(10, 10, 0, 0);
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, CRect(0, 0, 10, 10));
    EXPECT_EQ(CPoint(DWORD(0xFFFF0002)), CPoint(2, -1));
    EXPECT_EQ(CPoint(5, 5) - CPoint(2, 1), CSize(3, 4));
}
