// Files on Windows through the wide-character API, so any file name the system allows works,
// whatever the ANSI code page.
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cstdio>

#include "platform/Files.h"
#include "platform/internal/OpenFile.h"
#include "platform/internal/WriteBlocks.h"

namespace platform {
namespace {

// The system's form of path, or nothing for a path that no file can have: empty, or holding
// U+0000, which would silently cut the name short.
std::optional<std::wstring> SystemPath(const std::u16string& path) {
    if (path.empty() || path.find(u'\0') != std::u16string::npos) {
        return std::nullopt;
    }
    return std::wstring(path.begin(), path.end());
}

class Handle {
  public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    bool Close() {
        const bool closed = !ok() || CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
        return closed;
    }

  private:
    HANDLE h_;
};

// The attributes of the file that path names, following a symbolic link to its target.
std::optional<DWORD> TargetAttributes(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return std::nullopt;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return attributes;
    }
    // Opening goes through the link; backup semantics lets a folder be opened as well.
    const Handle target(CreateFileW(path.c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!target.ok() || !GetFileInformationByHandle(target.get(), &info)) {
        return std::nullopt;
    }
    return info.dwFileAttributes;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk =
            bytes.size() > (DWORD{1} << 30) ? (DWORD{1} << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// Creates a new file beside target under a name no other file has.
HANDLE CreateTemporary(const std::wstring& target, std::wstring& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + L".~" + std::to_wstring(GetCurrentProcessId()) + L"-" +
               std::to_wstring(counter++) + L".tmp";
        const HANDLE h = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return h;
        }
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool FileExists(const std::u16string& path) {
    const auto name = SystemPath(path);
    if (!name) {
        return false;
    }
    const auto attributes = TargetAttributes(*name);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool RemoveFile(const std::u16string& path) {
    const auto name = SystemPath(path);
    return name && DeleteFileW(name->c_str());
}

namespace {

// Replaces the file at path with what write puts into a new temporary file beside it.
template <class Write>
bool ReplaceWith(const std::u16string& path, Write write) {
    const auto target = SystemPath(path);
    if (!target) {
        return false;
    }
    // Windows refuses to move a file over a read-only one, but Wine does not: asking first
    // makes a read-only target a file that cannot be written on either.
    const auto attributes = TargetAttributes(*target);
    if (attributes && (*attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return false;
    }
    std::wstring temporary;
    Handle file(CreateTemporary(*target, temporary));
    if (!file.ok()) {
        return false;
    }
    // The data must be on the disk before the move makes it the target, or a crash could
    // leave an empty file under the target's name.
    const bool written = write(file.get()) && FlushFileBuffers(file.get());
    const bool closed = file.Close();
    if (written && closed &&
        MoveFileExW(temporary.c_str(), target->c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return true;
    }
    DeleteFileW(temporary.c_str());
    return false;
}

}  // namespace

bool ReplaceFile(const std::u16string& path, std::string_view bytes) {
    return ReplaceWith(path, [bytes](HANDLE file) { return WriteAll(file, bytes); });
}

bool ReplaceFileWith(const std::u16string& path,
                     const std::function<void(std::string& block)>& next) {
    return ReplaceWith(path, [&next](HANDLE file) {
        return internal::WriteBlocks(
            next, [file](std::string_view block) { return WriteAll(file, block); });
    });
}

namespace internal {

std::FILE* OpenForReading(const std::u16string& path) {
    const auto name = SystemPath(path);
    return name ? _wfopen(name->c_str(), L"rb") : nullptr;
}

std::uint64_t FileSize(std::FILE* file) {
    LARGE_INTEGER size;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    if (handle == INVALID_HANDLE_VALUE || !GetFileSizeEx(handle, &size) || size.QuadPart < 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(size.QuadPart);
}

}  // namespace internal
}  // namespace platform
