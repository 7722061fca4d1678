#pragma once

#include <cstring>
#include <fcntl.h>

namespace nv::files {

// An open-file-description lock request on one byte of a sidecar file:
// byte 0 is the presence lock, byte 1 the writers' turns.
inline struct flock sidecarByte(short type, off_t byte)
{
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);  // l_pid must be 0 for OFD locks
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return lock;
}

constexpr off_t PresenceByte = 0;
constexpr off_t WaitingByte = 1;

}  // namespace nv::files
