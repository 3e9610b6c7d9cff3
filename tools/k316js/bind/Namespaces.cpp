// jg, DazIvuve, MyFunc and k316 know their members: a name that one of them does not have is an
// error where the script reads or writes it, not undefined (the loop over jg.EntlineN that
// never runs) nor a new member that nothing reads. Each is a Proxy of the object that the
// bindings made; what that object has reads and writes as before.
#include <string>
#include <vector>

#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/bind/Names.h"
#include "tools/k316js/engine/Strings.h"

namespace k316js {

namespace {

std::vector<std::string> OwnNames(duk_context* ctx, duk_idx_t object) {
    std::vector<std::string> names;
    duk_enum(ctx, object, DUK_ENUM_OWN_PROPERTIES_ONLY);
    while (duk_next(ctx, -1, 0)) {
        names.push_back(GetUtf8(ctx, -1));
        duk_pop(ctx);
    }
    duk_pop(ctx);
    return names;
}

// Whether the key at 1 is a Symbol or names what the target at 0 has (its own members and
// Object.prototype's); the key is a string afterwards unless it is a Symbol.
bool Known(duk_context* ctx) {
    if (duk_is_symbol(ctx, 1)) {
        return true;
    }
    duk_to_string(ctx, 1);
    duk_dup(ctx, 1);
    return duk_has_prop(ctx, 0) != 0;
}

// get(target, key, receiver); the trap is named as the script names its object.
duk_ret_t GetMember(duk_context* ctx) {
    if (Known(ctx)) {
        duk_dup(ctx, 1);
        duk_get_prop(ctx, 0);
        return 1;
    }
    // JSON asks every object for it.
    if (std::string(duk_get_string(ctx, 1)) == "toJSON") {
        duk_push_undefined(ctx);
        return 1;
    }
    NoMember(ctx, RunningName(ctx), 1, OwnNames(ctx, 0));
}

// set(target, key, value, receiver)
duk_ret_t SetMember(duk_context* ctx) {
    if (!Known(ctx) || duk_is_symbol(ctx, 1)) {
        if (duk_is_symbol(ctx, 1)) {
            Raise(ctx, DUK_ERR_TYPE_ERROR, RunningName(ctx) + " has no member of a Symbol");
        }
        NoMember(ctx, RunningName(ctx), 1, OwnNames(ctx, 0));
    }
    duk_dup(ctx, 1);
    duk_dup(ctx, 2);
    duk_put_prop(ctx, 0);
    duk_push_true(ctx);
    return 1;
}

}  // namespace

void GuardMembers(duk_context* ctx, const char* name) {
    duk_push_object(ctx);
    duk_push_string(ctx, "get");
    PushFunction(ctx, GetMember, 3, name);
    duk_put_prop(ctx, -3);
    duk_push_string(ctx, "set");
    PushFunction(ctx, SetMember, 4, name);
    duk_put_prop(ctx, -3);
    duk_push_proxy(ctx, 0);
}

}  // namespace k316js
