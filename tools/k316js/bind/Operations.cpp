// The operations of TJGdata for scripts. One C function per name; an operation of several
// overloads takes the one whose parameters the arguments fit, as C++ would pick it.
#include <cstdint>
#include <string>
#include <tuple>

#include "helpers/MyFunc.h"
#include "platform/Files.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/bind/Call.h"
#include "tools/k316js/bind/Records.h"
#include "tools/k316js/engine/Engine.h"
#include "tools/k316js/engine/Strings.h"

namespace k316js {

namespace {

using DazIvuve::TJGdata;
using DazIvuve::TJwwEntAttr;

// The pointer type of an operation with parameters A and no result. Braces around an overloaded
// name, as in Op<I>{&TJGdata::S_Attr}, choose the overload with exactly these parameters, so A
// must repeat the declaration: SendMem needs std::u16string where S_Comment needs S.
template <class... A>
using Op = void (TJGdata::*)(A...);
using D = double;
using I = int32_t;
using B = bool;
using S = std::u16string_view;
using At = const TJwwEntAttr&;

// Magic bits: the operation writes into the answer, which must then be saved; it empties every
// entity list; it writes a command line, for which the writing side must be armed (below); it
// arms the writing side itself (S_Init).
constexpr duk_int_t kWritesAnswer = 1;
constexpr duk_int_t kEmptiesLists = 2;
constexpr duk_int_t kCommand = 4;
constexpr duk_int_t kArms = 8;

// The bookkeeping of a call of an operation around call, which makes it (on the drawing or
// not) and returns the number of results pushed.
template <class Call>
duk_ret_t Around(duk_context* ctx, Session& session, const Call& call) {
    const duk_int_t magic = CurrentMagic(ctx);
    // The tool's own start calls S_Init after the read, and a script that forgets it would
    // answer with the change tracking of the read (its first attribute lines lost): k316js
    // arms the writing side before the first command instead, as S_Init would. Adders before
    // it still take the working attributes of the read, as in C++.
    if ((magic & kCommand) != 0 && !session.writingArmed) {
        session.Jg().S_Init();
        session.writingArmed = true;
    }
    const duk_ret_t pushed = call();
    if ((magic & kEmptiesLists) != 0) {
        EntityListsMoved(session);
    }
    if ((magic & kArms) != 0) {
        session.writingArmed = true;
    }
    if ((magic & kWritesAnswer) != 0) {
        session.answerChanged = true;
    }
    return pushed;
}

// The arguments are all read (Call.h) before the library is called: nothing of the drawing is
// held while their conversion runs script code.
template <auto... Fns>
duk_ret_t Operation(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    return Around(ctx, session, [&] {
        const CounterWatch watch(session);
        return CallFitting<Fns...>(ctx, [&]() -> TJGdata& { return session.Jg(); });
    });
}

// A whole-drawing answer (S_Drawing, S_EntAll, S_EntAllp): its arguments checked as the
// operation's, the call held by the session (Session::Defer) until the script looks at the
// drawing or saves the answer. It lowers no counter of a list that CounterWatch watches.
template <auto Fn, WholeAnswer::Kind kind>
duk_ret_t WholeDrawing(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    if (!session.holdWholeAnswers) {
        return Operation<Fn>(ctx);
    }
    return Around(ctx, session, [&] {
        WholeAnswer command{kind, {}};
        std::apply([&](auto... a) { command.overrides = {a...}; }, TakeArguments<Fn>(ctx));
        session.Defer(command);
        return duk_ret_t{0};
    });
}

// OpenTempFile and SaveTempFile reach the host's file and no other: a script names it by
// k316.file, by its name alone, or not at all; or by a name that the system takes for the same
// file (on Windows, whose names are the same in any case, jwc_temp.txt for JWC_TEMP.TXT).
void RequireHostFile(duk_context* ctx, const Session& session) {
    if (duk_get_top(ctx) == 0) {
        return;
    }
    const std::u16string name = TextAt(ctx, 0);
    const std::u16string& host = session.hostFile;
    const size_t slash = host.find_last_of(u"/\\");
    const std::u16string base = slash == std::u16string::npos ? host : host.substr(slash + 1);
    const std::u16string folder = slash == std::u16string::npos ? u"" : host.substr(0, slash + 1);
    const bool plain = name.find_first_of(u"/\\:") == std::u16string::npos;
    if (name != host && name != base && !platform::SameFile(plain ? folder + name : name, host)) {
        Raise(ctx, DUK_ERR_RANGE_ERROR,
              RunningName(ctx) + ": a script reads and writes only the host's file, " +
                  MyFunc::ToUtf8(host));
    }
}

duk_ret_t OpenTempFile(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    RequireHostFile(ctx, session);
    session.writingArmed = false;
    // The file itself holds the comment of a run that did not finish by now.
    const bool read = session.hostRead && session.Jg().OpenTempBytes(session.hostBytes);
    EntityListsMoved(session);
    duk_push_boolean(ctx, read);
    return 1;
}

duk_ret_t SaveTempFile(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    RequireHostFile(ctx, session);
    // Set before the save and whatever it returns; the result itself goes to the script as a
    // boolean.
    session.answerSaved = true;
    duk_push_boolean(ctx, session.SaveAnswer());
    return 1;
}

// at is a var parameter: the object the script gave receives the attributes.
duk_ret_t SetEntAttr(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    TJwwEntAttr at = AttrAt(ctx, 0);
    session.Jg().SetEntAttr(at);
    PutAttr(ctx, 0, at);
    return 0;
}

duk_ret_t CopyEntAttr(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    TJwwEntAttr a1 = AttrAt(ctx, 0);
    session.Jg().CopyEntAttr(a1, AttrAt(ctx, 1));
    PutAttr(ctx, 0, a1);
    return 0;
}

// A row of kBindings; magic is kWritesAnswer or 0 and is read back by Operation at each call.
struct Binding {
    const char* name;
    duk_c_function function;
    duk_int_t magic;
};

constexpr duk_int_t W = kWritesAnswer | kCommand;
constexpr duk_int_t E = kEmptiesLists;

// An adder in both its forms: with the working attributes, and with the entity's own first.
// clang-format off
#define ADDER(name, ...) \
    {#name, Operation<Op<__VA_ARGS__>{&TJGdata::name}, Op<At, __VA_ARGS__>{&TJGdata::name}>, 0}
// clang-format on

const Binding kBindings[] = {
    {"DataInit", Operation<Op<>{&TJGdata::DataInit}>, E},
    {"StopDazIvuve", Operation<Op<>{&TJGdata::StopDazIvuve}>, kWritesAnswer},
    {"SetEntNo", Operation<Op<I, I>{&TJGdata::SetEntNo}>, 0},
    {"S_Init", Operation<Op<>{&TJGdata::S_Init}>, kWritesAnswer | kArms},
    {"SendMem", Operation<Op<std::u16string>{&TJGdata::SendMem}>, W},
    {"S_Comment", Operation<Op<S>{&TJGdata::S_Comment}>, W},
    {"S_Area", Operation<Op<>{&TJGdata::S_Area}>, W},
    {"S_LGrp", Operation<Op<I>{&TJGdata::S_LGrp}>, W},
    {"S_Lay", Operation<Op<I>{&TJGdata::S_Lay}>, W},
    {"S_Col", Operation<Op<I, I>{&TJGdata::S_Col}>, W},
    {"S_Ltp", Operation<Op<I, I>{&TJGdata::S_Ltp}>, W},
    {"S_Wid", Operation<Op<I>{&TJGdata::S_Wid}>, W},
    {"S_Mjs", Operation<Op<I, D, D, D, I, I>{&TJGdata::S_Mjs}>, W},
    {"S_Mbs", Operation<Op<I>{&TJGdata::S_Mbs}>, W},
    {"S_Font", Operation<Op<S>{&TJGdata::S_Font}>, W},
    {"S_PCol", Operation<Op<I, I>{&TJGdata::S_PCol}>, W},
    {"S_SCol", Operation<Op<I>{&TJGdata::S_SCol}>, W},
    {"S_SColRGB", Operation<Op<I, I, I>{&TJGdata::S_SColRGB}>, W},
    {"S_Attr",
     Operation<Op<I>{&TJGdata::S_Attr}, Op<B, B, B, B, B>{&TJGdata::S_Attr},
               Op<I, I, I, I, I>{&TJGdata::S_Attr}>,
     W},
    {"S_Line", Operation<Op<D, D, D, D>{&TJGdata::S_Line}>, W},
    {"S_PLineStart", Operation<Op<>{&TJGdata::S_PLineStart}>, W},
    {"S_PLineEnd", Operation<Op<>{&TJGdata::S_PLineEnd}>, W},
    {"S_PLine", Operation<Op<>{&TJGdata::S_PLine}>, W},
    {"S_PLineReset", Operation<Op<>{&TJGdata::S_PLineReset}>, 0},
    {"S_PLineSet", Operation<Op<D, D, D, D>{&TJGdata::S_PLineSet}>, 0},
    {"S_Ten", Operation<Op<D, D>{&TJGdata::S_Ten}>, W},
    {"S_Mark", Operation<Op<D, D, D, D, I>{&TJGdata::S_Mark}>, W},
    {"S_Circle", Operation<Op<D, D, D>{&TJGdata::S_Circle}>, W},
    {"S_Arc", Operation<Op<D, D, D, D, D, D, D>{&TJGdata::S_Arc}>, W},
    {"S_Text", Operation<Op<I, D, D, D, D, S>{&TJGdata::S_Text}>, W},
    {"S_Dim", Operation<Op<D, D, D, D, D, D, D, D, S>{&TJGdata::S_Dim}>, W},
    {"S_Solid2", Operation<Op<D, D, D, D>{&TJGdata::S_Solid2}>, W},
    {"S_Solid3", Operation<Op<D, D, D, D, D, D>{&TJGdata::S_Solid3}>, W},
    {"S_Solid4", Operation<Op<D, D, D, D, D, D, D, D>{&TJGdata::S_Solid4}>, W},
    {"S_SolidC", Operation<Op<D, D, D, D, D, D, D, I>{&TJGdata::S_SolidC}>, W},
    {"S_SolidD", Operation<Op<D, D, D, D, D, D, D, I>{&TJGdata::S_SolidD}>, W},
    {"S_SolidO", Operation<Op<D, D, D, D, D, D, D, D>{&TJGdata::S_SolidO}>, W},
    {"S_SolidG", Operation<Op<D, D, D, D, D, D, D, D>{&TJGdata::S_SolidG}>, W},
    {"S_EntAll",
     WholeDrawing<Op<I, I, I, I, I, I, I, I>{&TJGdata::S_EntAll}, WholeAnswer::Kind::kEntAll>, W},
    {"S_EntAllp",
     WholeDrawing<Op<I, I, I, I, I, I, I, I>{&TJGdata::S_EntAllp}, WholeAnswer::Kind::kEntAllp>, W},
    {"S_Drawing", WholeDrawing<Op<>{&TJGdata::S_Drawing}, WholeAnswer::Kind::kDrawing>,
     kWritesAnswer | kArms},
    {"A_LGrp", Operation<Op<I>{&TJGdata::A_LGrp}>, 0},
    {"A_Lay", Operation<Op<I>{&TJGdata::A_Lay}>, 0},
    {"A_Col", Operation<Op<I, I>{&TJGdata::A_Col}>, 0},
    {"A_Ltp", Operation<Op<I, I>{&TJGdata::A_Ltp}>, 0},
    {"A_Wid", Operation<Op<I>{&TJGdata::A_Wid}>, 0},
    {"A_Mjs", Operation<Op<I, D, D, D, I, I>{&TJGdata::A_Mjs}>, 0},
    {"A_Mbs", Operation<Op<I>{&TJGdata::A_Mbs}>, 0},
    {"A_Font", Operation<Op<S>{&TJGdata::A_Font}>, 0},
    {"A_PCol", Operation<Op<I, I>{&TJGdata::A_PCol}>, 0},
    {"A_SCol", Operation<Op<I>{&TJGdata::A_SCol}>, 0},
    {"A_SColRGB", Operation<Op<I, I, I>{&TJGdata::A_SColRGB}>, 0},
    {"A_Attr", Operation<Op<I>{&TJGdata::A_Attr}>, 0},
    ADDER(A_Line, D, D, D, D),
    ADDER(A_Circle, D, D, D),
    ADDER(A_Arc, D, D, D, D, D, D, D),
    ADDER(A_Text, I, D, D, D, D, S),
    ADDER(A_Ten, D, D),
    ADDER(A_Mark, D, D, D, D, I),
    ADDER(A_Dim, D, D, D, D, D, D, D, D, S),
    ADDER(A_Solid2, D, D, D, D),
    ADDER(A_Solid3, D, D, D, D, D, D),
    ADDER(A_Solid4, D, D, D, D, D, D, D, D),
    ADDER(A_SolidC, D, D, D, D, D, D, D, I),
    ADDER(A_SolidD, D, D, D, D, D, D, D, I),
    ADDER(A_SolidO, D, D, D, D, D, D, D, D),
    ADDER(A_SolidG, D, D, D, D, D, D, D, D),
};
#undef ADDER

}  // namespace

// The target object must be on top of the stack, and each BindFunction call has to leave it there,
// as all of them use index -1.
void BindOperations(duk_context* ctx) {
    for (const Binding& b : kBindings) {
        // DUK_VARARGS keeps the real argument count, which Fits compares with the arity. It tells
        // the forms of A_Line apart: four numbers, or an attribute object and four numbers.
        BindFunction(ctx, -1, b.name, b.function, DUK_VARARGS, b.magic);
    }
    BindFunction(ctx, -1, "OpenTempFile", OpenTempFile, DUK_VARARGS);
    BindFunction(ctx, -1, "SaveTempFile", SaveTempFile, DUK_VARARGS);
    // With a fixed count, missing arguments arrive as undefined and extra ones are dropped, so the
    // indexes that AttrAt reads exist.
    BindFunction(ctx, -1, "SetEntAttr", SetEntAttr, 1);
    BindFunction(ctx, -1, "CopyEntAttr", CopyEntAttr, 2);
}

}  // namespace k316js
