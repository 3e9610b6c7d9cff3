// Calling a C++ function with a script's arguments: the overload whose parameters the
// arguments fit, each argument checked (Arguments.h), the result pushed.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "duktape.h"
#include "exchange/DazIvuve.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/engine/Strings.h"

namespace k316js {

template <class F>
struct Callable;
// An operation of TJGdata.
template <class R, class... A>
struct Callable<R (DazIvuve::TJGdata::*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
};
// A free function (the helpers).
template <class R, class... A>
struct Callable<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
};

template <auto Fn>
constexpr duk_idx_t kArity = std::tuple_size_v<typename Callable<decltype(Fn)>::Args>;

template <auto Fn, size_t K>
using ParamOf = Param<std::tuple_element_t<K, typename Callable<decltype(Fn)>::Args>>;

// Whether the arguments on the stack are as many as Fn takes and of the kinds it takes.
template <auto Fn>
bool Fits(duk_context* ctx) {
    if (duk_get_top(ctx) != kArity<Fn>) {
        return false;
    }
    return [&]<size_t... K>(std::index_sequence<K...>) {
        return (ParamOf<Fn, K>::Matches(ctx, K) && ...);
    }
    (std::make_index_sequence<kArity<Fn>>{});
}

// "(number, number, string)"
template <auto Fn>
std::string Signature() {
    std::string text = "(";
    [&]<size_t... K>(std::index_sequence<K...>) {
        ((text += (K == 0 ? "" : ", ") + std::string(ParamOf<Fn, K>::kName)), ...);
    }
    (std::make_index_sequence<kArity<Fn>>{});
    return text + ")";
}

// Calls Fn (on the drawing that drawing() gives once they are read, when it is an operation)
// with the arguments on the stack, checked from the first to the last; returns the number of
// results pushed.
template <auto Fn, class Drawing>
duk_ret_t Invoke(duk_context* ctx, const Drawing& drawing) {
    return [&]<size_t... K>(std::index_sequence<K...>)->duk_ret_t {
        // Braces: the arguments are converted in order.
        std::tuple args{ParamOf<Fn, K>::Take(ctx, K)...};
        const auto call = [&] {
            if constexpr (std::is_member_function_pointer_v<decltype(Fn)>) {
                return (drawing().*Fn)(std::get<K>(args)...);
            } else {
                return Fn(std::get<K>(args)...);
            }
        };
        if constexpr (std::is_void_v<typename Callable<decltype(Fn)>::Result>) {
            call();
            return 0;
        } else {
            PushValue(ctx, call());
            return 1;
        }
    }
    (std::make_index_sequence<kArity<Fn>>{});
}

// The TypeError of arguments that fit none of the forms Fns.
template <auto... Fns>
[[noreturn]] void RaiseFitsNone(duk_context* ctx) {
    const duk_idx_t given = duk_get_top(ctx);
    std::string forms;
    ((forms += (forms.empty() ? "" : " or ") + Signature<Fns>()), ...);
    Raise(ctx, DUK_ERR_TYPE_ERROR,
          RunningName(ctx) + ": takes " + forms + ", given " + std::to_string(given) +
              (given == 1 ? " argument" : " arguments") + " that fit none");
}

// Calls the first of Fns that the arguments fit. When none fits: with one form and the right
// count, the argument that does not fit raises its TypeError; otherwise a TypeError lists the
// forms.
template <auto... Fns, class Drawing>
duk_ret_t CallFitting(duk_context* ctx, const Drawing& drawing) {
    duk_ret_t pushed = -1;
    const bool called = ((Fits<Fns>(ctx) && (pushed = Invoke<Fns>(ctx, drawing), true)) || ...);
    if (called) {
        return pushed;
    }
    if constexpr (sizeof...(Fns) == 1) {
        if (duk_get_top(ctx) == (kArity<Fns> + ...)) {
            return (Invoke<Fns>(ctx, drawing) + ...);
        }
    }
    RaiseFitsNone<Fns...>(ctx);
}

// The arguments of a call of Fn, checked and converted as CallFitting<Fn> checks them, for a
// call made later.
template <auto Fn>
auto TakeArguments(duk_context* ctx) {
    if (duk_get_top(ctx) != kArity<Fn>) {
        RaiseFitsNone<Fn>(ctx);
    }
    return [&]<size_t... K>(std::index_sequence<K...>) {
        // Braces: the arguments are converted in order.
        return std::tuple{ParamOf<Fn, K>::Take(ctx, K)...};
    }
    (std::make_index_sequence<kArity<Fn>>{});
}

}  // namespace k316js
