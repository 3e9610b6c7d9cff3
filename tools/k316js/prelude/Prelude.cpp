#include "tools/k316js/prelude/Prelude.h"

#include <ostream>
#include <string>

#include "tools/k316js/Session.h"
#include "tools/k316js/engine/Strings.h"

namespace k316js {

// Generated at build time into the build tree (compile/Embed.js).
extern const std::string_view kPrelude;

namespace {

// console.log and console.error: their arguments as texts, one blank apart, on one line, as
// print writes them.
template <bool toError>
duk_ret_t ConsoleWrite(duk_context* ctx) {
    const Session& session = Engine::SessionOf(ctx);
    std::ostream* stream = toError ? session.err : session.out;
    const std::string line = PrintedLine(ctx);
    if (stream != nullptr) {
        stream->write(line.data(), static_cast<std::streamsize>(line.size()));
    }
    return 0;
}

void BindConsole(duk_context* ctx) {
    struct Method {
        const char* name;
        duk_c_function function;
    };
    const Method methods[] = {{"log", ConsoleWrite<false>},
                              {"info", ConsoleWrite<false>},
                              {"debug", ConsoleWrite<false>},
                              {"error", ConsoleWrite<true>},
                              {"warn", ConsoleWrite<true>}};
    duk_push_global_object(ctx);
    duk_push_object(ctx);
    for (const Method& m : methods) {
        duk_push_c_function(ctx, m.function, DUK_VARARGS);
        duk_put_prop_string(ctx, -2, m.name);
    }
    duk_put_prop_string(ctx, -2, "console");
    duk_pop(ctx);
}

}  // namespace

std::optional<ScriptError> LoadPrelude(Engine& engine) {
    BindConsole(engine.Context());
    return engine.RunOwnCode(kPrelude);
}

}  // namespace k316js
