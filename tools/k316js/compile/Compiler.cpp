#include "tools/k316js/compile/Compiler.h"

#include <string>
#include <utility>

#include "helpers/MyFunc.h"
#include "tools/k316js/engine/Engine.h"
#include "tools/k316js/engine/Strings.h"
#include "tools/k316js/prelude/Prelude.h"

namespace k316js {

// Generated at build time into the build tree (compile/Embed.js).
extern const std::string_view kCompilerSource;
extern const std::string_view kCompileSource;

std::variant<CompiledScript, ScriptError> Compile(std::u16string_view script,
                                                  const std::u16string& name, MemoryBudget& budget,
                                                  const std::atomic<Stop>& stop, Session& session) {
    Engine engine(budget, stop, session);
    engine.ForScript(name, {});
    duk_context* ctx = engine.Context();
    if (auto error = LoadPrelude(engine)) {
        return std::move(*error);
    }
    for (const std::string_view part : {kCompileSource, kCompilerSource}) {
        if (auto error = engine.RunOwnCode(part)) {
            return std::move(*error);
        }
    }
    // A first line "#!..." (a script made runnable on Linux) becomes a comment; the lines stay.
    std::u16string text(script);
    if (text.starts_with(u"#!")) {
        text.replace(0, 2, u"//");
    }
    PushText(ctx, text);
    duk_put_global_string(ctx, "$k316jsScript");
    if (auto error =
            engine.Run(u"$k316jsResult = k316jsCompile($k316jsScript);", Engine::kOwnCode)) {
        // The compiler parses by recursion in the engine, which reaches some 300 levels of
        // nesting where the engine's own compiler reaches thousands: a script that the compiler
        // cannot take for another reason than a mistake in it goes to the engine as it is,
        // which then compiles it as ES5 or tells its own error.
        if (error->kind != ScriptError::Kind::kThrown) {
            return std::move(*error);
        }
        return CompiledScript{text, {}};
    }
    duk_get_global_string(ctx, "$k316jsResult");
    if (duk_get_prop_string(ctx, -1, "code")) {
        CompiledScript compiled{GetText(ctx, -1), {}};
        duk_pop(ctx);
        duk_get_prop_string(ctx, -1, "lines");
        const duk_size_t n = duk_get_length(ctx, -1);
        compiled.lines.reserve(n);
        for (duk_size_t i = 0; i < n; ++i) {
            duk_get_prop_index(ctx, -1, static_cast<duk_uarridx_t>(i));
            compiled.lines.push_back(duk_get_int(ctx, -1));
            duk_pop(ctx);
        }
        duk_pop_2(ctx);
        return compiled;
    }
    duk_pop(ctx);
    std::u16string where = name;
    for (const char* key : {"line", "column"}) {
        duk_get_prop_string(ctx, -1, key);
        where += u':';
        where += MyFunc::FromUtf8(std::to_string(duk_get_int(ctx, -1)));
        duk_pop(ctx);
    }
    duk_get_prop_string(ctx, -1, "message");
    ScriptError error{ScriptError::Kind::kThrown, where + u": SyntaxError: " + GetText(ctx, -1)};
    duk_pop_2(ctx);
    return error;
}

}  // namespace k316js
