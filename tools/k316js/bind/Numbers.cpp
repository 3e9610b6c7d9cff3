// Numbers that a user typed (the script's arguments, a parameter file's lines), read so that a
// mistake stops the script with its reason instead of reading 0 or NaN. MyFunc.StrFloat keeps
// the rule of the host's fields (no number reads 0), which is no check of a user's input.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "helpers/MyFunc.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/engine/Engine.h"
#include "tools/k316js/engine/Strings.h"

namespace k316js {

namespace {

// A finite decimal number, as "10", "-2.5", "1e3" or " 7\r\n" (blanks and line breaks around
// it allowed); nothing for "", "10mm", "1,5", "0x10", "Infinity".
std::optional<double> UserNumber(std::u16string_view text) {
    const std::u16string_view blanks = u" \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::u16string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (text.starts_with(u'+')) {
        text.remove_prefix(1);
    }
    std::string ascii;
    for (const char16_t c : text) {
        if (c > 0x7F) {
            return std::nullopt;
        }
        ascii += static_cast<char>(c);
    }
    if (ascii.empty() || ascii.find_first_not_of("0123456789.eE+-") != std::string::npos) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The text of the value at idx, as the message shows it.
std::string Shown(duk_context* ctx, duk_idx_t idx) {
    duk_dup(ctx, idx);
    duk_safe_to_string(ctx, -1);
    std::string text = GetUtf8(ctx, -1);
    duk_pop(ctx);
    return text;
}

// k316.number(text, name): the number that text holds, or an Error "name: '10mm' is no
// number" (name left out: "'10mm' is no number").
duk_ret_t Number(duk_context* ctx) {
    const std::string name = duk_is_undefined(ctx, 1) ? "" : Shown(ctx, 1) + ": ";
    if (duk_is_number(ctx, 0) && std::isfinite(duk_get_number(ctx, 0))) {
        duk_dup(ctx, 0);
        return 1;
    }
    const std::optional<double> value =
        duk_is_string(ctx, 0) ? UserNumber(GetText(ctx, 0)) : std::nullopt;
    if (!value) {
        Raise(ctx, DUK_ERR_ERROR, name + "'" + Shown(ctx, 0) + "' is no number");
    }
    duk_push_number(ctx, *value);
    return 1;
}

// k316.arguments(['DX', 'DY']): the script's arguments as numbers, one for each name, or an
// Error "the script needs 2 arguments (DX DY), it got 0" or "argument 1 (DX): '10mm' is no
// number".
duk_ret_t Arguments(duk_context* ctx) {
    const Session& session = Engine::SessionOf(ctx);
    if (!duk_is_array(ctx, 0)) {
        Raise(ctx, DUK_ERR_TYPE_ERROR,
              "k316.arguments: give the arguments' names as an array, as ['DX', 'DY']");
    }
    const duk_size_t count = duk_get_length(ctx, 0);
    std::string names;
    for (duk_size_t i = 0; i < count; ++i) {
        duk_get_prop_index(ctx, 0, static_cast<duk_uarridx_t>(i));
        if (i > 0) {
            names += ' ';
        }
        names += Shown(ctx, -1);
        duk_pop(ctx);
    }
    if (session.args.size() != count) {
        Raise(ctx, DUK_ERR_ERROR,
              "the script needs " + std::to_string(count) +
                  (count == 1 ? " argument (" : " arguments (") + names + "), it got " +
                  std::to_string(session.args.size()));
    }
    duk_push_array(ctx);
    for (duk_size_t i = 0; i < count; ++i) {
        const std::optional<double> value = UserNumber(MyFunc::FromUtf8(session.args[i]));
        if (!value) {
            duk_get_prop_index(ctx, 0, static_cast<duk_uarridx_t>(i));
            Raise(ctx, DUK_ERR_ERROR,
                  "argument " + std::to_string(i + 1) + " (" + Shown(ctx, -1) + "): '" +
                      session.args[i] + "' is no number");
        }
        duk_push_number(ctx, *value);
        duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
    }
    return 1;
}

}  // namespace

void BindNumbers(duk_context* ctx) {
    duk_push_global_object(ctx);
    duk_get_prop_string(ctx, -1, "k316");
    BindFunction(ctx, -1, "number", Number, 2);
    BindFunction(ctx, -1, "arguments", Arguments, 1);
    duk_pop_2(ctx);
}

}  // namespace k316js
