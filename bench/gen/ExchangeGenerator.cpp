/*
 * Produces pseudo-random drawing text piece by piece and encodes it into a file. One 64-bit state
 * drives all the random choices, so the order of the draws is part of the output: adding, dropping
 * or moving one changes what follows it. NextPiece puts out the header once and then whole
 * records; a record draws its kind first and then whether its coordinates are computed.
 * WriteExchangeFile asks for pieces until an empty one comes, and writes the encoded bytes in
 * blocks of about 1 MiB.
 */
#include "bench/gen/ExchangeGenerator.h"

#include <array>
#include <string>
#include <string_view>

#include "helpers/MyFunc.h"
#include "platform/TextCodec.h"

namespace k316bench {

namespace {

constexpr std::array<std::u16string_view, 8> kJapanese = {
    u"寝室",           u"居間 ダイニング", u"浴室・洗面所",      u"玄関ホール",
    u"収納（可動棚）", u"階段 上り",       u"バルコニー ＷＩＣ", u"和室６畳"};
constexpr std::array<std::u16string_view, 8> kLatin = {
    u"BEDROOM", u"LIVING", u"W=900 H=2000", u"FL+450", u"\"A\" detail", u"N-1", u"GL 0", u"PS"};
constexpr std::array<std::u16string_view, 4> kTextKeywords = {u"ch", u"cv", u"cs", u"cr"};

}  // namespace

// The added 1 gives seed 0 the state 1; from a state of zero, xorshift would return nothing but
// zeros.
ExchangeGenerator::ExchangeGenerator(const GenOptions& options)
    : options_(options), state_(options.seed * 0x9E3779B97F4A7C15ull + 1) {}

uint64_t ExchangeGenerator::Random() {
    // xorshift64*: fast, and the same sequence everywhere.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // The product is only the result and is not stored. Each xor-shift step can be undone, so a
    // non-zero state never turns into zero.
    return state_ * 0x2545F4914F6CDD1Dull;
}

// Decided once per record, so that all points of an entity are of the same sort. With Typed the &&
// skips the draw, so the two modes follow different sequences from the same seed.
void ExchangeGenerator::NextEntity() {
    computed_ = options_.coordinates == GenCoordinates::Computed && Random() % 4 != 0;
}

double ExchangeGenerator::Coordinate() {
    // The range is -1000.000 to 999.999: a remainder of 1234567 becomes 234567 and then 234.567.
    // The cast to int64_t comes before the subtraction, because an unsigned difference would wrap
    // around below zero.
    const double typed =
        static_cast<double>(static_cast<int64_t>(Random() % 2000000) - 1000000) / 1000.0;
    if (!computed_) {
        return typed;  // millimetres with three decimals, as a user types them
    }
    // A typed point moved by an arbitrary fraction, as a rotation or an intersection leaves it:
    // FloatStr then writes 15 significant digits.
    return typed + static_cast<double>(Random() >> 11) * 0x1p-53;
}

// Never negative, and hundredths must be above 0 for the remainder. Offset(10000) gives 0 to
// 99.99, plus a fraction below 1 when the record is computed.
double ExchangeGenerator::Offset(uint64_t hundredths) {
    const double offset = static_cast<double>(Random() % hundredths) / 100.0;
    return computed_ ? offset + static_cast<double>(Random() >> 11) * 0x1p-53 : offset;
}

// The blank goes in front, so this suits a number after a keyword or another number. The first
// number of a plain coordinate line is appended directly.
void ExchangeGenerator::Number(std::u16string& out, double value) {
    out += u' ';
    MyFunc::AppendFloatStr(out, value);
}

void ExchangeGenerator::Header(std::u16string& out) {
    out += u"file=C:\\図面 データ\\sample plan 01.dat\r\n";
    out += u"hk 0\r\nhs";
    for (int i = 0; i < 16; ++i) {
        out += u" 100";
    }
    out += u"\r\nhzs 841 594\r\n";
    for (std::u16string_view key : {u"hcw", u"hch", u"hcd"}) {
        out += key;
        for (int k = 1; k <= 10; ++k) {
            // The hcw and hch values climb from 2.5 to 7.0 in steps of 0.5, while the hcd values
            // are all 0.5.
            Number(out, key == u"hcd" ? 0.5 : 2.0 + k * 0.5);
        }
        out += u"\r\n";
    }
    out += u"hcc 1 2 3 4 5 6 7 8 9 1\r\nhn -420 -297 420 297\r\n";
    for (int g = 0; g < 16; ++g) {
        out += u"lg";
        // The group is one hexadecimal digit here but decimal in the name below: g = 10 writes lgA
        // and a name ending in 10.
        out += u"0123456789ABCDEF"[g];
        out += u" 2\r\nlgn 図面グループ";
        MyFunc::AppendIntStr(out, g);
        out += u"\r\n";
    }
    lines_ += 24 + 32;
}

// The limits on pick are shares of records, not of lines: 50 % coordinate lines, 7 % circles and
// arcs, 13 % texts, 8 % attributes, 9 % polylines, 7 % dimensions and 6 % solids. A polyline
// record alone adds 12 lines.
void ExchangeGenerator::Record(std::u16string& out) {
    const uint64_t pick = Random() % 100;
    NextEntity();
    if (pick < 50) {  // coordinate line
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                out += u' ';
            }
            MyFunc::AppendFloatStr(out, Coordinate());
        }
        out += u"\r\n";
        ++lines_;
    } else if (pick < 57) {  // circle or arc
        out += u"ci";
        Number(out, Coordinate());
        Number(out, Coordinate());
        // The radius is at least 1.00 and at most 500.99, so it is never zero.
        Number(out, static_cast<double>(Random() % 50000) / 100.0 + 1.0);
        if (pick < 54) {
            Number(out, 0.0);
            Number(out, static_cast<double>(Random() % 360));
            Number(out, 1.0);
            Number(out, 0.0);
        }
        out += u"\r\n";
        ++lines_;
    } else if (pick < 70) {  // text, half of them Japanese
        out += kTextKeywords[Random() % kTextKeywords.size()];
        Number(out, Coordinate());
        Number(out, Coordinate());
        Number(out, 1.0);
        Number(out, 0.0);
        // No closing quote follows; the line break ends the text. One of the Latin texts has
        // quotes of its own inside.
        out += u" \"";
        out += (Random() & 1) ? kJapanese[Random() % kJapanese.size()]
                              : kLatin[Random() % kLatin.size()];
        out += u"\r\n";
        ++lines_;
    } else if (pick < 78) {  // attribute records
        static constexpr std::array<std::u16string_view, 6> kAttributes = {
            u"lg3", u"ly5 2", u"lc2", u"lt1", u"lw3", u"lc10 16711680"};
        out += kAttributes[Random() % kAttributes.size()];
        out += u"\r\n";
        ++lines_;
    } else if (pick < 87) {  // polyline of 10 segments
        out += u"pl\r\n";
        double x = Coordinate(), y = Coordinate();
        for (int s = 0; s < 10; ++s) {
            // Each segment starts at the very values the last one ended on, so the joints match
            // digit for digit. Offsets are never negative, so x and y do not fall.
            const double nx = x + Offset(10000);
            const double ny = y + Offset(10000);
            MyFunc::AppendFloatStr(out, x);
            Number(out, y);
            Number(out, nx);
            Number(out, ny);
            out += u"\r\n";
            x = nx;
            y = ny;
        }
        out += u"#\r\n";
        lines_ += 12;
    } else if (pick < 94) {  // dimension
        const double x = Coordinate(), y = Coordinate();
        // At least 10, so the two ends never coincide. With x = 100 and length 50 the line runs
        // from 100 to 150 at one height, the text stands at 125, 2 higher, and reads 50.
        const double length = Offset(900000) + 10.0;
        out += u"msg\r\n";
        MyFunc::AppendFloatStr(out, x);
        Number(out, y);
        Number(out, x + length);
        Number(out, y);
        out += u"\r\ncs";
        Number(out, x + length / 2);
        Number(out, y + 2.0);
        Number(out, 1.0);
        Number(out, 0.0);
        out += u" \"";
        MyFunc::AppendFloatStr(out, length);
        out += u"\r\n";
        lines_ += 3;
    } else {  // solids
        const double x = Coordinate(), y = Coordinate();
        if (pick < 97) {
            out += u"sl";
            Number(out, x);
            Number(out, y);
            Number(out, x + 100);
            Number(out, y);
            Number(out, x + 100);
            Number(out, y + 100);
            Number(out, x);
            Number(out, y + 100);
        } else {
            // Picks 97 and 98 give sc with a last value of 0, and 99 gives so with 20.
            out += pick < 99 ? u"sc" : u"so";
            Number(out, x);
            Number(out, y);
            Number(out, 50.0);
            Number(out, 1.0);
            Number(out, 0.0);
            Number(out, 0.0);
            Number(out, 90.0);
            Number(out, pick < 99 ? 0.0 : 20.0);
        }
        out += u"\r\n";
        ++lines_;
    }
}

std::u16string ExchangeGenerator::NextPiece() {
    std::u16string out;
    if (produced_ >= options_.bytes) {
        return out;
    }
    out.reserve(8192);
    if (!headerDone_) {
        Header(out);
        headerDone_ = true;
    }
    // The size is tested before each record, so the last one may run past it, and the header goes
    // out whole even for a tiny size. While produced_ is below the limit at least one record or
    // the header is added, so only the end gives an empty piece.
    while (out.size() < 4096 && produced_ + out.size() < options_.bytes) {
        Record(out);
    }
    // Counts UTF-16 units: a Japanese character adds 1 here but three bytes in UTF-8, so such a
    // file comes out larger than asked.
    produced_ += out.size();
    return out;
}

bool WriteExchangeFile(const GenOptions& options, std::FILE* out) {
    ExchangeGenerator gen(options);
    std::string bytes;
    if (options.encoding == GenEncoding::Utf8WithMark) {
        bytes = "\xEF\xBB\xBF";
    }
    for (std::u16string piece = gen.NextPiece(); !piece.empty(); piece = gen.NextPiece()) {
        if (options.encoding == GenEncoding::Utf8WithMark) {
            platform::AppendUtf8(piece, bytes);
        } else {
            platform::AppendAnsi(piece, bytes);
        }
        if (bytes.size() >= (1u << 20)) {
            if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
                return false;
            }
            bytes.clear();
        }
    }
    // Writes what is left below 1 MiB; with nothing left, 0 == 0 still holds. The flush brings out
    // errors of buffered data here, while closing the file stays with the caller.
    return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
}

}  // namespace k316bench
