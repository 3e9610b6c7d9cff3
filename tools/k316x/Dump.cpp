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

// A text as a JSON string in UTF-8. A surrogate that is not part of a pair has no UTF-8 form:
// it is carried as U+0001 and four hexadecimal digits and written as its \u escape after the
// entry is dumped. Texts read from an exchange file never hold U+0001 (the reader drops control
// characters), so the carrier cannot be mistaken for text.
class Texts {
  public:
    std::string Of(std::u16string_view text) {
        std::string out;
        size_t run = 0;  // where the text after the last lone surrogate begins
        for (size_t i = 0; i < text.size(); ++i) {
            const char16_t c = text[i];
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF) {
                ++i;
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                out += platform::EncodeUtf8(text.substr(run, i - run));
                static constexpr char kHex[] = "0123456789abcdef";
                out += '\x01';
                for (int shift = 12; shift >= 0; shift -= 4) {
                    out += kHex[(c >> shift) & 0xF];
                }
                run = i + 1;
                carried_ = true;
            }
        }
        return out + platform::EncodeUtf8(text.substr(run));
    }

    // The dumped JSON of an entry, with the carried surrogates as their escapes.
    std::string Written(std::string dumped) {
        if (!carried_) {
            return dumped;
        }
        carried_ = false;
        std::string out;
        static constexpr std::string_view kCarrier = "\\u0001";
        size_t from = 0;
        for (size_t at; (at = dumped.find(kCarrier, from)) != std::string::npos;
             from = at + kCarrier.size() + 4) {
            out.append(dumped, from, at - from);
            out += "\\u";
            out.append(dumped, at + kCarrier.size(), 4);
        }
        out.append(dumped, from);
        return out;
    }

  private:
    bool carried_ = false;
};

Json Attr(const TJwwEntAttr& a) {
    return Json{{"IPNo", a.IPNo}, {"LGrp", a.LGrp}, {"Lay", a.Lay},  {"Col", a.Col},
                {"Ltp", a.Ltp},   {"Wid", a.Wid},   {"Attr", a.Attr}};
}

Json Line(const TJwwEntLine& e) {
    return Json{{"att", Attr(e.att)}, {"CrvNo", e.CrvNo}, {"x1", e.x1},
                {"y1", e.y1},         {"x2", e.x2},       {"y2", e.y2}};
}

Json Text(const TJwwEntText& e, Texts& texts) {
    return Json{{"att", Attr(e.att)},  {"no", e.no}, {"cc", e.cc}, {"cn", e.cn},
                {"mw", e.mw},          {"mh", e.mh}, {"md", e.md}, {"x1", e.x1},
                {"y1", e.y1},          {"x2", e.x2}, {"y2", e.y2}, {"fo", texts.Of(e.fo)},
                {"st", texts.Of(e.st)}};
}

Json Entry(const TJwwEntNo& e, Texts&) {
    return Json{{"yn", e.yn}, {"no", e.no}};
}
Json Entry(const TJwwEntLine& e, Texts&) {
    return Line(e);
}
Json Entry(const TJwwEntCircle& e, Texts&) {
    return Json{{"att", Attr(e.att)}, {"cx", e.cx}, {"cy", e.cy}, {"cr", e.cr}};
}
Json Entry(const TJwwEntArc& e, Texts&) {
    return Json{{"att", Attr(e.att)}, {"cx", e.cx}, {"cy", e.cy}, {"cr", e.cr},
                {"sa", e.sa},         {"ea", e.ea}, {"he", e.he}, {"ka", e.ka}};
}
Json Entry(const TJwwEntText& e, Texts& texts) {
    return Text(e, texts);
}
Json Entry(const TJwwEntPnt& e, Texts&) {
    return Json{{"att", Attr(e.att)}, {"px", e.px}, {"py", e.py}};
}
Json Entry(const TJwwEntMark& e, Texts&) {
    return Json{{"att", Attr(e.att)}, {"px", e.px},   {"py", e.py},
                {"bai", e.bai},       {"ang", e.ang}, {"cod", e.cod}};
}
Json Entry(const TJwwEntDim& e, Texts& texts) {
    return Json{{"att", Attr(e.att)}, {"lin", Line(e.lin)}, {"txt", Text(e.txt, texts)}};
}
Json Entry(const TJwwEntBlk& e, Texts& texts) {
    return Json{{"att", Attr(e.att)}, {"px", e.px}, {"py", e.py}, {"nam", texts.Of(e.nam)}};
}
Json Entry(const TJwwEntSld2& e, Texts&) {
    return Json{{"att", Attr(e.att)}, {"Color", e.Color}, {"x1", e.x1},
                {"y1", e.y1},         {"x2", e.x2},       {"y2", e.y2}};
}
Json Entry(const TJwwEntSld3& e, Texts&) {
    return Json{{"att", Attr(e.att)}, {"Color", e.Color}, {"x1", e.x1}, {"y1", e.y1},
                {"x2", e.x2},         {"y2", e.y2},       {"x3", e.x3}, {"y3", e.y3}};
}
Json Entry(const TJwwEntSld4& e, Texts&) {
    return Json{{"att", Attr(e.att)}, {"Color", e.Color}, {"x1", e.x1}, {"y1", e.y1}, {"x2", e.x2},
                {"y2", e.y2},         {"x3", e.x3},       {"y3", e.y3}, {"x4", e.x4}, {"y4", e.y4}};
}
Json Entry(const TJwwEntSldC& e, Texts&) {
    return Json{{"att", Attr(e.att)}, {"Color", e.Color}, {"cx", e.cx}, {"cy", e.cy}, {"cr", e.cr},
                {"he", e.he},         {"ka", e.ka},       {"sa", e.sa}, {"da", e.da}, {"fl", e.fl}};
}
Json Entry(const TJwwEntSldD& e, Texts&) {
    return Json{{"att", Attr(e.att)}, {"Color", e.Color}, {"cx", e.cx}, {"cy", e.cy}, {"cr", e.cr},
                {"he", e.he},         {"ka", e.ka},       {"sa", e.sa}, {"da", e.da}, {"ri", e.ri}};
}
Json Entry(const TJwwIndPoint& e, Texts&) {
    return Json{{"flg", e.flg}, {"x", e.x}, {"y", e.y}, {"sta", e.sta}};
}
Json Entry(const TJwwMojisyu& e, Texts&) {
    return Json{{"mw", e.mw}, {"mh", e.mh}, {"md", e.md}, {"mc", e.mc}};
}
Json Entry(const TJwwPLine& e, Texts&) {
    return Json{{"x1", e.x1}, {"y1", e.y1}, {"x2", e.x2}, {"y2", e.y2}};
}
Json Entry(const std::u16string& e, Texts& texts) {
    return texts.Of(e);
}
Json Entry(int32_t e, Texts&) {
    return e;
}
Json Entry(double e, Texts&) {
    return e;
}

// Writes the members of the object one per line, lists of numbers on one line and other lists
// one entry per line.
class Writer {
  public:
    explicit Writer(std::ostream& out) : out_(out) { out_ << "{\n"; }
    void Finish() { out_ << "\n}\n"; }

    template <class T>
    void Member(const char* name, const T& value) {
        Key(name);
        out_ << texts_.Written(Json(value).dump());
    }
    void Member(const char* name, const std::u16string& value) {
        Key(name);
        out_ << texts_.Written(Json(texts_.Of(value)).dump());
    }
    void Member(const char* name, const TJwwEntLine& value) {
        Key(name);
        out_ << texts_.Written(Line(value).dump());
    }
    // The entries of a list or table before count (all of them when count is negative), or
    // those for which take holds.
    template <class List, class Take>
    void Entries(const char* name, const List& list, int64_t count, Take take) {
        Key(name);
        const size_t n =
            count < 0 ? list.size() : std::min(list.size(), static_cast<size_t>(count));
        constexpr bool kNumbers = std::is_arithmetic_v<std::decay_t<decltype(list[0])>>;
        const char* const next = kNumbers ? "," : ",\n";
        out_ << '[';
        const char* separator = kNumbers ? "" : "\n";
        bool any = false;
        for (size_t i = 0; i < n; ++i) {
            if (take(list[i])) {
                out_ << separator << texts_.Written(Entry(list[i], texts_).dump());
                separator = next;
                any = true;
            }
        }
        out_ << (any && !kNumbers ? "\n]" : "]");
    }
    template <class List>
    void Entries(const char* name, const List& list, int64_t count) {
        Entries(name, list, count, [](const auto&) { return true; });
    }

  private:
    void Key(const char* name) {
        out_ << (first_ ? "" : ",\n") << Json(name).dump() << ": ";
        first_ = false;
    }

    std::ostream& out_;
    Texts texts_;
    bool first_ = true;
};

}  // namespace

std::optional<EntityKinds> ParseKinds(const std::string& list, std::string& bad) {
    EntityKinds kinds;
    if (list.empty()) {
        return kinds.set().reset(0);
    }
    std::istringstream names(list);
    for (std::string name; std::getline(names, name, ',');) {
        const auto at = std::find(kKindKeys.begin() + 1, kKindKeys.end(), name);
        if (at == kKindKeys.end()) {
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
    const auto list = [&](int32_t kind, const char* counterName, int32_t counter,
                          const char* listName, const auto& entries) {
        if (kinds.test(static_cast<size_t>(kind))) {
            w.Member(counterName, counter);
            w.Entries(listName, entries, std::max(counter, 0));
        }
    };
    list(kLine, "EntLineN", jg.EntLineN, "EntLine", jg.EntLine);
    w.Member("EntSunLine", jg.EntSunLine);
    list(kCircle, "EntCircN", jg.EntCircN, "EntCirc", jg.EntCirc);
    list(kArc, "EntArcN", jg.EntArcN, "EntArc", jg.EntArc);
    list(kText, "EntTextN", jg.EntTextN, "EntText", jg.EntText);
    list(kPoint, "EntPntN", jg.EntPntN, "EntPnt", jg.EntPnt);
    list(kMark, "EntMarkN", jg.EntMarkN, "EntMark", jg.EntMark);
    list(kDim, "EntDimN", jg.EntDimN, "EntDim", jg.EntDim);
    list(kBlock, "EntBlkN", jg.EntBlkN, "EntBlk", jg.EntBlk);
    list(kSolid2, "EntSld2N", jg.EntSld2N, "EntSld2", jg.EntSld2);
    list(kSolid3, "EntSld3N", jg.EntSld3N, "EntSld3", jg.EntSld3);
    list(kSolid4, "EntSld4N", jg.EntSld4N, "EntSld4", jg.EntSld4);
    list(kSolidC, "EntSldCN", jg.EntSldCN, "EntSldC", jg.EntSldC);
    list(kSolidE, "EntSldEN", jg.EntSldEN, "EntSldE", jg.EntSldE);
    list(kSolidO, "EntSldON", jg.EntSldON, "EntSldO", jg.EntSldO);
    list(kSolidG, "EntSldGN", jg.EntSldGN, "EntSldG", jg.EntSldG);
    w.Member("t_MemN", jg.t_MemN);
    w.Entries("t_Mem", jg.t_Mem, std::max(jg.t_MemN, 0));
    w.Member("t_PLineN", jg.t_PLineN);
    w.Entries("t_PLine", jg.t_PLine, std::max(jg.t_PLineN, 0));
    w.Member("aCol", jg.aCol);
    w.Member("aSCol", jg.aSCol);
    w.Finish();
}

}  // namespace k316x
