// CTime (a moment, in seconds since 1970, shown in local time) and CTimeSpan (a duration).
#pragma once

#include <ctime>

#include "mfc/cstring.h"

class CArchive;

class CTimeSpan {
public:
    CTimeSpan() : m_timeSpan(0) {}
    CTimeSpan(time_t time) : m_timeSpan(time) {}
    CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
        : m_timeSpan(nSecs + 60 * (nMins + 60 * (nHours + 24 * time_t(lDays)))) {}

    LONG GetDays() const { return LONG(m_timeSpan / (24 * 3600)); }
    LONG GetTotalHours() const { return LONG(m_timeSpan / 3600); }
    int GetHours() const { return int(GetTotalHours() - GetDays() * 24); }
    LONG GetTotalMinutes() const { return LONG(m_timeSpan / 60); }
    int GetMinutes() const { return int(GetTotalMinutes() - GetTotalHours() * 60); }
    LONG GetTotalSeconds() const { return LONG(m_timeSpan); }
    int GetSeconds() const { return int(GetTotalSeconds() - GetTotalMinutes() * 60); }

    CTimeSpan operator-(CTimeSpan other) const { return m_timeSpan - other.m_timeSpan; }
    CTimeSpan operator+(CTimeSpan other) const { return m_timeSpan + other.m_timeSpan; }
    const CTimeSpan& operator+=(CTimeSpan other) { m_timeSpan += other.m_timeSpan; return *this; }
    const CTimeSpan& operator-=(CTimeSpan other) { m_timeSpan -= other.m_timeSpan; return *this; }
    bool operator==(CTimeSpan other) const { return m_timeSpan == other.m_timeSpan; }
    bool operator!=(CTimeSpan other) const { return m_timeSpan != other.m_timeSpan; }
    bool operator<(CTimeSpan other) const { return m_timeSpan < other.m_timeSpan; }
    bool operator>(CTimeSpan other) const { return m_timeSpan > other.m_timeSpan; }
    bool operator<=(CTimeSpan other) const { return m_timeSpan <= other.m_timeSpan; }
    bool operator>=(CTimeSpan other) const { return m_timeSpan >= other.m_timeSpan; }

    // %D days, %H hours, %M minutes, %S seconds (two digits each but days), %% a percent.
    CString Format(LPCTSTR pFormat) const;

    friend CArchive& operator<<(CArchive& ar, CTimeSpan timeSpan);
    friend CArchive& operator>>(CArchive& ar, CTimeSpan& rTimeSpan);

private:
    time_t m_timeSpan;
};

class CTime {
public:
    static CTime PASCAL GetCurrentTime();

    CTime() : m_time(0) {}
    CTime(time_t time) : m_time(time) {}
    // Local time; nDST < 0 lets the C library decide whether summer time applies.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
    CTime(const SYSTEMTIME& sysTime, int nDST = -1);
    CTime(const FILETIME& fileTime, int nDST = -1);

    struct tm* GetGmtTm(struct tm* ptm) const;
    struct tm* GetLocalTm(struct tm* ptm) const;
    time_t GetTime() const { return m_time; }

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 = Sunday

    CTimeSpan operator-(CTime time) const { return m_time - time.m_time; }
    CTime operator-(CTimeSpan timeSpan) const { return m_time - timeSpan.GetTotalSeconds(); }
    CTime operator+(CTimeSpan timeSpan) const { return m_time + timeSpan.GetTotalSeconds(); }
    const CTime& operator+=(CTimeSpan timeSpan) { m_time += timeSpan.GetTotalSeconds(); return *this; }
    const CTime& operator-=(CTimeSpan timeSpan) { m_time -= timeSpan.GetTotalSeconds(); return *this; }
    bool operator==(CTime time) const { return m_time == time.m_time; }
    bool operator!=(CTime time) const { return m_time != time.m_time; }
    bool operator<(CTime time) const { return m_time < time.m_time; }
    bool operator>(CTime time) const { return m_time > time.m_time; }
    bool operator<=(CTime time) const { return m_time <= time.m_time; }
    bool operator>=(CTime time) const { return m_time >= time.m_time; }

    // strftime codes of the Windows C library in its default locale, in local time
    // (FormatGmt: in universal time).
    CString Format(LPCTSTR pFormat) const;
    CString FormatGmt(LPCTSTR pFormat) const;

    friend CArchive& operator<<(CArchive& ar, CTime time);
    friend CArchive& operator>>(CArchive& ar, CTime& rTime);

private:
    time_t m_time;
};
