// The lists of TJGdata as script objects: jg.EntLine[i] is the record object of entry i,
// jg.LayName[i] the string itself, and length the number of valid entries (the counter where
// the list has one: the spare entries past it are never seen). Each list is a Proxy whose
// traps carry the list's id as their magic.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/bind/ListTable.h"
#include "tools/k316js/bind/Records.h"
#include "tools/k316js/engine/Engine.h"

namespace k316js {

namespace {

struct ListName {
    const char* name;
    int32_t id;
};

// The lists besides the entity lists, which the kind table names.
const ListName kLists[] = {
    {"EntNo", kEntNo},       {"IPoints", kIPoints},     {"Mojisyu", kMojisyu},
    {"t_PLine", kPLine},     {"LGrpScale", kLGrpScale}, {"RGB", kRGB},
    {"LGrpStat", kLGrpStat}, {"LGrpName", kLGrpName},   {"LayStat", kLayStat},
    {"LayName", kLayName},   {"t_Mem", kMem},
};

// The index that the key at idx spells ("0", "17"), or -1 for any other key.
int64_t IndexOfKey(duk_context* ctx, duk_idx_t idx) {
    if (duk_is_number(ctx, idx)) {
        const double n = duk_get_number(ctx, idx);
        return n >= 0 && n < 2147483648.0 && n == static_cast<int64_t>(n) ? static_cast<int64_t>(n)
                                                                          : -1;
    }
    if (!duk_is_string(ctx, idx)) {
        return -1;
    }
    duk_size_t length = 0;
    const char* key = duk_get_lstring(ctx, idx, &length);
    if (length == 0 || length > 10 || (length > 1 && key[0] == '0')) {
        return -1;
    }
    int64_t n = 0;
    for (duk_size_t i = 0; i < length; ++i) {
        if (key[i] < '0' || key[i] > '9') {
            return -1;
        }
        n = n * 10 + (key[i] - '0');
    }
    return n;
}

bool IsLength(duk_context* ctx, duk_idx_t idx) {
    return duk_is_string(ctx, idx) && std::string(duk_get_string(ctx, idx)) == "length";
}

// get(target, key, receiver)
duk_ret_t GetEntry(duk_context* ctx) {
    const int32_t id = CurrentMagic(ctx);
    const int64_t index = IndexOfKey(ctx, 1);
    const bool length = index < 0 && IsLength(ctx, 1);
    duk_push_undefined(ctx);
    WithList(*Engine::SessionOf(ctx).jg, id, [&](auto entries, int32_t count) {
        using E = typename decltype(entries)::element_type;
        if (length) {
            duk_push_int(ctx, count);
        } else if (index < 0 || index >= count) {
            return;
        } else if constexpr (kValue<E>) {
            PushValue(ctx, entries[static_cast<size_t>(index)]);
        } else {
            PushRecord(ctx, {id, static_cast<int32_t>(index), kWhole});
        }
    });
    return 1;
}

// set(target, key, value, receiver)
duk_ret_t SetEntry(duk_context* ctx) {
    const int32_t id = CurrentMagic(ctx);
    const int64_t index = IndexOfKey(ctx, 1);
    duk_remove(ctx, 0);
    duk_remove(ctx, 0);
    // The value is now argument 1 for the checks' messages.
    Session& session = Engine::SessionOf(ctx);
    const auto outside = [&](int32_t count) {
        Raise(ctx, DUK_ERR_RANGE_ERROR,
              RunningName(ctx) + ": only entries 0.." + std::to_string(count - 1) +
                  " are stored; a list grows through its adders and its counter");
    };
    WithList(*session.jg, id, [&](auto entries, int32_t count) {
        using E = typename decltype(entries)::element_type;
        if (index < 0 || index >= count) {
            outside(count);
        }
        if constexpr (kValue<E>) {
            // The value first (a wrong one's message may run its toString), then the entry.
            E value{};
            TakeValue(ctx, 0, value);
            WithList(*session.jg, id, [&](auto now, int32_t stored) {
                if constexpr (std::is_same_v<typename decltype(now)::element_type, E>) {
                    if (index >= stored) {
                        outside(stored);
                    }
                    now[static_cast<size_t>(index)] = std::move(value);
                }
            });
        } else {
            Raise(ctx, DUK_ERR_TYPE_ERROR,
                  RunningName(ctx) + ": an entry is not replaced whole; set its members");
        }
    });
    if (id == kMem) {
        session.answerChanged = true;
    }
    duk_push_true(ctx);
    return 1;
}

void DefineList(duk_context* ctx, duk_idx_t jg, const std::string& name, int32_t id) {
    duk_push_string(ctx, name.c_str());
    duk_push_object(ctx);
    duk_push_object(ctx);
    duk_push_string(ctx, "get");
    PushFunction(ctx, GetEntry, 3, name, id);
    duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE);
    duk_push_string(ctx, "set");
    PushFunction(ctx, SetEntry, 4, name, id);
    duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE);
    duk_push_proxy(ctx, 0);
    duk_def_prop(ctx, jg,
                 DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_HAVE_WRITABLE | DUK_DEFPROP_SET_ENUMERABLE);
}

}  // namespace

void BindLists(duk_context* ctx) {
    const duk_idx_t jg = duk_normalize_index(ctx, -1);
    DazIvuve::ForEachKind([&](auto kind) {
        using K = decltype(kind);
        DefineList(ctx, jg, std::string(K::listName), K::code);
    });
    for (const ListName& list : kLists) {
        DefineList(ctx, jg, list.name, list.id);
    }
    duk_push_string(ctx, "EntSunLine");
    PushRecord(ctx, {kSunLine, 0, kWhole});
    duk_def_prop(ctx, jg,
                 DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_HAVE_WRITABLE | DUK_DEFPROP_SET_ENUMERABLE);
}

}  // namespace k316js
