// Texts and numbers as the commands print them: UTF-8, numbers in the exchange file's own form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace k316x {

std::string Utf8(std::u16string_view text);
// The system's reason of error in one line: some systems end their texts with a line break.
std::string ReasonText(const std::error_code& error);
// x as the exchange file writes it: at most 15 significant digits, "." as the decimal point.
std::string Number(double x);

}  // namespace k316x
