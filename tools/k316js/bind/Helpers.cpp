// MyFunc for scripts: the helpers on numbers and texts in the forms of the exchange file.
// The file helpers are left out (a script reaches no file but through jg and k316.readText),
// as are those on bytes (a script's texts are UTF-16 already).
#include "helpers/MyFunc.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/bind/Call.h"

namespace k316js {

namespace {

template <auto Fn>
duk_ret_t Helper(duk_context* ctx) {
    // A helper is no operation: it is given no drawing.
    return CallFitting<Fn>(ctx, [] {});
}

struct HelperBinding {
    const char* name;
    duk_c_function function;
};

const HelperBinding kHelpers[] = {
    {"StrInt", Helper<&MyFunc::StrInt>},
    {"IntStr", Helper<&MyFunc::IntStr>},
    {"StrFloat", Helper<&MyFunc::StrFloat>},
    {"FloatStr", Helper<&MyFunc::FloatStr>},
    {"PointDist", Helper<&MyFunc::PointDist>},
    {"StrLength", Helper<&MyFunc::StrLength>},
    {"CharAt", Helper<&MyFunc::CharAt>},
    {"StrIndex", Helper<&MyFunc::StrIndex>},
    {"StrTail", Helper<&MyFunc::StrTail>},
    {"StrPart", Helper<&MyFunc::StrPart>},
    {"StripBlanks", Helper<&MyFunc::StripBlanks>},
    {"IsHalfWidth", Helper<&MyFunc::IsHalfWidth>},
    {"SurrogateKind", Helper<&MyFunc::SurrogateKind>},
    {"EscPressed", Helper<&MyFunc::EscPressed>},
    {"MakeRGB", Helper<&MyFunc::MakeRGB>},
};

}  // namespace

void BindHelpers(duk_context* ctx) {
    duk_push_global_object(ctx);
    duk_push_object(ctx);
    for (const HelperBinding& h : kHelpers) {
        BindFunction(ctx, -1, h.name, h.function, DUK_VARARGS);
    }
    duk_put_prop_string(ctx, -2, "MyFunc");
    duk_pop(ctx);
}

}  // namespace k316js
