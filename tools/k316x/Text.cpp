/*
 * Makes printable strings from UTF-16 text, error codes and doubles, numbers passing through the
 * same UTF-8 encoder.
 */
#include "tools/k316x/Text.h"

#include "helpers/MyFunc.h"
#include "platform/TextCodec.h"

namespace k316x {

std::string Utf8(std::u16string_view text) {
    return platform::EncodeUtf8(text);
}

std::string ReasonText(const std::error_code& error) {
    std::string text = error.message();
    // Emptiness is tested first, since back() on an empty string is undefined; "Denied.\r\n"
    // becomes "Denied."
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

std::string Number(double x) {
    return Utf8(MyFunc::FloatStr(x));
}

}  // namespace k316x
