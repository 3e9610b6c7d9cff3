// Script values as the arguments of the library's operations, and the errors a script gets
// for wrong ones: a TypeError that names the operation, never a crash.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "duktape.h"
#include "exchange/DazIvuve.h"

namespace k316js {

// Throws an error of the engine's class code (DUK_ERR_TYPE_ERROR, DUK_ERR_RANGE_ERROR, ...)
// with message, blamed on the script's line that called the running C function.
[[noreturn]] void Raise(duk_context* ctx, duk_errcode_t code, const std::string& message);

// The name that the running C function was bound under, for messages.
std::string RunningName(duk_context* ctx);

// Pushes a C function of nargs arguments (DUK_VARARGS for any) that errors call name. A C++
// exception that leaves f (std::bad_alloc when the memory runs out) reaches the script as an
// Error that names the function and says what happened.
void PushFunction(duk_context* ctx, duk_c_function f, duk_idx_t nargs, const std::string& name,
                  duk_int_t magic = 0);

// "the number 5", "the string a", "a Symbol", "nothing": the script's value at idx, for messages.
std::string GivenText(duk_context* ctx, duk_idx_t idx);

// The magic number that the running C function was pushed with.
duk_int_t CurrentMagic(duk_context* ctx);

// Defines name on the object at idx as a C function of nargs arguments (DUK_VARARGS for any),
// whose name errors use.
void BindFunction(duk_context* ctx, duk_idx_t idx, const char* name, duk_c_function f,
                  duk_idx_t nargs, duk_int_t magic = 0);

// The checks of one argument; each raises a TypeError naming the operation and the argument.
double NumberAt(duk_context* ctx, duk_idx_t idx);
int32_t IntegerAt(duk_context* ctx, duk_idx_t idx);
bool BooleanAt(duk_context* ctx, duk_idx_t idx);
// A string, not a Symbol.
bool IsText(duk_context* ctx, duk_idx_t idx);
std::u16string TextAt(duk_context* ctx, duk_idx_t idx);
// An object with the seven members of TJwwEntAttr, each an integer: the att of an entity or a
// plain object.
DazIvuve::TJwwEntAttr AttrAt(duk_context* ctx, duk_idx_t idx);
// Writes the members of at into the object at idx (through their setters for an entity's att).
void PutAttr(duk_context* ctx, duk_idx_t idx, const DazIvuve::TJwwEntAttr& at);

// A value of the library as a script value, and back: the argument at idx checked as above.
void PushValue(duk_context* ctx, int32_t v);
void PushValue(duk_context* ctx, double v);
void PushValue(duk_context* ctx, bool v);
void PushValue(duk_context* ctx, const std::u16string& v);
inline void TakeValue(duk_context* ctx, duk_idx_t idx, int32_t& v) {
    v = IntegerAt(ctx, idx);
}
inline void TakeValue(duk_context* ctx, duk_idx_t idx, double& v) {
    v = NumberAt(ctx, idx);
}
inline void TakeValue(duk_context* ctx, duk_idx_t idx, bool& v) {
    v = BooleanAt(ctx, idx);
}
inline void TakeValue(duk_context* ctx, duk_idx_t idx, std::u16string& v) {
    v = TextAt(ctx, idx);
}

// How a parameter of type T of a library operation takes a script value.
template <class T>
struct Param;

template <>
struct Param<double> {
    static constexpr std::string_view kName = "number";
    static bool Matches(duk_context* ctx, duk_idx_t i) { return duk_is_number(ctx, i) != 0; }
    static double Take(duk_context* ctx, duk_idx_t i) { return NumberAt(ctx, i); }
};
template <>
struct Param<int32_t> {
    static constexpr std::string_view kName = "integer";
    static bool Matches(duk_context* ctx, duk_idx_t i) { return duk_is_number(ctx, i) != 0; }
    static int32_t Take(duk_context* ctx, duk_idx_t i) { return IntegerAt(ctx, i); }
};
template <>
struct Param<bool> {
    static constexpr std::string_view kName = "boolean";
    static bool Matches(duk_context* ctx, duk_idx_t i) { return duk_is_boolean(ctx, i) != 0; }
    static bool Take(duk_context* ctx, duk_idx_t i) { return BooleanAt(ctx, i); }
};
template <>
struct Param<std::u16string_view> {
    static constexpr std::string_view kName = "string";
    static bool Matches(duk_context* ctx, duk_idx_t i) { return IsText(ctx, i); }
    static std::u16string Take(duk_context* ctx, duk_idx_t i) { return TextAt(ctx, i); }
};
template <>
struct Param<std::u16string> : Param<std::u16string_view> {};
template <>
struct Param<const std::u16string&> : Param<std::u16string_view> {};
template <>
struct Param<const DazIvuve::TJwwEntAttr&> {
    static constexpr std::string_view kName = "attributes";
    static bool Matches(duk_context* ctx, duk_idx_t i) { return duk_is_object(ctx, i) != 0; }
    static DazIvuve::TJwwEntAttr Take(duk_context* ctx, duk_idx_t i) { return AttrAt(ctx, i); }
};

}  // namespace k316js
