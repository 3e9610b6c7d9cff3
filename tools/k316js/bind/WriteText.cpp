// k316.writeText(name, text, options): a file that a script writes, in its own folder and
// nowhere else, replaced whole through the platform's replace-file service. The host's file,
// the answer's file and the script itself are not the script's to write; a name that Windows
// takes for a device is refused on every system, so that a script does the same everywhere.
//
// options.encoding: "utf-8-bom" (the default: spreadsheet programs then read Japanese right),
// "utf-8", or "ansi" (the ANSI code page: the system's on Windows, CP932 elsewhere).
// options.newline: "crlf" (the default: what Windows programs expect of a text) or "lf". Every
// line break of the text (LF, CR LF, a lone CR) is written as the one chosen; nothing is added
// at the end.
#include <string>
#include <string_view>
#include <system_error>

#include "helpers/MyFunc.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/bind/Folder.h"
#include "tools/k316js/engine/Engine.h"
#include "tools/k316js/engine/Strings.h"

namespace k316js {

namespace {

enum class Encoding { kUtf8Mark, kUtf8, kAnsi };

struct Options {
    Encoding encoding = Encoding::kUtf8Mark;
    std::string_view newline = "\r\n";
};

// The value of the option being read, a text of one of choices; raises a TypeError otherwise.
int Choice(duk_context* ctx, const std::string& option,
           std::initializer_list<const char*> choices) {
    std::string list;
    int index = 0;
    if (IsText(ctx, -1)) {
        const std::string value = GetUtf8(ctx, -1);
        for (const char* c : choices) {
            if (value == c) {
                return index;
            }
            ++index;
        }
    }
    size_t left = choices.size();
    for (const char* c : choices) {
        --left;
        list += std::string("\"") + c + "\"" + (left > 1 ? ", " : left == 1 ? " or " : "");
    }
    Raise(ctx, DUK_ERR_TYPE_ERROR, "k316.writeText: options." + option + " must be " + list);
}

// The options at idx: undefined, or an object of no members but encoding and newline.
Options OptionsAt(duk_context* ctx, duk_idx_t idx) {
    Options o;
    if (duk_is_undefined(ctx, idx)) {
        return o;
    }
    if (!duk_is_object(ctx, idx) || duk_is_function(ctx, idx)) {
        Raise(ctx, DUK_ERR_TYPE_ERROR,
              "k316.writeText: argument 3 must be the options {encoding, newline}");
    }
    duk_enum(ctx, idx, DUK_ENUM_OWN_PROPERTIES_ONLY);
    while (duk_next(ctx, -1, 1)) {
        const std::string key = GetUtf8(ctx, -2);
        if (key == "encoding") {
            o.encoding = static_cast<Encoding>(Choice(ctx, key, {"utf-8-bom", "utf-8", "ansi"}));
        } else if (key == "newline") {
            o.newline = Choice(ctx, key, {"crlf", "lf"}) == 0 ? "\r\n" : "\n";
        } else {
            Raise(ctx, DUK_ERR_TYPE_ERROR,
                  "k316.writeText: no option " + key + " (the options are encoding and newline)");
        }
        duk_pop_2(ctx);
    }
    duk_pop(ctx);
    return o;
}

// The first character of text that the ANSI code page cannot hold, as U+XXXX; empty when
// there is none.
std::string NotInAnsi(std::u16string_view text) {
    if (platform::Decode(platform::EncodeAnsi(text), platform::TextEncoding::Ansi) == text) {
        return {};
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size();
        const std::u16string_view c = text.substr(i, pair ? 2 : 1);
        if (platform::Decode(platform::EncodeAnsi(c), platform::TextEncoding::Ansi) != c) {
            const char32_t code =
                pair ? 0x10000 + ((char32_t{c[0]} - 0xD800) << 10) + (c[1] - 0xDC00) : c[0];
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
            return hex;
        }
        i += pair ? 1 : 0;
    }
    return "a character";
}

// Whether text holds a surrogate without its pair, which no encoding of a file can hold.
bool HasLoneSurrogate(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
            text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i;
        } else if (text[i] >= 0xD800 && text[i] <= 0xDFFF) {
            return true;
        }
    }
    return false;
}

// text with each of its line breaks as newline.
std::u16string WithBreaks(std::u16string_view text, std::string_view newline) {
    const std::u16string wanted(newline.begin(), newline.end());
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            out += wanted;
            i += text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 1 : 0;
        } else {
            out += text[i];
        }
    }
    return out;
}

duk_ret_t WriteText(duk_context* ctx) {
    // The script's values first: reading them may run its code (a getter of the options).
    const std::u16string name = TextAt(ctx, 0);
    const std::u16string text = TextAt(ctx, 1);
    const Options o = OptionsAt(ctx, 2);
    const Session& session = Engine::SessionOf(ctx);
    const std::string shown = MyFunc::ToUtf8(name);
    if (!PlainName(name)) {
        Raise(ctx, DUK_ERR_RANGE_ERROR,
              "k316.writeText: " + shown +
                  " is no file of the script's own folder; give a name without a folder");
    }
    const auto refuse = [&](const std::string& why) {
        Raise(ctx, DUK_ERR_ERROR, "k316.writeText: cannot write " + shown + ": " + why);
    };
    if (platform::IsDeviceName(name)) {
        refuse("Windows takes it for a device");
    }
    const std::optional<std::filesystem::path> file = InFolder(session.scriptFolder, name, true);
    if (!file) {
        refuse("it leads out of the script's folder");
    }
    const std::u16string path = file->u16string();
    for (const std::u16string* kept : {&session.hostFile, &session.answerFile, &session.script}) {
        if (!kept->empty() && platform::SameFile(path, *kept)) {
            refuse(kept == &session.script ? "it is the script"
                                           : "it is the host's file, which only the answer writes");
        }
    }
    if (HasLoneSurrogate(text)) {
        refuse("the text holds a surrogate without its pair");
    }
    const std::u16string lines = WithBreaks(text, o.newline);
    std::string bytes;
    if (o.encoding == Encoding::kAnsi) {
        if (const std::string c = NotInAnsi(lines); !c.empty()) {
            refuse(c + " has no form in the ANSI code page; write UTF-8");
        }
        bytes = platform::EncodeAnsi(lines);
    } else {
        bytes = o.encoding == Encoding::kUtf8Mark ? "\xEF\xBB\xBF" : "";
        platform::AppendUtf8(lines, bytes);
    }
    std::error_code error;
    if (!platform::ReplaceFileWith(
            path, [&bytes](const platform::BlockWriter& write) { write(bytes); }, error)) {
        std::string reason = error.message();
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) {
            reason.pop_back();
        }
        refuse(reason);
    }
    return 0;
}

}  // namespace

void BindWriteText(duk_context* ctx) {
    BindFunction(ctx, -1, "writeText", WriteText, 3);
}

}  // namespace k316js
