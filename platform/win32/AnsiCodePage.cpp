// The ANSI code page of the system (CP_ACP), read once from the system's own converters. The
// encoding table takes no best-fit substitutes: a character the code page lacks becomes the
// code page's default character, as on every other platform, never a look-alike.
#include <windows.h>

#include "platform/internal/AnsiCodePage.h"

namespace platform::internal {
namespace {

// The one UTF-16 code unit that bytes convert to, or 0 when they make no such character.
char16_t OneUnit(UINT codePage, const char* bytes, int size) {
    wchar_t out[4];
    const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, size, out, 4);
    if (n != 1 || out[0] == 0 || (out[0] >= 0xD800 && out[0] <= 0xDFFF)) {
        return 0;
    }
    return static_cast<char16_t>(out[0]);
}

AnsiCodePage Build() {
    const UINT codePage = GetACP();
    if (codePage == CP_UTF8) {
        AnsiCodePage page;
        page.isUtf8 = true;
        return page;
    }
    CPINFO info;
    if (!GetCPInfo(codePage, &info)) {
        return AnsiCodePage::AsciiOnly();
    }
    AnsiCodePage page;
    if (info.DefaultChar[0] != 0) {
        page.defaultChar.assign(reinterpret_cast<const char*>(info.DefaultChar),
                                info.DefaultChar[1] != 0 ? 2 : 1);
    }
    for (int r = 0; r + 1 < MAX_LEADBYTES && info.LeadByte[r] != 0; r += 2) {
        for (unsigned b = info.LeadByte[r]; b <= info.LeadByte[r + 1]; ++b) {
            page.SetLead(static_cast<unsigned char>(b));
        }
    }
    page.SetSingle(0, 0);
    for (unsigned b = 1; b < 0x100; ++b) {
        const char byte = static_cast<char>(b);
        if (page.kind[b] == AnsiCodePage::ByteKind::Lead) {
            for (unsigned t = 1; t < 0x100; ++t) {
                const char pair[2] = {byte, static_cast<char>(t)};
                const char16_t c = OneUnit(codePage, pair, 2);
                if (c != 0) {
                    page.SetDouble(static_cast<unsigned char>(b), static_cast<unsigned char>(t), c);
                }
            }
        } else if (const char16_t c = OneUnit(codePage, &byte, 1); c != 0) {
            page.SetSingle(static_cast<unsigned char>(b), c);
        }
    }
    for (unsigned c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        const wchar_t unit = static_cast<wchar_t>(c);
        char out[4];
        BOOL usedDefault = FALSE;
        const int n = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &unit, 1, out, 4, nullptr,
                                          &usedDefault);
        if (n <= 0 || usedDefault || out[0] == 0) {
            continue;
        }
        const auto b0 = static_cast<unsigned char>(out[0]);
        if (n == 1) {
            page.SetEncoding(static_cast<char16_t>(c), b0);
        } else if (n == 2) {
            page.SetEncoding(
                static_cast<char16_t>(c),
                static_cast<std::uint16_t>(b0 << 8 | static_cast<unsigned char>(out[1])));
        }
    }
    page.KeepRoundTripsOnly();
    return page;
}

}  // namespace

const AnsiCodePage& SystemAnsiCodePage() {
    static const AnsiCodePage page = Build();
    return page;
}

}  // namespace platform::internal
