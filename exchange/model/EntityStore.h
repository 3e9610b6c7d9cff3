// Appending to the lists of TJGdata, shared by the reader, the adders and the output buffer.
//
// Every list grows before its counter counts: when memory runs out (std::bad_alloc) part way,
// the list and its counter stay as they were. A list whose counter is at the top of its range
// takes nothing more, and nothing overflows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "exchange/DazIvuve.h"
#include "exchange/EntityKinds.h"
#include "exchange/model/AnswerBlock.h"
#include "platform/Memory.h"

namespace DazIvuve {

// The length of a list that holds count entries: the next multiple of 1000 at or above count.
inline size_t BlockLength(size_t count) {
    return (count + 999) / 1000 * 1000;
}

// Makes room for count more entries after counter (a counter below 0 counts as 0), so that
// CountEntry then allocates nothing; false when the counter cannot count them all. Changes no
// length and no entry, only the capacity; throws std::bad_alloc when the memory cannot be had.
// The counters are public fields, so a counter that a caller set past the list's end gets room
// up to it.
template <class T>
bool MakeRoom(std::vector<T>& list, int32_t counter, size_t count = 1) {
    if (count == 0) {
        return true;
    }
    const auto last = static_cast<size_t>(std::max(counter, 0)) + count;
    if (last > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        return false;
    }
    const size_t length = std::max(list.size(), BlockLength(last));
    if (list.capacity() < length) {
        // At least doubled, as the vector's own growth would, so that a long list is not
        // copied at every block.
        list.reserve(std::max(length, list.capacity() * 2));
    }
    return true;
}

// Counts one more entry of a list that MakeRoom made room for and returns it: the counter goes
// up (from 0 when it was below); when it becomes 1, 1001, 2001, ... the list's length becomes
// counter + 999, so the length is the next multiple of 1000 and the spare entries are
// zero-filled. A list shorter than its counter is lengthened to the next block.
template <class T>
T& CountEntry(std::vector<T>& list, int32_t& counter) {
    counter = std::max(counter, 0) + 1;
    const auto n = static_cast<size_t>(counter);
    if (n % 1000 == 1) {
        // Zero-filling the new block is the first write to its pages: in a fresh process they
        // are taken in one call rather than a fault every 4 KiB.
        if (list.size() < n + 999 && list.capacity() >= n + 999) {
            platform::PrefaultForWriting(list.data() + list.size(),
                                         (n + 999 - list.size()) * sizeof(T));
        }
        list.resize(n + 999);
    } else if (list.size() < n) {
        list.resize(BlockLength(n));
    }
    return list[n - 1];
}

// The entry that counting one more would give, when the list already holds it as a spare
// entry and counting it changes no length: the counter is not the last of a block (CountEntry
// lengthens the list at 1000, 2000, ...), nor at the top of its range, and the list is longer
// than the counter. Null otherwise. What nearly every entity of a read and line of an answer
// take, without MakeRoom's arithmetic.
template <class T>
T* SpareEntry(std::vector<T>& list, int32_t counter) {
    if (counter <= 0 || counter % 1000 == 0 || counter == std::numeric_limits<int32_t>::max() ||
        static_cast<size_t>(counter) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<size_t>(counter)];
}

// Appends one entry to a list whose counter is separate and returns it; nullptr when the
// counter is at the top of its range.
template <class T>
T* AppendEntry(std::vector<T>& list, int32_t& counter) {
    if (T* const spare = SpareEntry(list, counter)) {
        ++counter;
        return spare;
    }
    if (!MakeRoom(list, counter)) {
        return nullptr;
    }
    return &CountEntry(list, counter);
}

// The answer's lines go to t_Mem, or, while SaveEntAll or SaveEntAllp run, to the bytes of the
// answer file (AnswerBlock), counted as if they were in t_Mem.
inline bool BlockTakesLines(const AnswerBlock& block, const TJGdata& jg, size_t count) {
    return static_cast<int64_t>(std::max(jg.t_MemN, 0)) + block.lines() +
               static_cast<int64_t>(count) <=
           std::numeric_limits<int32_t>::max();
}

// Appends one line to the answer; false when the buffer's counter is at the top of its range.
// The attribute commands remember a value as written only when its line was taken.
inline bool AppendLine(TJGdata& jg, std::u16string&& line) {
    if (AnswerBlock* const block = AnswerBlock::Of(jg)) {
        if (!BlockTakesLines(*block, jg, 1)) {
            return false;
        }
        block->Append(line);
        return true;
    }
    std::u16string* const slot = AppendEntry(jg.t_Mem, jg.t_MemN);
    if (slot == nullptr) {
        return false;
    }
    *slot = std::move(line);
    return true;
}

// The same for a line of ASCII built in a reused buffer (CommandLine.h): it goes into the
// answer's bytes as it is, and a string of its exact size is made only for t_Mem.
inline bool AppendAsciiLine(TJGdata& jg, std::string_view line) {
    if (AnswerBlock* const block = AnswerBlock::Of(jg)) {
        if (!BlockTakesLines(*block, jg, 1)) {
            return false;
        }
        block->AppendAscii(line);
        return true;
    }
    // Made before the buffer counts it: a line that cannot be had is not counted.
    return AppendLine(jg, std::u16string(line.begin(), line.end()));
}

// Appends the lines of one command to the answer together: all of them, or none when the
// buffer's counter cannot count them all. A dimension without its text, or a text's attribute
// lines without the text, would make the host read what follows as their rest.
inline void AppendLines(TJGdata& jg, std::span<std::u16string> lines) {
    if (AnswerBlock* const block = AnswerBlock::Of(jg)) {
        if (!BlockTakesLines(*block, jg, lines.size())) {
            return;
        }
        const size_t bytes = block->bytes().size();
        const int64_t count = block->lines();
        try {
            for (const std::u16string& line : lines) {
                block->Append(line);
            }
        } catch (const std::bad_alloc&) {
            block->TakeBack(bytes, count);
            throw;
        }
        return;
    }
    if (!MakeRoom(jg.t_Mem, jg.t_MemN, lines.size())) {
        return;
    }
    for (std::u16string& line : lines) {
        CountEntry(jg.t_Mem, jg.t_MemN) = std::move(line);
    }
}

// Makes the capacity of list at least count when the memory can be had; otherwise the list
// grows as before. Never changes the length; capacity that stays unused is never touched, so
// it takes no resident memory.
template <class T>
void ReserveRoom(std::vector<T>& list, size_t count) {
    if (list.capacity() >= count) {
        return;
    }
    try {
        list.reserve(count);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
}

// Makes room ahead in a list that the reader fills, from how much the file is expected to bring
// in all: expected is the counter times the file's size over the bytes read so far. Room made
// early, while the list is small, spares the vector's growth by doubling later, which copies the
// list and holds the old and the new buffer at once.
template <class T>
void ReserveAhead(std::vector<T>& list, int32_t counter, double expectedPerCounted) {
    if (counter <= 0 || !(expectedPerCounted > 1.0)) {
        return;
    }
    // A margin, and a hysteresis so that a list is not moved for every small change of the
    // estimate; never more than the counter can count.
    const double expected = std::min(counter * expectedPerCounted, 2147483647.0);
    if (static_cast<double>(list.capacity()) >= expected * (1.0 + 1.0 / 32) + 1000) {
        return;
    }
    ReserveRoom(list, static_cast<size_t>(expected * (1.0 + 1.0 / 16)) + 2000);
}

// A new entity with the working attributes, to be filled and then stored by StoreEntity.
template <class T>
T NewEntity(TJGdata& jg) {
    T entity{};
    jg.SetEntAttr(entity.att);
    return entity;
}

// Stores entity at the end of the list of the kind K (a row of the kind table, TKindLine ...)
// and its order entry (K's code, the index it gets) at the end of EntNo: both or neither, so
// that every stored entity has its one order entry. The kind names the list, its counter and
// its code at once, so no entity goes to another kind's list. Returns whether it was stored:
// nothing is when the counter of the list or of the order list is at the top of its range.
// When memory runs out (std::bad_alloc) nothing is stored.
template <class K>
bool StoreEntity(TJGdata& jg, typename K::Record&& entity) {
    std::vector<typename K::Record>& list = K::List(jg);
    int32_t& counter = K::Counter(jg);
    TJwwEntNo* const order = SpareEntry(jg.EntNo, jg.EntN);
    typename K::Record* const stored = SpareEntry(list, counter);
    if (order != nullptr && stored != nullptr) {
        *order = TJwwEntNo{K::code, counter};
        *stored = std::move(entity);
        ++jg.EntN;
        ++counter;
        return true;
    }
    if (!MakeRoom(jg.EntNo, jg.EntN) || !MakeRoom(list, counter)) {
        return false;
    }
    CountEntry(jg.EntNo, jg.EntN) = TJwwEntNo{K::code, std::max(counter, 0)};
    CountEntry(list, counter) = std::move(entity);
    return true;
}

}  // namespace DazIvuve
