/*
 * Checks script values on their way into C++ and turns failures into script errors. PushFunction
 * enters a C function and its magic number in a process-wide table and gives the engine Guarded,
 * which looks the pair up at each call and converts C++ exceptions. Checks such as IntegerAt and
 * AttrAt end a bad call through Raise, which blames the calling script line and does not return.
 * Because the engine's own magic number is the table index, bound code must ask CurrentMagic for
 * the one it was pushed with.
 */
#include "tools/k316js/bind/Arguments.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <new>

#include "tools/k316js/engine/Strings.h"

namespace k316js {

namespace {

std::string Ordinal(duk_idx_t idx) {
    return "argument " + std::to_string(idx + 1);
}

[[noreturn]] void WrongArgument(duk_context* ctx, duk_idx_t idx, std::string_view wanted) {
    Raise(ctx, DUK_ERR_TYPE_ERROR,
          RunningName(ctx) + ": " + Ordinal(idx) + " must be " + std::string(wanted) + ", not " +
              GivenText(ctx, idx));
}

void RequireMember(duk_context* ctx, duk_idx_t object, const char* member, int32_t& out) {
    duk_get_prop_string(ctx, object, member);
    // NAN stands for a non-number. The truncation test refuses 2.5, and the range test refuses
    // infinities, which equal their own truncation, before the cast could overflow.
    const double value = duk_get_number_default(ctx, -1, NAN);
    if (!duk_is_number(ctx, -1) || value != std::trunc(value) || value < INT32_MIN ||
        value > INT32_MAX) {
        duk_pop(ctx);
        Raise(ctx, DUK_ERR_TYPE_ERROR,
              RunningName(ctx) + ": " + Ordinal(object) + " must be attributes with the integer " +
                  member);
    }
    out = static_cast<int32_t>(value);
    duk_pop(ctx);
}

// Every C function that scripts call runs inside Guarded, which finds the function and its
// magic number by its own magic number, an index into this table. The table is the same for
// every run of the process: a binding is entered once and found again.
struct Bound {
    duk_c_function f;
    duk_int_t magic;
};
// Entries are neither removed nor changed once entered, so an index handed to the engine stays
// valid; the size also keeps each index within the 16 bits that Duktape has for a magic number.
constexpr size_t kMostBound = 4096;
std::array<Bound, kMostBound> bound;
size_t boundCount = 0;
std::mutex boundLock;

duk_int_t Enter(duk_context* ctx, duk_c_function f, duk_int_t magic) {
    const std::lock_guard<std::mutex> hold(boundLock);
    for (size_t i = 0; i < boundCount; ++i) {
        if (bound[i].f == f && bound[i].magic == magic) {
            return static_cast<duk_int_t>(i);
        }
    }
    if (boundCount == kMostBound) {
        Raise(ctx, DUK_ERR_ERROR, "k316js: too many bindings");
    }
    bound[boundCount] = {f, magic};
    return static_cast<duk_int_t>(boundCount++);
}

duk_ret_t Guarded(duk_context* ctx) {
    const Bound& b = bound[static_cast<size_t>(duk_get_current_magic(ctx))];
    std::string failure;
    try {
        return b.f(ctx);
    } catch (const std::bad_alloc&) {
        failure = "out of memory";
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Outside the handler: the engine's own errors unwind as exceptions too.
    Raise(ctx, DUK_ERR_ERROR, RunningName(ctx) + ": " + failure);
}

}  // namespace

std::string GivenText(duk_context* ctx, duk_idx_t idx) {
    if (idx >= duk_get_top(ctx)) {
        return "nothing";
    }
    // This test comes before duk_is_string, which is true of a Symbol as well.
    if (duk_is_symbol(ctx, idx)) {
        return "a Symbol";
    }
    std::string given = duk_is_number(ctx, idx)   ? "the number "
                        : duk_is_string(ctx, idx) ? "the string "
                                                  : "";
    // duk_safe_to_string replaces the value at idx by its string, so this function is for
    // arguments that are about to be reported, not for ones still to be read.
    return given + duk_safe_to_string(ctx, idx);
}

duk_int_t CurrentMagic(duk_context* ctx) {
    return bound[static_cast<size_t>(duk_get_current_magic(ctx))].magic;
}

void Raise(duk_context* ctx, duk_errcode_t code, const std::string& message) {
    // The "%s" keeps a percent sign in the message from being read as a format.
    duk_push_error_object(ctx, code, "%s", message.c_str());
    // The line is the script's: the innermost caller that is no C function.
    for (duk_int_t level = -1; level >= -64; --level) {
        // Level -1 is the running C function itself; an entry without a positive line is passed
        // over, and undefined means that the call stack has ended.
        duk_inspect_callstack_entry(ctx, level);
        if (duk_is_undefined(ctx, -1)) {
            duk_pop(ctx);
            break;
        }
        duk_get_prop_string(ctx, -1, "lineNumber");
        const duk_int_t line = duk_get_int(ctx, -1);
        duk_pop(ctx);
        if (line > 0) {
            duk_get_prop_string(ctx, -1, "function");
            duk_get_prop_string(ctx, -1, "fileName");
            // The stack is error, entry, function, file name here, so -4 is the error.
            duk_put_prop_string(ctx, -4, "fileName");
            duk_pop_2(ctx);
            duk_push_int(ctx, line);
            duk_put_prop_string(ctx, -2, "lineNumber");
            break;
        }
        duk_pop(ctx);
    }
    duk_throw_raw(ctx);
    // The engine's header does not mark duk_throw_raw as never returning, which it is.
    std::abort();
}

std::string RunningName(duk_context* ctx) {
    duk_push_current_function(ctx);
    duk_get_prop_string(ctx, -1, "name");
    std::string name = duk_is_string(ctx, -1) ? GetUtf8(ctx, -1) : "operation";
    duk_pop_2(ctx);
    return name;
}

void PushFunction(duk_context* ctx, duk_c_function f, duk_idx_t nargs, const std::string& name,
                  duk_int_t magic) {
    const duk_int_t index = Enter(ctx, f, magic);
    duk_push_c_function(ctx, Guarded, nargs);
    duk_set_magic(ctx, -1, index);
    duk_push_string(ctx, "name");
    duk_push_string(ctx, name.c_str());
    // A function's name is not writable, so it is defined by force instead of put; key and value
    // are popped and the function stays on top.
    duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_FORCE);
}

void BindFunction(duk_context* ctx, duk_idx_t idx, const char* name, duk_c_function f,
                  duk_idx_t nargs, duk_int_t magic) {
    // Made absolute first, since the function pushed next would shift what a negative idx means:
    // -1 would then be the function itself.
    idx = duk_normalize_index(ctx, idx);
    PushFunction(ctx, f, nargs, name, magic);
    duk_put_prop_string(ctx, idx, name);
}

double NumberAt(duk_context* ctx, duk_idx_t idx) {
    // No conversion is tried: the string "5" is refused, while NaN and the infinities are numbers
    // and pass.
    if (!duk_is_number(ctx, idx)) {
        WrongArgument(ctx, idx, "a number");
    }
    return duk_get_number(ctx, idx);
}

int32_t IntegerAt(duk_context* ctx, duk_idx_t idx) {
    const double value = duk_is_number(ctx, idx) ? duk_get_number(ctx, idx) : NAN;
    // Written as a negated conjunction so that NAN, which fails each comparison, is refused;
    // 2147483648 fails the upper bound, and -2147483648 passes.
    if (!(value == std::trunc(value) && value >= INT32_MIN && value <= INT32_MAX)) {
        WrongArgument(ctx, idx, "an integer");
    }
    return static_cast<int32_t>(value);
}

bool BooleanAt(duk_context* ctx, duk_idx_t idx) {
    if (!duk_is_boolean(ctx, idx)) {
        WrongArgument(ctx, idx, "true or false");
    }
    return duk_get_boolean(ctx, idx) != 0;
}

bool IsText(duk_context* ctx, duk_idx_t idx) {
    // The engine keeps a Symbol as a string of bytes that are no text.
    return duk_is_string(ctx, idx) && !duk_is_symbol(ctx, idx);
}

std::u16string TextAt(duk_context* ctx, duk_idx_t idx) {
    if (!IsText(ctx, idx)) {
        WrongArgument(ctx, idx, "a string");
    }
    return GetText(ctx, idx);
}

DazIvuve::TJwwEntAttr AttrAt(duk_context* ctx, duk_idx_t idx) {
    if (!duk_is_object(ctx, idx)) {
        WrongArgument(ctx, idx, "attributes (an object with IPNo, LGrp, Lay, Col, Ltp, Wid, Attr)");
    }
    // RequireMember pushes values and reports idx + 1, so it needs an absolute index: 2 gives
    // "argument 3".
    idx = duk_normalize_index(ctx, idx);
    DazIvuve::TJwwEntAttr at;
    RequireMember(ctx, idx, "IPNo", at.IPNo);
    RequireMember(ctx, idx, "LGrp", at.LGrp);
    RequireMember(ctx, idx, "Lay", at.Lay);
    RequireMember(ctx, idx, "Col", at.Col);
    RequireMember(ctx, idx, "Ltp", at.Ltp);
    RequireMember(ctx, idx, "Wid", at.Wid);
    RequireMember(ctx, idx, "Attr", at.Attr);
    return at;
}

void PushValue(duk_context* ctx, int32_t v) {
    duk_push_int(ctx, v);
}

void PushValue(duk_context* ctx, double v) {
    duk_push_number(ctx, v);
}

void PushValue(duk_context* ctx, bool v) {
    duk_push_boolean(ctx, v);
}

void PushValue(duk_context* ctx, const std::u16string& v) {
    PushText(ctx, v);
}

void PutAttr(duk_context* ctx, duk_idx_t idx, const DazIvuve::TJwwEntAttr& at) {
    idx = duk_normalize_index(ctx, idx);
    const std::pair<const char*, int32_t> members[] = {
        {"IPNo", at.IPNo}, {"LGrp", at.LGrp}, {"Lay", at.Lay},   {"Col", at.Col},
        {"Ltp", at.Ltp},   {"Wid", at.Wid},   {"Attr", at.Attr},
    };
    for (const auto& [name, value] : members) {
        duk_push_int(ctx, value);
        // The put pops the value, so the stack is level again before the next member.
        duk_put_prop_string(ctx, idx, name);
    }
}

}  // namespace k316js
