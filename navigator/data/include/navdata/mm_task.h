// The task and database of one multi-brand base session, and the description lines that
// code entries and documents own.
#pragma once

#include <afx.h>

#include <memory>

#include "navdata/om_record.h"

// The multi-brand database QCGH of a catalogue folder.
class MMDatabase : public StoreDb {
public:
    MMDatabase();
    // Stores itself in the process-wide current-database variable.
    void MakeCurrent() override;
    static MMDatabase* Current();
};

// The object-manager task of one base session followed by its database.
class MMTask : public VistaTaskCirqal {
public:
    MMTask(const char* userId, const char* taskFilePath, const char* accessMode, int lockType, int fileCount);
    ~MMTask() override;
    bool IsOpen() const { return status == 0; }
    // Closes the database, sets the task files up again for a task-file path and the
    // name when given, and opens it.
    bool OpenDatabase(const char* name, const char* taskFilePath);
    bool SetDatabaseName(const char* name);
    // The task, then its database, become current.
    void MakeCurrent() override;
    MMDatabase& Database() { return *database_; }

private:
    std::unique_ptr<MMDatabase> database_;
};

// Description lines of an owner record (a code entry or a document): each line holds 41
// characters; a text is its lines joined in set order.
constexpr int mmLineLength = 41;
bool MMReadLines(OmRecord& owner, CString& text);
bool MMWriteLines(OmRecord& owner, const CString& text);
