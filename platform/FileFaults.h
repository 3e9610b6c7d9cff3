// A seam for tests: makes calls that the file backends make to the system fail as a full
// disk, a refused permission, a failing device or a signal would make them fail, so that a
// test can show what an operation leaves behind when any one of its calls fails. The product
// never arms it; unarmed, each call costs one load of a flag.
#pragma once

#include <cstdint>

namespace platform {

// How a call fails.
enum class FileFault {
    NoSpace,        // the disk is full
    AccessDenied,   // the system refuses the call
    IoError,        // the device fails
    Interrupted,    // a signal interrupts the call (POSIX); Windows reports it aborted
    ShortTransfer,  // a read or write moves only half of its bytes; other calls succeed
};

// The kinds of calls that the backends make, each counted as one call.
enum class FileCall {
    Open,         // opening an existing file or folder
    Create,       // creating a new file
    Read,         // reading bytes
    Write,        // writing bytes
    Flush,        // flushing a file to the disk
    Truncate,     // cutting a file or setting its end
    Close,        // closing a file
    Rename,       // renaming or moving a file over another
    Remove,       // deleting a file
    Permissions,  // setting a file's permission bits or owner
    Query,        // asking for a file's type, attributes, size or full path
};

// While it lives, counts the backends' calls from every thread and makes the nth of them (from
// 1) fail with fault; a plan whose nth is 0 only counts. One plan at a time.
class FileFaultPlan {
  public:
    FileFaultPlan(std::uint64_t nth, FileFault fault);
    ~FileFaultPlan();
    FileFaultPlan(const FileFaultPlan&) = delete;
    FileFaultPlan& operator=(const FileFaultPlan&) = delete;

    // Besides, every call of this kind fails with fault and is not counted: a standing
    // condition, such as a folder in which no file can be created.
    void FailEvery(FileCall call, FileFault fault);
    // The calls counted so far.
    std::uint64_t Calls() const;
};

}  // namespace platform
