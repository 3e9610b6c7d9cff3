// The lists of TJGdata as script objects: jg.EntLine[i] is the record object of entry i,
// jg.LayName[i] the string itself, and length the number of valid entries (the counter where
// the list has one: the spare entries past it are never seen). Each list is a Proxy whose
// traps carry the list's id as their magic. A list has the array methods that read (forEach,
// map, filter, find, indexOf, ...), so for-of and the array idioms work on it; any other name
// is a TypeError.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/bind/ListTable.h"
#include "tools/k316js/bind/Names.h"
#include "tools/k316js/bind/Records.h"
#include "tools/k316js/engine/Engine.h"

namespace k316js {

namespace {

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

// What a list has besides its entries and length: the array methods that read a list (from
// Array.prototype as the script has it, so that what the script adds there works too), and
// the list's own indexOf, includes, toString and toJSON (on the handler, which is this in a trap).
constexpr const char* kArrayMethods[] = {"forEach", "map",  "filter", "some",       "every",
                                         "reduce",  "join", "slice",  "reduceRight"};
constexpr const char* kOwnMethods[] = {"find",     "findIndex", "indexOf",
                                       "includes", "toString",  "toJSON"};

std::vector<std::string> MemberNames() {
    std::vector<std::string> names{"length"};
    names.insert(names.end(), std::begin(kArrayMethods), std::end(kArrayMethods));
    names.insert(names.end(), std::begin(kOwnMethods), std::end(kOwnMethods));
    return names;
}

bool IsOneOf(std::string_view key, const auto& names) {
    return std::find(std::begin(names), std::end(names), key) != std::end(names);
}

// [... key] -> [... value]: a member of list id that is no entry and not its length.
void PushMember(duk_context* ctx, int32_t id, duk_idx_t key) {
    const std::string_view name = duk_get_string(ctx, key);
    if (IsOneOf(name, kOwnMethods)) {
        duk_push_this(ctx);
        duk_get_prop_lstring(ctx, -1, name.data(), name.size());
        duk_remove(ctx, -2);
        return;
    }
    if (IsOneOf(name, kArrayMethods)) {
        duk_push_global_stash(ctx);
        duk_get_prop_string(ctx, -1, "arrayPrototype");
        duk_get_prop_lstring(ctx, -1, name.data(), name.size());
        duk_remove(ctx, -2);
        duk_remove(ctx, -2);
        if (duk_is_function(ctx, -1)) {
            return;
        }
    }
    NoMember(ctx, ListName(id), key, MemberNames());
}

// get(target, key, receiver)
duk_ret_t GetEntry(duk_context* ctx) {
    const int32_t id = CurrentMagic(ctx);
    const int64_t index = IndexOfKey(ctx, 1);
    const bool length = index < 0 && IsLength(ctx, 1);
    if (index < 0 && !length) {
        // A Symbol is asked by the engine itself (Symbol.toPrimitive, ...): none is a member.
        if (duk_is_symbol(ctx, 1)) {
            duk_push_undefined(ctx);
        } else {
            duk_to_string(ctx, 1);
            PushMember(ctx, id, 1);
        }
        return 1;
    }
    duk_push_undefined(ctx);
    WithList(Engine::SessionOf(ctx).Jg(), id, [&](auto entries, int32_t count) {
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

// has(target, key): the entries, length and the methods.
duk_ret_t HasEntry(duk_context* ctx) {
    const int32_t id = CurrentMagic(ctx);
    const int64_t index = IndexOfKey(ctx, 1);
    bool has = false;
    if (index >= 0) {
        WithList(Engine::SessionOf(ctx).Jg(), id,
                 [&](auto, int32_t count) { has = index < count; });
    } else if (!duk_is_symbol(ctx, 1)) {
        duk_to_string(ctx, 1);
        const std::string_view name = duk_get_string(ctx, 1);
        has = name == "length" || IsOneOf(name, kArrayMethods) || IsOneOf(name, kOwnMethods);
    }
    duk_push_boolean(ctx, has);
    return 1;
}

// The record or value of entry index of list id, as the list's get gives it.
void PushEntry(duk_context* ctx, int32_t id, int32_t index) {
    duk_push_undefined(ctx);
    WithList(Engine::SessionOf(ctx).Jg(), id, [&](auto entries, int32_t count) {
        using E = typename decltype(entries)::element_type;
        if (index < 0 || index >= count) {
            return;
        }
        duk_pop(ctx);
        if constexpr (kValue<E>) {
            PushValue(ctx, entries[static_cast<size_t>(index)]);
        } else {
            PushRecord(ctx, {id, index, kWhole});
        }
    });
}

int32_t CountOf(duk_context* ctx, int32_t id) {
    int32_t n = 0;
    WithList(Engine::SessionOf(ctx).Jg(), id, [&](auto, int32_t count) { n = count; });
    return n;
}

bool HoldsRecords(duk_context* ctx, int32_t id) {
    bool records = false;
    WithList(Engine::SessionOf(ctx).Jg(), id, [&](auto entries, int32_t) {
        records = !kValue<typename decltype(entries)::element_type>;
    });
    return records;
}

// list.indexOf(v): the entry that v is. A record object is found by the entity it names (each
// read of an entry makes a new one), a value by strict equality, as arrays find it.
duk_ret_t IndexOf(duk_context* ctx) {
    const int32_t id = CurrentMagic(ctx);
    int32_t found = -1;
    if (HoldsRecords(ctx, id)) {
        const std::optional<RecordRef> ref = RefAt(ctx, 0);
        if (ref && ref->list == id && ref->part == kWhole &&
            ref->generation == Engine::SessionOf(ctx).generations[static_cast<size_t>(id)] &&
            ref->index < CountOf(ctx, id)) {
            found = ref->index;
        }
    } else {
        for (int32_t i = 0; i < CountOf(ctx, id) && found < 0; ++i) {
            PushEntry(ctx, id, i);
            if (duk_strict_equals(ctx, 0, -1)) {
                found = i;
            }
            duk_pop(ctx);
        }
    }
    duk_push_int(ctx, found);
    return 1;
}

// list.find(f, self) and list.findIndex(f, self): the first entry for which f(entry, i, list)
// is true, as arrays have them. The list is read again for each entry: f may change it.
duk_ret_t Find(duk_context* ctx) {
    const int32_t id = CurrentMagic(ctx) & 0xFF;
    const bool wantsIndex = (CurrentMagic(ctx) & 0x100) != 0;
    if (!duk_is_callable(ctx, 0)) {
        Raise(ctx, DUK_ERR_TYPE_ERROR, RunningName(ctx) + ": argument 1 must be a function");
    }
    for (int32_t i = 0; i < CountOf(ctx, id); ++i) {
        duk_dup(ctx, 0);
        duk_dup(ctx, 1);
        PushEntry(ctx, id, i);
        duk_push_int(ctx, i);
        duk_push_this(ctx);
        duk_call_method(ctx, 3);
        if (duk_to_boolean(ctx, -1)) {
            if (wantsIndex) {
                duk_push_int(ctx, i);
            } else {
                PushEntry(ctx, id, i);
            }
            return 1;
        }
        duk_pop(ctx);
    }
    if (wantsIndex) {
        duk_push_int(ctx, -1);
    } else {
        duk_push_undefined(ctx);
    }
    return 1;
}

duk_ret_t Includes(duk_context* ctx) {
    IndexOf(ctx);
    duk_push_boolean(ctx, duk_get_int(ctx, -1) >= 0);
    return 1;
}

// "EntLine (3 entries)": what print and String show of a list.
duk_ret_t ListToString(duk_context* ctx) {
    const int32_t id = CurrentMagic(ctx);
    const int32_t n = CountOf(ctx, id);
    const std::string text =
        ListName(id) + " (" + std::to_string(n) + (n == 1 ? " entry)" : " entries)");
    duk_push_string(ctx, text.c_str());
    return 1;
}

// The entries as an array, for JSON.
duk_ret_t ListToJson(duk_context* ctx) {
    const int32_t id = CurrentMagic(ctx);
    duk_push_array(ctx);
    for (int32_t i = 0; i < CountOf(ctx, id); ++i) {
        PushEntry(ctx, id, i);
        duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
    }
    return 1;
}

// set(target, key, value, receiver)
duk_ret_t SetEntry(duk_context* ctx) {
    const int32_t id = CurrentMagic(ctx);
    const int64_t index = IndexOfKey(ctx, 1);
    if (index < 0 && !IsLength(ctx, 1)) {
        if (duk_is_symbol(ctx, 1)) {
            Raise(ctx, DUK_ERR_TYPE_ERROR, ListName(id) + " has no member of a Symbol");
        }
        duk_to_string(ctx, 1);
        NoMember(ctx, ListName(id), 1, MemberNames());
    }
    duk_remove(ctx, 0);
    duk_remove(ctx, 0);
    // The value is now argument 1 for the checks' messages.
    Session& session = Engine::SessionOf(ctx);
    const auto outside = [&](int32_t count) {
        Raise(ctx, DUK_ERR_RANGE_ERROR,
              RunningName(ctx) + ": only entries 0.." + std::to_string(count - 1) +
                  " are stored; a list grows through its adders and its counter");
    };
    WithList(session.Jg(), id, [&](auto entries, int32_t count) {
        using E = typename decltype(entries)::element_type;
        if (index < 0 || index >= count) {
            outside(count);
        }
        if constexpr (kValue<E>) {
            // The value first (a wrong one's message may run its toString), then the entry.
            E value{};
            TakeValue(ctx, 0, value);
            WithList(session.Jg(), id, [&](auto now, int32_t stored) {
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
    BindFunction(ctx, -1, "has", HasEntry, 2, id);
    BindFunction(ctx, -1, "find", Find, 2, id);
    BindFunction(ctx, -1, "findIndex", Find, 2, id | 0x100);
    BindFunction(ctx, -1, "indexOf", IndexOf, 1, id);
    BindFunction(ctx, -1, "includes", Includes, 1, id);
    BindFunction(ctx, -1, "toString", ListToString, 0, id);
    BindFunction(ctx, -1, "toJSON", ListToJson, 1, id);
    duk_push_proxy(ctx, 0);
    duk_def_prop(ctx, jg,
                 DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_HAVE_WRITABLE | DUK_DEFPROP_SET_ENUMERABLE);
}

}  // namespace

void BindLists(duk_context* ctx) {
    const duk_idx_t jg = duk_normalize_index(ctx, -1);
    // Array.prototype itself, which the global Array's replacement does not take away.
    duk_push_global_stash(ctx);
    // Read, not evaluated: no script code may run while the bindings are made, where a stop
    // asked from outside would have nothing to catch it.
    duk_get_global_string(ctx, "Array");
    duk_get_prop_string(ctx, -1, "prototype");
    duk_remove(ctx, -2);
    duk_put_prop_string(ctx, -2, "arrayPrototype");
    duk_pop(ctx);
    DazIvuve::ForEachKind([&](auto kind) {
        using K = decltype(kind);
        DefineList(ctx, jg, std::string(K::listName), K::code);
    });
    for (const OtherList& list : kOtherLists) {
        DefineList(ctx, jg, std::string(list.name), list.id);
    }
    duk_push_string(ctx, "EntSunLine");
    PushRecord(ctx, {kSunLine, 0, kWhole});
    duk_def_prop(ctx, jg,
                 DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_HAVE_WRITABLE | DUK_DEFPROP_SET_ENUMERABLE);
}

}  // namespace k316js
