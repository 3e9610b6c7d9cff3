// File names on POSIX systems are bytes, mostly but not always UTF-8. Inside, a path is UTF-16:
// a byte that is no part of valid UTF-8 is carried as a lone low surrogate, U+DC80 to U+DCFF,
// which valid UTF-8 never gives, and turned back into the byte on the way out, so that every
// name the system gives can be opened and written again.
#pragma once

#include <string>
#include <string_view>

namespace platform::internal {

// The path of the system's name bytes.
std::u16string PathFromBytes(std::string_view bytes);

// The system's name bytes of path: UTF-8, with each carried byte restored. Another surrogate
// without its pair, which no name of the system gives, becomes U+FFFD.
std::string BytesFromPath(std::u16string_view path);

}  // namespace platform::internal
