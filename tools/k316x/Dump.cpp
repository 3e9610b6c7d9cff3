#include "tools/k316x/Dump.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "exchange/Members.h"
#include "platform/TextCodec.h"
#include "tools/k316x/Entities.h"

namespace k316x {

namespace {

using namespace DazIvuve;
using Json = nlohmann::ordered_json;

// Writes JSON text: each value as nlohmann-json writes it, one at a time, so that no object is
// built for an entry; the names, which are the records' member names and need no escape, as
// they are. Held in a buffer that goes to the stream in large blocks.
class JsonOut {
  public:
    explicit JsonOut(std::ostream& out) : out_(out) {}
    ~JsonOut() { Flush(); }
    JsonOut(const JsonOut&) = delete;
    JsonOut& operator=(const JsonOut&) = delete;

    void Raw(std::string_view text) { buffer_ += text; }
    // An integer in decimal, as nlohmann-json writes it, without a serializer for each of the
    // many attributes.
    void Value(int32_t v) {
        char digits[12];
        buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
    }
    void Value(double v) { buffer_ += Json(v).dump(); }
    void Value(bool v) { buffer_ += v ? "true" : "false"; }
    void Value(std::u16string_view text) { WriteText(text); }
    // Hands the buffer on to the stream once it is large.
    void Next() {
        if (buffer_.size() >= kBlockBytes) {
            Flush();
        }
    }
    void Flush() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

  private:
    static constexpr size_t kBlockBytes = size_t{1} << 16;

    // A text from its UTF-16 code units: each run of whole characters as nlohmann-json writes
    // the string of its UTF-8, a surrogate without its pair, which has no UTF-8, as its \u
    // escape.
    void WriteText(std::u16string_view text) {
        buffer_ += '"';
        size_t run = 0;  // where the text after the last lone surrogate begins
        for (size_t i = 0; i < text.size(); ++i) {
            const char16_t c = text[i];
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF) {
                ++i;
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                WriteRun(text.substr(run, i - run));
                static constexpr char kHex[] = "0123456789abcdef";
                buffer_ += "\\u";
                for (int shift = 12; shift >= 0; shift -= 4) {
                    buffer_ += kHex[(c >> shift) & 0xF];
                }
                run = i + 1;
            }
        }
        WriteRun(text.substr(run));
        buffer_ += '"';
    }
    // Whole characters, escaped as nlohmann-json escapes a string, without its quotes.
    void WriteRun(std::u16string_view run) {
        if (run.empty()) {
            return;
        }
        const std::string quoted = Json(platform::EncodeUtf8(run)).dump();
        buffer_.append(quoted, 1, quoted.size() - 2);  // without its quotes
    }

    std::ostream& out_;
    std::string buffer_;
};

void Value(JsonOut& o, int32_t v) {
    o.Value(v);
}
void Value(JsonOut& o, double v) {
    o.Value(v);
}
void Value(JsonOut& o, bool v) {
    o.Value(v);
}
void Value(JsonOut& o, const std::u16string& v) {
    o.Value(v);
}

// A record as {"name":value,...} of its members in the members table, in their order.
template <class R>
requires HasMembers<R>
void Value(JsonOut& o, const R& record) {
    const char* separator = "{\"";
    ForEachMember(record, [&](std::string_view name, const auto& value) {
        o.Raw(separator);
        o.Raw(name);
        o.Raw("\":");
        Value(o, value);
        separator = ",\"";
    });
    o.Raw("}");
}

// Writes the members of the object one per line, lists of numbers on one line and other lists
// one entry per line.
class Writer {
  public:
    // Opens the object. Finish has to close it, as the destructor of JsonOut flushes but adds no
    // brace.
    explicit Writer(std::ostream& out) : o_(out) { o_.Raw("{\n"); }
    void Finish() {
        o_.Raw("\n}\n");
        o_.Flush();
    }

    template <class T>
    void Member(std::string_view name, const T& value) {
        Key(name);
        Value(o_, value);
    }
    // The entries of a list or table before count (all of them when count is negative), or
    // those for which take holds.
    template <class List, class Take>
    void Entries(std::string_view name, const List& list, int64_t count, Take take) {
        Key(name);
        const size_t n =
            count < 0 ? list.size() : std::min(list.size(), static_cast<size_t>(count));
        constexpr bool kNumbers = std::is_arithmetic_v<std::decay_t<decltype(list[0])>>;
        const char* const next = kNumbers ? "," : ",\n";
        o_.Raw("[");
        const char* separator = kNumbers ? "" : "\n";
        bool any = false;
        for (size_t i = 0; i < n; ++i) {
            if (take(list[i])) {
                o_.Raw(separator);
                Value(o_, list[i]);
                o_.Next();
                separator = next;
                any = true;
            }
        }
        o_.Raw(any && !kNumbers ? "\n]" : "]");
    }
    template <class List>
    void Entries(std::string_view name, const List& list, int64_t count) {
        Entries(name, list, count, [](const auto&) { return true; });
    }

  private:
    void Key(std::string_view name) {
        o_.Raw(first_ ? "\"" : ",\n\"");
        o_.Raw(name);
        o_.Raw("\": ");
        first_ = false;
    }

    JsonOut o_;
    bool first_ = true;
};

}  // namespace

std::optional<EntityKinds> ParseKinds(const std::string& list, std::string& bad) {
    EntityKinds kinds;
    if (list.empty()) {
        // An empty list asks for every kind. Bit 0 stays clear because the kinds are counted from
        // 1.
        return kinds.set().reset(0);
    }
    std::istringstream names(list);
    for (std::string name; std::getline(names, name, ',');) {
        // The position in kKindKeys becomes the bit that WriteJson tests with K::code, so the two
        // numberings must agree. Naming a kind twice just sets its bit again.
        const auto at = std::find(kKindKeys.begin() + 1, kKindKeys.end(), name);
        if (at == kKindKeys.end()) {
            // The first unknown name ends the parse. Blanks are not trimmed, so "line, circle"
            // fails on " circle".
            bad = name;
            return std::nullopt;
        }
        kinds.set(static_cast<size_t>(at - kKindKeys.begin()));
    }
    return kinds;
}

// Every public member of TJGdata by the members table: the lists that a counter counts cut at
// it, the entity lists and their counters only for the kinds asked for, and of the order list
// only the entries of those kinds (all of them, entries of no kind included, when all are).
void WriteJson(std::ostream& out, const TJGdata& jg, const EntityKinds& kinds) {
    Writer w(out);
    ForEachMemberRow<TJGdata>([&](const auto& row) {
        if (row.kind != 0 && !kinds.test(static_cast<size_t>(row.kind))) {
            return;
        }
        const auto& value = jg.*row.member;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::vector<TJwwEntNo>>) {
            w.Entries(row.name, value, std::max(jg.*row.counter, 0), [&](const TJwwEntNo& e) {
                return e.yn >= 1 && e.yn <= 15 ? kinds.test(static_cast<size_t>(e.yn))
                                               : kinds.all();
            });
        } else if constexpr (requires { value.size(); } && !std::is_same_v<T, std::u16string>) {
            w.Entries(row.name, value, row.counter ? std::max(jg.*row.counter, 0) : -1);
        } else {
            w.Member(row.name, value);
        }
    });
    w.Finish();
}

}  // namespace k316x
