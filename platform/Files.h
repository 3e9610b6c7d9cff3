// The file system as the shell and the exchange library see it. Paths are UTF-16 text; each
// backend converts them to the operating system's form. No operation raises. The empty path
// and a path holding U+0000 name no file: every operation fails on them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/TextCodec.h"

namespace platform {

// True when a file (not a folder) of that name exists, following symbolic links. Devices,
// pipes and sockets are no files here, nor Windows' reserved device names (as LoadRegularFile
// says): reading them could wait or run for ever.
bool FileExists(const std::u16string& path);

// The whole of a regular file, as a script or a parameter file that a user names is read:
// nothing when path names a folder, a device, a pipe or a socket (opened without waiting for a
// writer; such a file could wait or never end), on Windows a reserved device name (CON, PRN,
// AUX, NUL, COM1 ... and LPT1 ... with any extension, in any folder), a file larger than
// maxBytes, or one that cannot be opened or read (/proc/self/mem).
std::optional<std::string> LoadRegularFile(const std::u16string& path, std::size_t maxBytes);

// True when the last name of path is one of Windows' reserved device names (as LoadRegularFile
// says), on any system: a name under which Windows opens a device instead of a file, and so a
// name that a file made to be read on Windows must not take.
bool IsDeviceName(std::u16string_view path);

// Deletes the file; true when the operating system reported no error. A read-only file (on
// POSIX systems: one without any write permission bit) is not deleted, as Windows deletes none;
// nor is a device, pipe or socket. A symbolic link is deleted itself, not its target, unless its
// target is a read-only file, which the link then stays with.
bool RemoveFile(const std::u16string& path);

// True when both paths name one existing file, through any link, symbolic or hard: the same
// device and file number on POSIX systems, the same volume and file index on Windows. False
// when either names no file or cannot be asked.
bool SameFile(const std::u16string& a, const std::u16string& b);

// True when standard input reads a regular file (redirected from it) and path names that file,
// as SameFile tells. False when standard input is a terminal, a pipe or a device, and when
// either cannot be asked.
bool IsStandardInput(const std::u16string& path);

// Why the file cannot be read now, in the system's terms: the error of opening it or of reading
// its first byte (a folder, for one), or none when it can be read.
std::error_code ReadError(const std::u16string& path);

// Reads a text file line by line: the encoding comes from a byte-order mark (EF BB BF UTF-8,
// FF FE UTF-16LE, FE FF UTF-16BE; none: the ANSI code page) and is not part of the text.
// Lines end at CR LF, a lone CR or a lone LF; a break at the very end makes no extra line.
// The file is streamed in chunks, so memory does not grow with its size; each line is handed
// to onLine as a view that lives until onLine returns. Returns the encoding, or nothing when
// the file cannot be opened or read (onLine may then have seen the lines before the fault).
std::optional<TextEncoding> ReadTextLines(const std::u16string& path,
                                          const std::function<void(std::u16string_view)>& onLine);

// How far a read has come: the bytes of the file read so far, and the file's size when it was
// opened (0 when the system cannot tell).
struct ReadProgress {
    std::uint64_t bytesRead = 0;
    std::uint64_t fileBytes = 0;
};

// As above; besides, onProgress hears after the lines of each chunk how far the read has come,
// so that a reader can make room for what the rest of the file will bring.
std::optional<TextEncoding> ReadTextLines(
    const std::u16string& path, const std::function<void(std::u16string_view)>& onLine,
    const std::function<void(const ReadProgress&)>& onProgress);

// Reads the bytes of a text held in memory exactly as ReadTextLines reads a file that holds
// them: the same encoding from the same mark, the same lines, the same progress (fileBytes is
// the size of bytes). Memory is never unreadable, so an encoding is always returned.
TextEncoding ReadTextLinesInMemory(std::string_view bytes,
                                   const std::function<void(std::u16string_view)>& onLine,
                                   const std::function<void(const ReadProgress&)>& onProgress);

// As the two above; besides, onInvalid hears, just before a line is handed to onLine, that the
// line holds U+FFFD read from bytes that are no character of the encoding (an invalid sequence,
// or one cut short by the end of the text).
std::optional<TextEncoding> ReadTextLines(
    const std::u16string& path, const std::function<void(std::u16string_view)>& onLine,
    const std::function<void(const ReadProgress&)>& onProgress,
    const std::function<void()>& onInvalid);
TextEncoding ReadTextLinesInMemory(std::string_view bytes,
                                   const std::function<void(std::u16string_view)>& onLine,
                                   const std::function<void(const ReadProgress&)>& onProgress,
                                   const std::function<void()>& onInvalid);

// Takes a line as its bytes, undecoded; false when the line is to be decoded instead.
using BytesLine = std::function<bool(std::string_view line)>;

// As the two above; besides, when the encoding's bytes 0x00..0x7F stand for the ASCII
// characters (UTF-8, and an ANSI code page that keeps them), every line is first offered as its
// bytes, without its break, to onBytes: a line that it takes is neither decoded nor handed to
// onLine (and, being undecoded, is never heard of by onInvalid). UTF-16 lines are never offered.
std::optional<TextEncoding> ReadTextLines(
    const std::u16string& path, const std::function<void(std::u16string_view)>& onLine,
    const std::function<void(const ReadProgress&)>& onProgress,
    const std::function<void()>& onInvalid, const BytesLine& onBytes);
TextEncoding ReadTextLinesInMemory(std::string_view bytes,
                                   const std::function<void(std::u16string_view)>& onLine,
                                   const std::function<void(const ReadProgress&)>& onProgress,
                                   const std::function<void()>& onInvalid,
                                   const BytesLine& onBytes);

// The whole file as lines, as ReadTextLines splits them; nothing when it cannot be read.
std::optional<std::vector<std::u16string>> LoadTextLines(const std::u16string& path);

// Writes one block of a file's bytes; false once the file can take no more, and the maker of
// the blocks should then stop.
using BlockWriter = std::function<bool(std::string_view block)>;
// Makes a file's bytes from the first to the last, handing them to write block by block. It may
// be run more than once and must make the same bytes each time.
using BlockMaker = std::function<void(const BlockWriter& write)>;

// Replaces the file with bytes. They are written to a temporary file of a short name of its own
// in the target's folder, flushed to the disk, and the temporary file is renamed over the target,
// so that no half-written file is ever left under the target's name. When that cannot be done
// (the folder takes no new file, the disk has no room for a second copy beside the target, the
// rename is refused), the temporary file is removed and an existing target is written over in
// place: cut to nothing, written, flushed. If that fails as well, the target is left empty
// (or, when it could not even be opened, as it was) and false is returned; nothing temporary
// stays. A read-only target and a device, pipe or socket under the target's name count as
// files that cannot be written: they are left as they are, on every system. A symbolic link is
// followed: the file it names is replaced in that file's folder by the same rules, and the link
// stays a link. The new file takes the permission bits of the one it replaces and, where the
// system allows, its owner and group (POSIX systems); a file made where none was has the
// default permissions.
bool ReplaceFileBytes(const std::u16string& path, std::string_view bytes);

// As ReplaceFileBytes, with the bytes made block by block, so that a large file is never held
// whole. blocks runs once for the temporary file and once more for a write in place. Should it
// raise, the file counts as one that could not be written.
bool ReplaceFileWith(const std::u16string& path, const BlockMaker& blocks);

// As above; besides, on failure error tells the system's reason of the last step that failed
// (a read-only or special target counts as a refused permission).
bool ReplaceFileWith(const std::u16string& path, const BlockMaker& blocks, std::error_code& error);

}  // namespace platform
