// A record of the drawing as a script sees it: an object whose members read and write the
// record where it is stored (jg.EntLine[3].x1 = 5 changes the line), with the names of the
// C++ struct. The object holds no copy, only where the record is: its list, its index and the
// part of it (a dimension's line or text, an att), found again at every access, so that it
// stays right when the list grows. Once its entity is gone (the counter went below it, or the
// list was emptied or compacted since the object was made: EraseIf, DataInit, OpenTempFile, a
// counter set lower and then higher again) the object is a RangeError at every use.
//
// The object is a Proxy that knows the record's members from the library's members table: a
// name the record does not have is a TypeError that says which it may have meant, Object.keys
// and for-in list the members, JSON.stringify gives them and print shows them with the kind.
//
// No binding holds a reference into a list while script code can run: a setter reads the
// script's value first (which may run getters and Proxy traps that add or remove entities) and
// only then finds its record again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "duktape.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/ListTable.h"

namespace k316js {

// Makes the prototypes of the record objects; once, before the first PushRecord.
void MakeRecordPrototypes(duk_context* ctx);

// Pushes the object of the record at ref, of its list's current generation; undefined when ref
// names no stored record.
void PushRecord(duk_context* ctx, const RecordRef& ref);

// "EntLine[3]", "EntDim[0].lin.att", "EntSunLine": the record as a script reaches it from jg.
std::string RecordName(const RecordRef& ref);

// Where the record object at idx stands; nothing for any other value. Reads no member that a
// script can define, so runs no script code.
std::optional<RecordRef> RefAt(duk_context* ctx, duk_idx_t idx);

// The generation that a list reaches after 2^25 - 1 moves in one run, and keeps: its record
// objects name nothing from then on, since a record object holds 25 bits of its generation and
// an old one must never come to name an entity again.
constexpr uint32_t kSpentGeneration = (1u << 25) - 1;

// Calls f with the record that ref names, if its entity is still stored there.
template <class F>
void VisitCurrent(Session& session, const RecordRef& ref, F&& f) {
    const uint32_t current = session.generations[static_cast<size_t>(ref.list)];
    if (ref.generation == current && current != kSpentGeneration) {
        VisitRecord(session.Jg(), ref, f);
    }
}

// The entries of list were taken or moved: the record objects made before name none of them.
void ListMoved(Session& session, int32_t list);
// Every entity list, the order list and the polyline buffer were emptied or compacted.
void EntityListsMoved(Session& session);

// Watches a call of the library: a list whose counter the call lowered has lost the entries
// past it, and the record objects of its entries are of the generation before.
class CounterWatch {
  public:
    explicit CounterWatch(Session& session);
    ~CounterWatch();
    CounterWatch(const CounterWatch&) = delete;
    CounterWatch& operator=(const CounterWatch&) = delete;

  private:
    Session& session_;
    std::array<int32_t, kListEnd> before_{};
};

// A counter of list is set to value: when it goes down, the list moves on.
void CounterSet(Session& session, int32_t list, int32_t before, int32_t value);

}  // namespace k316js
