// Files on Windows through the wide-character API, so any file name the system allows works,
// whatever the ANSI code page.
#include <windows.h>

#include <array>

#include "platform/Files.h"
#include "platform/internal/DeviceNames.h"
#include "platform/internal/OpenFile.h"
#include "platform/internal/TemporaryName.h"
#include "platform/internal/WriteBlocks.h"
#include "platform/win32/SystemCalls.h"

namespace platform {
namespace {

// The longest path the system takes in its usual form, the terminating NUL not counted.
constexpr std::size_t kLongestUsualPath = MAX_PATH - 1;

// A path in the extended form \\?\C:\... or \\?\UNC\server\share\..., which the wide-character
// calls take up to about 32,767 characters; the usual form ends at MAX_PATH. The system does
// not tidy an extended path, so it is made from the full path that GetFullPathNameW gives
// (separators, "." and "..", the current folder resolved); nothing when that fails.
std::optional<std::wstring> ExtendedPath(const std::wstring& path) {
    if (path.starts_with(L"\\\\?\\")) {
        return path;
    }
    const DWORD needed = sys::FullPath(path.c_str(), 0, nullptr);
    if (needed == 0) {
        return std::nullopt;
    }
    std::wstring full(needed, L'\0');
    const DWORD length = sys::FullPath(path.c_str(), needed, full.data());
    if (length == 0 || length >= needed) {
        return std::nullopt;
    }
    full.resize(length);
    if (full.starts_with(L"\\\\")) {
        return L"\\\\?\\UNC\\" + full.substr(2);
    }
    return L"\\\\?\\" + full;
}

// The system's form of path, or nothing for a path that no file can have: empty, or holding
// U+0000, which would silently cut the name short. A path too long for the usual form is given
// in the extended one.
std::optional<std::wstring> SystemPath(const std::u16string& path) {
    if (path.empty() || path.find(u'\0') != std::u16string::npos) {
        return std::nullopt;
    }
    std::wstring name(path.begin(), path.end());
    if (name.size() <= kLongestUsualPath) {
        return name;
    }
    return ExtendedPath(name);
}

// The path of a file of the given name in the folder of path: the same path with its last
// name replaced.
std::u16string Beside(const std::u16string& path, std::u16string_view name) {
    std::size_t cut = path.find_last_of(u"\\/");
    if (cut == std::u16string::npos && path.size() >= 2 && path[1] == u':') {
        cut = 1;  // C:name names a file in drive C's current folder
    }
    const std::size_t folder = cut == std::u16string::npos ? 0 : cut + 1;
    return path.substr(0, folder) + std::u16string(name);
}

class Handle {
  public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    // Nothing written is lost by a failed close once a flush has put it on the disk, and only
    // the flush decides whether a file was written.
    void Close() {
        if (ok()) {
            sys::Close(h_);
        }
        h_ = INVALID_HANDLE_VALUE;
    }

  private:
    HANDLE h_;
};

// The attributes of the entry that path names, a symbolic link itself rather than its target.
std::optional<DWORD> OwnAttributes(const std::wstring& path) {
    const DWORD attributes = sys::Attributes(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return std::nullopt;
    }
    return attributes;
}

// The attributes of the file that path names, whose own attributes are own, following a
// symbolic link to its target.
std::optional<DWORD> TargetAttributes(const std::wstring& path, std::optional<DWORD> own) {
    if (!own || (*own & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return own;
    }
    // Opening goes through the link; backup semantics lets a folder be opened as well.
    const Handle target(sys::OpenHandle(FileCall::Query, path.c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    BY_HANDLE_FILE_INFORMATION info;
    if (!target.ok() || !sys::Information(target.get(), &info)) {
        return std::nullopt;
    }
    return info.dwFileAttributes;
}

// The error of a Win32 error code: the portable condition where there is one, so that a reason
// reads as on other systems ("No such file or directory"), else the system's own code.
std::error_code SystemError(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
            return std::make_error_code(std::errc::no_such_file_or_directory);
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT:
            return std::make_error_code(std::errc::permission_denied);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return std::make_error_code(std::errc::no_space_on_device);
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return std::make_error_code(std::errc::invalid_argument);
        case ERROR_FILENAME_EXCED_RANGE:
            return std::make_error_code(std::errc::filename_too_long);
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return std::make_error_code(std::errc::not_enough_memory);
        case ERROR_OPERATION_ABORTED:
            return std::make_error_code(std::errc::interrupted);
        case ERROR_IO_DEVICE:
            return std::make_error_code(std::errc::io_error);
        default:
            return std::error_code(static_cast<int>(code), std::system_category());
    }
}

// Keeps the last error through the calls that tidy up after a failure, so that the caller
// hears the failure's own reason.
class KeptError {
  public:
    KeptError() : saved_(GetLastError()) {}
    ~KeptError() { SetLastError(saved_); }
    KeptError(const KeptError&) = delete;
    KeptError& operator=(const KeptError&) = delete;

  private:
    DWORD saved_;
};

// The file that the symbolic link path names, whose own attributes are own, as the system
// resolves it; path itself when it is no link, or when the file it names does not exist, in
// which case the link itself is replaced.
std::u16string FollowLink(const std::u16string& path, const std::wstring& name,
                          std::optional<DWORD> own) {
    if (!own || (*own & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return path;
    }
    const Handle target(sys::OpenHandle(FileCall::Query, name.c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    if (!target.ok()) {
        return path;
    }
    const DWORD needed = sys::FinalPath(target.get(), nullptr, 0);
    if (needed == 0) {
        return path;
    }
    std::wstring final(needed, L'\0');
    const DWORD length = sys::FinalPath(target.get(), final.data(), needed);
    if (length == 0 || length >= needed) {
        return path;
    }
    final.resize(length);
    return std::u16string(final.begin(), final.end());
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk =
            bytes.size() > (DWORD{1} << 30) ? (DWORD{1} << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!sys::WriteBytes(file, bytes.data(), chunk, &written) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// Creates a new file beside the target under a name no other file has.
HANDLE CreateTemporary(const std::u16string& target, std::wstring& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = internal::TemporaryName(GetCurrentProcessId());
        const auto path =
            SystemPath(Beside(target, std::u16string(temporary.begin(), temporary.end())));
        if (!path) {
            return INVALID_HANDLE_VALUE;
        }
        name = *path;
        const HANDLE h = sys::OpenHandle(FileCall::Create, name.c_str(), GENERIC_WRITE, 0,
                                         CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
        if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return h;
        }
    }
    return INVALID_HANDLE_VALUE;
}

bool WriteBlocksTo(HANDLE file, const BlockMaker& blocks) {
    return internal::WriteBlocks(blocks,
                                 [file](std::string_view block) { return WriteAll(file, block); });
}

// A file's identity: its volume and its index on that volume.
using FileIdentity = std::array<DWORD, 3>;

std::optional<FileIdentity> IdentityOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!sys::Information(file, &info)) {
        return std::nullopt;
    }
    return FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

// Nothing when path names no file or the file cannot be asked.
std::optional<FileIdentity> IdentityOf(const std::u16string& path) {
    const auto name = SystemPath(path);
    if (!name) {
        return std::nullopt;
    }
    const Handle file(sys::OpenHandle(FileCall::Query, name->c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    return file.ok() ? IdentityOf(file.get()) : std::nullopt;
}

}  // namespace

bool FileExists(const std::u16string& path) {
    const auto name = SystemPath(path);
    if (!name) {
        return false;
    }
    const auto attributes = TargetAttributes(*name, OwnAttributes(*name));
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           !internal::IsReservedDeviceName(path);
}

bool RemoveFile(const std::u16string& path) {
    const auto name = SystemPath(path);
    if (!name) {
        return false;
    }
    // A link to a read-only file stays with it: the link is how the file is reached.
    const auto own = OwnAttributes(*name);
    if (own && (*own & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        const auto target = TargetAttributes(*name, own);
        if (target && (*target & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) ==
                          FILE_ATTRIBUTE_READONLY) {
            return false;
        }
    }
    return sys::Delete(name->c_str());
}

bool SameFile(const std::u16string& a, const std::u16string& b) {
    const auto first = IdentityOf(a);
    return first && first == IdentityOf(b);
}

bool IsStandardInput(const std::u16string& path) {
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    if (in == nullptr || in == INVALID_HANDLE_VALUE || sys::Type(in) != FILE_TYPE_DISK) {
        return false;
    }
    const auto identity = IdentityOf(in);
    return identity && identity == IdentityOf(path);
}

std::error_code ReadError(const std::u16string& path) {
    const auto name = SystemPath(path);
    if (!name) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    const Handle file(sys::OpenHandle(FileCall::Open, name->c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL));
    char byte;
    DWORD read = 0;
    if (!file.ok() || !sys::ReadBytes(file.get(), &byte, 1, &read)) {
        // Windows refuses to open a folder as a file with "access denied".
        const DWORD code = GetLastError();
        const auto attributes = TargetAttributes(*name, OwnAttributes(*name));
        if (attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return std::make_error_code(std::errc::is_a_directory);
        }
        return SystemError(code);
    }
    return {};
}

namespace {

// Writes the file through a new temporary file in its folder, moved over it once the bytes are
// on the disk; on failure nothing of the temporary file is left.
bool ReplaceThroughTemporary(const std::u16string& path, const std::wstring& target,
                             const BlockMaker& blocks) {
    std::wstring temporary;
    Handle file(CreateTemporary(path, temporary));
    if (!file.ok()) {
        return false;
    }
    // The data must be on the disk before the move makes it the target, or a crash could
    // leave an empty file under the target's name.
    const bool written = WriteBlocksTo(file.get(), blocks) && sys::Flush(file.get());
    // Closed first: Windows moves no file that is open.
    {
        const KeptError kept;
        file.Close();
    }
    if (written && sys::Move(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return true;
    }
    const KeptError kept;
    sys::Delete(temporary.c_str());
    return false;
}

// Writes the existing file over in place. On failure the file is left empty when it was
// opened, so that neither its old bytes nor a part of the new ones can be taken for the new
// file.
bool OverwriteInPlace(const std::wstring& target, const BlockMaker& blocks) {
    Handle file(sys::OpenHandle(FileCall::Open, target.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
    // A device such as NUL or COM1 answers to a name in any folder; only a file on a disk is
    // written over.
    if (!file.ok() || sys::Type(file.get()) != FILE_TYPE_DISK) {
        return false;
    }
    // Cut first (the file is open at its start): on a full disk the space of the old bytes is
    // what the new ones need.
    const bool written =
        sys::SetEnd(file.get()) && WriteBlocksTo(file.get(), blocks) && sys::Flush(file.get());
    if (!written) {
        const KeptError kept;
        if (sys::Rewind(file.get())) {
            sys::SetEnd(file.get());
        }
    }
    return written;
}

}  // namespace

bool ReplaceFileWith(const std::u16string& path, const BlockMaker& blocks, std::error_code& error) {
    const auto replace = [&]() -> bool {
        SetLastError(ERROR_INVALID_NAME);
        const auto named = SystemPath(path);
        if (!named) {
            return false;
        }
        // A symbolic link stays a link: the file it names is replaced, in that file's folder.
        const auto ownNamed = OwnAttributes(*named);
        const std::u16string followed = FollowLink(path, *named, ownNamed);
        const bool linked = followed != path;
        const auto target = linked ? SystemPath(followed) : named;
        if (!target) {
            return false;
        }
        // Windows refuses to move a file over a read-only one, but Wine does not: asking first
        // makes a read-only target a file that cannot be written on either.
        const auto own = linked ? OwnAttributes(*target) : ownNamed;
        const auto attributes = TargetAttributes(*target, own);
        if (attributes && (*attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            SetLastError(ERROR_ACCESS_DENIED);
            return false;
        }
        // A link that names no file is replaced by the move, never written through.
        const bool plainFile =
            own && (*own & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
        return ReplaceThroughTemporary(followed, *target, blocks) ||
               (plainFile && OverwriteInPlace(*target, blocks));
    };
    const bool replaced = replace();
    error = replaced ? std::error_code() : SystemError(GetLastError());
    return replaced;
}

bool ReplaceFileWith(const std::u16string& path, const BlockMaker& blocks) {
    std::error_code error;
    return ReplaceFileWith(path, blocks, error);
}

bool ReplaceFileBytes(const std::u16string& path, std::string_view bytes) {
    return ReplaceFileWith(path, [bytes](const BlockWriter& write) { write(bytes); });
}

namespace internal {

ReadingFile::ReadingFile(const std::u16string& path)
    : handle_(reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE)) {
    if (const auto name = SystemPath(path)) {
        // Others may go on reading and writing it, as with the C library's files.
        handle_ = reinterpret_cast<std::intptr_t>(sys::OpenHandle(
            FileCall::Open, name->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN));
    }
}

// A reserved device name is not even opened: the empty path opens nothing.
ReadingFile::ReadingFile(const std::u16string& path, RegularOnly)
    : ReadingFile(IsReservedDeviceName(path) ? std::u16string() : path) {
    // A folder is not opened without FILE_FLAG_BACKUP_SEMANTICS; a pipe or a device (\\.\COM1)
    // is no file on a disk.
    if (ok() && sys::Type(reinterpret_cast<HANDLE>(handle_)) != FILE_TYPE_DISK) {
        sys::Close(reinterpret_cast<HANDLE>(handle_));
        handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
    }
}

ReadingFile::~ReadingFile() {
    if (ok()) {
        sys::Close(reinterpret_cast<HANDLE>(handle_));
    }
}

bool ReadingFile::ok() const {
    return reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE;
}

std::uint64_t ReadingFile::Size() const {
    LARGE_INTEGER size;
    if (!sys::Size(reinterpret_cast<HANDLE>(handle_), &size) || size.QuadPart < 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::optional<std::size_t> ReadingFile::Read(char* buffer, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const std::size_t left = size - filled;
        const DWORD chunk = left > (DWORD{1} << 30) ? (DWORD{1} << 30) : static_cast<DWORD>(left);
        DWORD read = 0;
        if (!sys::ReadBytes(reinterpret_cast<HANDLE>(handle_), buffer + filled, chunk, &read)) {
            return std::nullopt;
        }
        if (read == 0) {
            break;  // the end of the file
        }
        filled += read;
    }
    return filled;
}

}  // namespace internal
}  // namespace platform
