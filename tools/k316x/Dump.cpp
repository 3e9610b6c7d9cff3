/*
 * Writes a drawing as one JSON object without building the document in memory first. WriteJson
 * names the members in order, Writer sets keys, commas and line breaks, and the Value overloads
 * with Object turn each record into text. All of it is appended to the one buffer of JsonOut,
 * which the nlohmann-json serializer writes into as well and which goes to the stream in blocks
 * between list entries. ParseKinds supplies the set of entity kinds that WriteJson includes.
 */
#include "tools/k316x/Dump.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <type_traits>

#include "platform/TextCodec.h"
#include "tools/k316x/Entities.h"

namespace k316x {

namespace {

using namespace DazIvuve;
using Json = nlohmann::ordered_json;

// Writes JSON text: the values through nlohmann-json's serializer, one at a time, so that no
// object is built for an entry; the names, which are the records' member names and need no
// escape, as they are. Held in a buffer that goes to the stream in large blocks.
class JsonOut {
  public:
    // The serializer appends straight to buffer_, which keeps raw text and values in order. The
    // blank is its indent character and has no effect while dump is called without pretty
    // printing.
    explicit JsonOut(std::ostream& out)
        : out_(out), serializer_(nlohmann::detail::output_adapter<char>(buffer_), ' ') {}
    ~JsonOut() { Flush(); }
    // The serializer of a copy would still append to the buffer of the original, and both
    // destructors would flush.
    JsonOut(const JsonOut&) = delete;
    JsonOut& operator=(const JsonOut&) = delete;

    void Raw(std::string_view text) { buffer_ += text; }
    // The two false arguments turn off pretty printing and the escaping of non-ASCII characters.
    // The overloads keep the type apart: 1 is written as 1 from an int32_t and as 1.0 from a
    // double, and a double that is not finite becomes null.
    void Value(int32_t v) { serializer_.dump(Json(v), false, false, 0); }
    void Value(double v) { serializer_.dump(Json(v), false, false, 0); }
    void Value(bool v) { serializer_.dump(Json(v), false, false, 0); }
    void Value(std::u16string_view text) { WriteText(text); }
    // Hands the buffer on to the stream once it is large.
    void Next() {
        // A threshold, not a limit: the buffer passes 64 KiB by whatever the last entry added.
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
            // The bound is tested before the next unit is read. Stepping over the second half of a
            // pair keeps it from being taken for a lone surrogate in the next round.
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF) {
                ++i;
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                // For the units a, D800, b this writes the run a, then the escape of D800; run
                // moves to 2, and the WriteRun after the loop adds b.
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
        // Earlier output already stands in the buffer, so the place where the opening quote will
        // land is noted before dump adds it.
        const size_t at = buffer_.size();
        serializer_.dump(Json(platform::EncodeUtf8(run)), false, false, 0);
        buffer_.erase(buffer_.size() - 1);  // the closing quote
        buffer_.erase(at, 1);               // the opening one
    }

    std::ostream& out_;
    std::string buffer_;
    nlohmann::detail::serializer<Json> serializer_;
};

// A member of a record: its name and its value.
template <class T>
struct M {
    const char* name;
    const T& value;
};
// Lets M{"x1", e.x1} take T from the member, so that the matching Value overload is chosen without
// naming the type.
template <class T>
M(const char*, const T&) -> M<T>;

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

// Writes {"name":value,...} of the members, in their order.
template <class... T>
void Object(JsonOut& o, const M<T>&... members) {
    // Opens the object for the first member and becomes a comma after it: yn 1 and no 5 give
    // {"yn":1,"no":5}.
    const char* separator = "{\"";
    const auto member = [&](const auto& m) {
        o.Raw(separator);
        o.Raw(m.name);
        o.Raw("\":");
        // The overloads for records are declared further down and are found by argument-dependent
        // lookup when the template is instantiated, so they must stay in the namespace of JsonOut.
        Value(o, m.value);
        separator = ",\"";
    };
    (member(members), ...);
    o.Raw("}");
}

void Value(JsonOut& o, const TJwwEntAttr& a) {
    Object(o, M{"IPNo", a.IPNo}, M{"LGrp", a.LGrp}, M{"Lay", a.Lay}, M{"Col", a.Col},
           M{"Ltp", a.Ltp}, M{"Wid", a.Wid}, M{"Attr", a.Attr});
}
void Value(JsonOut& o, const TJwwEntLine& e) {
    Object(o, M{"att", e.att}, M{"CrvNo", e.CrvNo}, M{"x1", e.x1}, M{"y1", e.y1}, M{"x2", e.x2},
           M{"y2", e.y2});
}
void Value(JsonOut& o, const TJwwEntText& e) {
    Object(o, M{"att", e.att}, M{"no", e.no}, M{"cc", e.cc}, M{"cn", e.cn}, M{"mw", e.mw},
           M{"mh", e.mh}, M{"md", e.md}, M{"x1", e.x1}, M{"y1", e.y1}, M{"x2", e.x2}, M{"y2", e.y2},
           M{"fo", e.fo}, M{"st", e.st});
}
void Value(JsonOut& o, const TJwwEntNo& e) {
    Object(o, M{"yn", e.yn}, M{"no", e.no});
}
void Value(JsonOut& o, const TJwwEntCircle& e) {
    Object(o, M{"att", e.att}, M{"cx", e.cx}, M{"cy", e.cy}, M{"cr", e.cr});
}
void Value(JsonOut& o, const TJwwEntArc& e) {
    Object(o, M{"att", e.att}, M{"cx", e.cx}, M{"cy", e.cy}, M{"cr", e.cr}, M{"sa", e.sa},
           M{"ea", e.ea}, M{"he", e.he}, M{"ka", e.ka});
}
void Value(JsonOut& o, const TJwwEntPnt& e) {
    Object(o, M{"att", e.att}, M{"px", e.px}, M{"py", e.py});
}
void Value(JsonOut& o, const TJwwEntMark& e) {
    Object(o, M{"att", e.att}, M{"px", e.px}, M{"py", e.py}, M{"bai", e.bai}, M{"ang", e.ang},
           M{"cod", e.cod});
}
// lin and txt go to record overloads of their own, which gives nested objects.
void Value(JsonOut& o, const TJwwEntDim& e) {
    Object(o, M{"att", e.att}, M{"lin", e.lin}, M{"txt", e.txt});
}
void Value(JsonOut& o, const TJwwEntBlk& e) {
    Object(o, M{"att", e.att}, M{"px", e.px}, M{"py", e.py}, M{"nam", e.nam});
}
void Value(JsonOut& o, const TJwwEntSld2& e) {
    Object(o, M{"att", e.att}, M{"Color", e.Color}, M{"x1", e.x1}, M{"y1", e.y1}, M{"x2", e.x2},
           M{"y2", e.y2});
}
void Value(JsonOut& o, const TJwwEntSld3& e) {
    Object(o, M{"att", e.att}, M{"Color", e.Color}, M{"x1", e.x1}, M{"y1", e.y1}, M{"x2", e.x2},
           M{"y2", e.y2}, M{"x3", e.x3}, M{"y3", e.y3});
}
void Value(JsonOut& o, const TJwwEntSld4& e) {
    Object(o, M{"att", e.att}, M{"Color", e.Color}, M{"x1", e.x1}, M{"y1", e.y1}, M{"x2", e.x2},
           M{"y2", e.y2}, M{"x3", e.x3}, M{"y3", e.y3}, M{"x4", e.x4}, M{"y4", e.y4});
}
void Value(JsonOut& o, const TJwwEntSldC& e) {
    Object(o, M{"att", e.att}, M{"Color", e.Color}, M{"cx", e.cx}, M{"cy", e.cy}, M{"cr", e.cr},
           M{"he", e.he}, M{"ka", e.ka}, M{"sa", e.sa}, M{"da", e.da}, M{"fl", e.fl});
}
void Value(JsonOut& o, const TJwwEntSldD& e) {
    Object(o, M{"att", e.att}, M{"Color", e.Color}, M{"cx", e.cx}, M{"cy", e.cy}, M{"cr", e.cr},
           M{"he", e.he}, M{"ka", e.ka}, M{"sa", e.sa}, M{"da", e.da}, M{"ri", e.ri});
}
void Value(JsonOut& o, const TJwwIndPoint& e) {
    Object(o, M{"flg", e.flg}, M{"x", e.x}, M{"y", e.y}, M{"sta", e.sta});
}
void Value(JsonOut& o, const TJwwMojisyu& e) {
    Object(o, M{"mw", e.mw}, M{"mh", e.mh}, M{"md", e.md}, M{"mc", e.mc});
}
void Value(JsonOut& o, const TJwwPLine& e) {
    Object(o, M{"x1", e.x1}, M{"y1", e.y1}, M{"x2", e.x2}, M{"y2", e.y2});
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
    void Member(const char* name, const T& value) {
        Key(name);
        Value(o_, value);
    }
    // The entries of a list or table before count (all of them when count is negative), or
    // those for which take holds.
    template <class List, class Take>
    void Entries(const char* name, const List& list, int64_t count, Take take) {
        Key(name);
        // count is held to the size of the list, so a counter larger than its table reads nothing
        // beyond the end.
        const size_t n =
            count < 0 ? list.size() : std::min(list.size(), static_cast<size_t>(count));
        constexpr bool kNumbers = std::is_arithmetic_v<std::decay_t<decltype(list[0])>>;
        const char* const next = kNumbers ? "," : ",\n";
        o_.Raw("[");
        // Numbers give [1,2,3]; other entries start on a new line each, with a last break before
        // the bracket. When nothing is taken, both forms give [].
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
    void Entries(const char* name, const List& list, int64_t count) {
        Entries(name, list, count, [](const auto&) { return true; });
    }

  private:
    void Key(const char* name) {
        // The comma goes before a key and not after a value, so none is left behind the last
        // member, where JSON forbids it.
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

void WriteJson(std::ostream& out, const TJGdata& jg, const EntityKinds& kinds) {
    Writer w(out);
    w.Member("MojiCode", jg.MojiCode);
    w.Member("Jikukaku", jg.Jikukaku);
    w.Member("ZumenFile", jg.ZumenFile);
    // A count of -1 asks for the table in full; lists that are filled in part pass their counter
    // instead.
    w.Entries("LGrpScale", jg.LGrpScale, -1);
    w.Member("ZumenXsize", jg.ZumenXsize);
    w.Member("ZumenYsize", jg.ZumenYsize);
    w.Entries("Mojisyu", jg.Mojisyu, -1);
    w.Entries("RGB", jg.RGB, -1);
    w.Member("Zusun", jg.Zusun);
    w.Member("AreaX1", jg.AreaX1);
    w.Member("AreaY1", jg.AreaY1);
    w.Member("AreaX2", jg.AreaX2);
    w.Member("AreaY2", jg.AreaY2);
    w.Member("CurLGrp", jg.CurLGrp);
    w.Member("CurLay", jg.CurLay);
    w.Member("CurCol", jg.CurCol);
    w.Member("CurLtp", jg.CurLtp);
    w.Member("CurWid", jg.CurWid);
    w.Member("CurMjs", jg.CurMjs);
    w.Member("CurMjsW", jg.CurMjsW);
    w.Member("CurMjsH", jg.CurMjsH);
    w.Member("CurMjsD", jg.CurMjsD);
    w.Member("CurMjsC", jg.CurMjsC);
    w.Member("CurFont", jg.CurFont);
    w.Entries("IPoints", jg.IPoints, -1);
    w.Member("IPointN", jg.IPointN);
    w.Member("WidF", jg.WidF);
    w.Entries("LGrpStat", jg.LGrpStat, -1);
    w.Entries("LGrpName", jg.LGrpName, -1);
    w.Entries("LayStat", jg.LayStat, -1);
    w.Entries("LayName", jg.LayName, -1);
    w.Member("EntN", jg.EntN);
    w.Entries("EntNo", jg.EntNo, jg.EntN, [&](const TJwwEntNo& e) {
        return e.yn >= 1 && e.yn <= 15 ? kinds.test(static_cast<size_t>(e.yn)) : kinds.all();
    });
    ForEachKind([&](auto kind) {
        using K = decltype(kind);
        // A kind that is not picked loses its counter and its list alike, so a reader can tell it
        // from a picked kind without entries, which shows 0 and [].
        if (kinds.test(static_cast<size_t>(K::code))) {
            // data() is passed on as a C string, so the names in K must end in a null, as views of
            // whole literals do.
            w.Member(K::counterName.data(), K::Counter(jg));
            // A negative counter is raised to 0, since Entries would take it as a call for the
            // whole list.
            w.Entries(K::listName.data(), K::List(jg), std::max(K::Counter(jg), 0));
        }
        // The pending dimension's line stands after the lines, where TJGdata declares it.
        if constexpr (K::code == kLine) {
            // Stands outside the test above, so it is written whatever kinds holds.
            w.Member("EntSunLine", jg.EntSunLine);
        }
    });
    w.Member("t_MemN", jg.t_MemN);
    w.Entries("t_Mem", jg.t_Mem, std::max(jg.t_MemN, 0));
    w.Member("t_PLineN", jg.t_PLineN);
    w.Entries("t_PLine", jg.t_PLine, std::max(jg.t_PLineN, 0));
    w.Member("aCol", jg.aCol);
    w.Member("aSCol", jg.aSCol);
    w.Finish();
}

}  // namespace k316x
