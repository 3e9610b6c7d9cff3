// What a script has of the machine besides jg: its arguments, the host file's name, the text
// of a parameter file in its own folder, and standard output. Nothing else: the engine has no
// file, process or network access of its own.
#include <string>

#include "helpers/MyFunc.h"
#include "platform/Files.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/engine/Engine.h"
#include "tools/k316js/engine/Strings.h"

namespace k316js {

namespace {

// A name of a file in the script's folder: no folder part, no drive, not "." or "..".
bool PlainName(const std::u16string& name) {
    return !name.empty() && name != u"." && name != u".." &&
           name.find_first_of(u"/\\:", 0, 3) == std::u16string::npos &&
           name.find(u'\0') == std::u16string::npos;
}

duk_ret_t ReadText(duk_context* ctx) {
    const Session& session = Engine::SessionOf(ctx);
    const std::u16string name = TextAt(ctx, 0);
    if (!PlainName(name)) {
        Raise(ctx, DUK_ERR_RANGE_ERROR,
              "k316.readText: " + MyFunc::ToUtf8(name) +
                  " is no file of the script's own folder; give a name without a folder");
    }
    const auto lines = platform::LoadTextLines(session.scriptFolder + name);
    if (!lines) {
        Raise(ctx, DUK_ERR_ERROR,
              "k316.readText: cannot read " + MyFunc::ToUtf8(name) + " beside the script");
    }
    std::u16string text;
    for (const std::u16string& line : *lines) {
        text += line;
        text += u'\n';
    }
    PushText(ctx, text);
    return 1;
}

duk_ret_t Print(duk_context* ctx) {
    const Session& session = Engine::SessionOf(ctx);
    const duk_idx_t count = duk_get_top(ctx);
    std::string line;
    for (duk_idx_t i = 0; i < count; ++i) {
        duk_to_string(ctx, i);
        if (i > 0) {
            line += ' ';
        }
        line += GetUtf8(ctx, i);
    }
    line += '\n';
    session.out->write(line.data(), static_cast<std::streamsize>(line.size()));
    return 0;
}

}  // namespace

void BindSandbox(duk_context* ctx) {
    const Session& session = Engine::SessionOf(ctx);
    duk_push_global_object(ctx);
    BindFunction(ctx, -1, "print", Print, DUK_VARARGS);
    duk_push_object(ctx);
    const duk_idx_t args = duk_push_array(ctx);
    for (size_t i = 0; i < session.args.size(); ++i) {
        PushText(ctx, MyFunc::FromUtf8(session.args[i]));
        duk_put_prop_index(ctx, args, static_cast<duk_uarridx_t>(i));
    }
    duk_put_prop_string(ctx, -2, "args");
    PushText(ctx, session.hostFile);
    duk_put_prop_string(ctx, -2, "file");
    BindFunction(ctx, -1, "readText", ReadText, 1);
    duk_put_prop_string(ctx, -2, "k316");
    duk_pop(ctx);
}

}  // namespace k316js
