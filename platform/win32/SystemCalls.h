// The system calls of the Windows file backend, each through the fault seam: a test can make
// any of them fail as the system would, with the last error set and the call's failure value
// returned. Nothing else of the backend calls the system's file functions.
#pragma once

#include <windows.h>

#include "platform/internal/FaultSeam.h"

namespace platform::sys {

// The last error for each fault; a short transfer is no failure.
inline void Refuse(FileFault fault) {
    switch (fault) {
        case FileFault::NoSpace:
            SetLastError(ERROR_DISK_FULL);
            break;
        case FileFault::AccessDenied:
            SetLastError(ERROR_ACCESS_DENIED);
            break;
        case FileFault::Interrupted:
            SetLastError(ERROR_OPERATION_ABORTED);
            break;
        case FileFault::IoError:
        case FileFault::ShortTransfer:
            SetLastError(ERROR_IO_DEVICE);
            break;
    }
}

// The fault to make of a call that moves no bytes: a short transfer leaves it alone.
inline std::optional<FileFault> Failing(FileCall call) {
    const auto fault = internal::InjectedFault(call);
    return fault == FileFault::ShortTransfer ? std::nullopt : fault;
}

// CreateFileW, counted as call (opening, creating or asking).
inline HANDLE OpenHandle(FileCall call, const wchar_t* path, DWORD access, DWORD share,
                         DWORD disposition, DWORD flags) {
    if (const auto fault = Failing(call)) {
        Refuse(*fault);
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileW(path, access, share, nullptr, disposition, flags, nullptr);
}

// A test's short transfer moves half the bytes asked for.
inline BOOL ReadBytes(HANDLE file, void* buffer, DWORD size, DWORD* read) {
    const auto fault = internal::InjectedFault(FileCall::Read);
    if (fault == FileFault::ShortTransfer) {
        size -= size / 2;
    } else if (fault) {
        Refuse(*fault);
        return FALSE;
    }
    return ReadFile(file, buffer, size, read, nullptr);
}

inline BOOL WriteBytes(HANDLE file, const void* bytes, DWORD size, DWORD* written) {
    const auto fault = internal::InjectedFault(FileCall::Write);
    if (fault == FileFault::ShortTransfer) {
        size -= size / 2;
    } else if (fault) {
        Refuse(*fault);
        return FALSE;
    }
    return WriteFile(file, bytes, size, written, nullptr);
}

inline BOOL Flush(HANDLE file) {
    if (const auto fault = Failing(FileCall::Flush)) {
        Refuse(*fault);
        return FALSE;
    }
    return FlushFileBuffers(file);
}

// Cuts the file at its present position.
inline BOOL SetEnd(HANDLE file) {
    if (const auto fault = Failing(FileCall::Truncate)) {
        Refuse(*fault);
        return FALSE;
    }
    return SetEndOfFile(file);
}

// Moves the file's position to its start, for cutting it there.
inline BOOL Rewind(HANDLE file) {
    if (const auto fault = Failing(FileCall::Truncate)) {
        Refuse(*fault);
        return FALSE;
    }
    return SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN);
}

// A failed close has closed the handle all the same.
inline BOOL Close(HANDLE file) {
    const auto fault = Failing(FileCall::Close);
    const BOOL closed = CloseHandle(file);
    if (fault) {
        Refuse(*fault);
        return FALSE;
    }
    return closed;
}

inline BOOL Move(const wchar_t* from, const wchar_t* to, DWORD flags) {
    if (const auto fault = Failing(FileCall::Rename)) {
        Refuse(*fault);
        return FALSE;
    }
    return MoveFileExW(from, to, flags);
}

inline BOOL Delete(const wchar_t* path) {
    if (const auto fault = Failing(FileCall::Remove)) {
        Refuse(*fault);
        return FALSE;
    }
    return DeleteFileW(path);
}

inline DWORD Attributes(const wchar_t* path) {
    if (const auto fault = Failing(FileCall::Query)) {
        Refuse(*fault);
        return INVALID_FILE_ATTRIBUTES;
    }
    return GetFileAttributesW(path);
}

inline BOOL Information(HANDLE file, BY_HANDLE_FILE_INFORMATION* info) {
    if (const auto fault = Failing(FileCall::Query)) {
        Refuse(*fault);
        return FALSE;
    }
    return GetFileInformationByHandle(file, info);
}

inline DWORD Type(HANDLE file) {
    if (const auto fault = Failing(FileCall::Query)) {
        Refuse(*fault);
        return FILE_TYPE_UNKNOWN;
    }
    return GetFileType(file);
}

inline BOOL Size(HANDLE file, LARGE_INTEGER* size) {
    if (const auto fault = Failing(FileCall::Query)) {
        Refuse(*fault);
        return FALSE;
    }
    return GetFileSizeEx(file, size);
}

inline DWORD FullPath(const wchar_t* path, DWORD size, wchar_t* full) {
    if (const auto fault = Failing(FileCall::Query)) {
        Refuse(*fault);
        return 0;
    }
    return GetFullPathNameW(path, size, full, nullptr);
}

// The path of the file that file is open on, links resolved, in the extended form.
inline DWORD FinalPath(HANDLE file, wchar_t* path, DWORD size) {
    if (const auto fault = Failing(FileCall::Query)) {
        Refuse(*fault);
        return 0;
    }
    return GetFinalPathNameByHandleW(file, path, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
}

}  // namespace platform::sys
