// What a script has of the machine besides jg: its arguments, the host file's name, the text
// of a parameter file in its own folder (a regular file, reached through no link that leads out
// of the folder), and standard output. Nothing else: the engine has no
// file, process or network access of its own.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "helpers/MyFunc.h"
#include "platform/Files.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/bind/Folder.h"
#include "tools/k316js/engine/Engine.h"
#include "tools/k316js/engine/Strings.h"
#include "tools/k316js/text/ScriptText.h"

namespace k316js {

namespace {

duk_ret_t ReadText(duk_context* ctx) {
    const Session& session = Engine::SessionOf(ctx);
    const std::u16string name = TextAt(ctx, 0);
    if (!PlainName(name)) {
        Raise(ctx, DUK_ERR_RANGE_ERROR,
              "k316.readText: " + MyFunc::ToUtf8(name) +
                  " is no file of the script's own folder; give a name without a folder");
    }
    const std::optional<std::filesystem::path> file = InFolder(session.scriptFolder, name);
    // Only a regular file: a folder, a device, a pipe or a reserved name of Windows (NUL, AUX,
    // COM1 ...) could wait or never end.
    const std::optional<std::string> bytes =
        file ? platform::LoadRegularFile(file->u16string(), static_cast<std::size_t>(-1))
             : std::nullopt;
    if (!bytes) {
        Raise(ctx, DUK_ERR_ERROR,
              "k316.readText: cannot read " + MyFunc::ToUtf8(name) + " beside the script");
    }
    PushText(ctx, ParameterText(*bytes));
    return 1;
}

duk_ret_t Print(duk_context* ctx) {
    const Session& session = Engine::SessionOf(ctx);
    const std::string line = PrintedLine(ctx);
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
    BindWriteText(ctx);
    duk_put_prop_string(ctx, -2, "k316");
    duk_pop(ctx);
}

}  // namespace k316js
