// A lock around a read-modify-write of a shared profile file (BLBX.INI, db.ini): the
// numbered lists and the modification counter are read and then rewritten key by key, so
// two sessions, of one process or of two, that change one list at the same time would
// lose each other's entries. The lock is an flock on a companion file "<file>.lck",
// which the kernel frees when its holder dies. Without a writable folder there is no
// lock, and no write would succeed either.
#pragma once

#include <string>

namespace blobex {

class ProfileFileLock {
public:
    explicit ProfileFileLock(const std::string& profileFile);
    ~ProfileFileLock();
    ProfileFileLock(const ProfileFileLock&) = delete;
    ProfileFileLock& operator=(const ProfileFileLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace blobex
