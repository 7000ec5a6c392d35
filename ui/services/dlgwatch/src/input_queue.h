// MonitorInputQueue: inputs kept aside by the interpreter (the history of an input
// sequence, the inputs pushed back to be delivered again), each a 16-bit code and a copy
// of the input data of the monitor's element size.
#pragma once

#include <windows.h>

#include <cstring>
#include <deque>
#include <vector>

class MonitorInputQueue {
public:
    struct Entry {
        WORD code;
        std::vector<BYTE> data;
    };

    explicit MonitorInputQueue(WORD elementSize) : elementSize_(elementSize) {}

    void append(WORD code, const void* data) { entries_.push_back(make(code, data)); }
    void insertFront(WORD code, const void* data) { entries_.push_front(make(code, data)); }
    void insertFront(const Entry& e) { entries_.push_front(e); }
    // Takes the first entry: its code, and its data copied back into `data`.
    void takeFront(WORD& code, void* data)
    {
        code = entries_.front().code;
        if (data && elementSize_) memcpy(data, entries_.front().data.data(), elementSize_);
        entries_.pop_front();
    }
    void clear()
    {
        if (!entries_.empty()) entries_.clear();
    }
    bool empty() const { return entries_.empty(); }
    const std::deque<Entry>& entries() const { return entries_; }

private:
    Entry make(WORD code, const void* data) const
    {
        Entry e{code, std::vector<BYTE>(elementSize_)};
        if (data && elementSize_) memcpy(e.data.data(), data, elementSize_);
        return e;
    }
    WORD elementSize_;
    std::deque<Entry> entries_;
};
