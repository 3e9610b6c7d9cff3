// Free helper routines shared by the shell and the exchange library: conversions between text
// and numbers in the forms of the exchange file, 0-based substring access, blank stripping,
// the two character classes of the line splitting, file checks, the Esc key, RGB values and UTF-8.
//
// Text is UTF-16; every index and length counts UTF-16 code units from 0. No routine raises
// or reports an error: bad input gives the documented fallback value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace MyFunc {

// What a field holds as a number, as the scans below find it.
enum class TNumberForm : int32_t {
    Number,      // of the number's form; reads as the number it spells (a Double too small to
                 // hold as a zero of its sign)
    NotANumber,  // not of the form, the empty text included: reads as 0
    TooLarge,    // of the form, but beyond the largest Double or outside the Integer's range
                 // (more than eight hexadecimal digits): reads as 0
};

// One scan of s gives its value and its form together: value is what StrInt or StrFloat gives
// for s, bit for bit, and form tells a number from what only reads as 0.
struct TIntScan {
    int32_t value;
    TNumberForm form;
};
struct TFloatScan {
    double value;
    TNumberForm form;
};
TIntScan ScanInt(std::u16string_view s);
TFloatScan ScanFloat(std::u16string_view s);
// As ScanFloat of the text, for text held as bytes: the grammar is ASCII, so a byte of 0x80 or
// more makes the text no number, and ASCII bytes read as the characters they stand for.
TFloatScan ScanFloat(std::string_view s);

// The Integer that s spells, or 0. Accepted: leading blanks (U+0020 only), an optional sign,
// then decimal digits (within -2147483648..2147483647) or a hexadecimal number introduced by
// "$", "x", "X", "0x" or "0X" (at most eight digits, read as a 32-bit pattern, negated when
// "-" precedes it; negation wraps). Anything else, trailing blanks included, gives 0.
int32_t StrInt(std::u16string_view s);

// n in decimal: a leading "-" when negative, no leading zeros, no plus sign.
std::u16string IntStr(int32_t n);

// The Double that s spells, or 0.0. Accepted: leading blanks, an optional sign, digits with an
// optional "." and further digits, an optional exponent ("E" or "e", optional sign, digits).
// The decimal point is always ".". Correctly rounded, so a magnitude too small for a Double
// gives a zero of the number's sign (-1e-400 gives -0.0); a magnitude beyond the largest
// Double, and every text of another form, gives 0.0.
double StrFloat(std::u16string_view s);

// x in the shortest general form with at most 15 significant digits: fixed for decimal
// exponents -3..15 of the form 0.d1d2..dk x 10^n, otherwise d1.d2..dkE(n-1). The decimal
// separator is always ".", whatever the user's locale, because the reader only reads ".".
// Zero (also -0) is "0"; infinities and NaN are "INF", "-INF" and "NAN".
std::u16string FloatStr(double x);

// Appends FloatStr(x) / IntStr(n) to out without building a temporary string: the command
// writers build each line in one buffer.
void AppendFloatStr(std::u16string& out, double x);
void AppendIntStr(std::u16string& out, int32_t n);
// The same as ASCII bytes, for lines built in the bytes of the answer.
void AppendFloatStr(std::string& out, double x);
void AppendIntStr(std::string& out, int32_t n);
// FloatStr(x) as ASCII at out, for lines built in a buffer of their own: uses at most
// kFloatStrRoom characters from out (the text, at most 22, and room that its copies of whole
// blocks take past it) and returns the text's size.
inline constexpr size_t kFloatStrRoom = 32;
size_t PutFloatStr(double x, char* out);

// The distance between (x1, y1) and (x2, y2), computed in extended precision.
double PointDist(double x1, double y1, double x2, double y2);

// The number of UTF-16 code units of s.
int32_t StrLength(std::u16string_view s);

// The code unit at index i as a one-character string. The caller guarantees
// 0 <= i < StrLength(s); an index outside gives the empty string.
std::u16string CharAt(std::u16string_view s, int32_t i);

// The index of the first occurrence of t in s; -1 when t does not occur or either is empty.
int32_t StrIndex(std::u16string_view t, std::u16string_view s);

// s from index k to its end; k <= 0 gives all of s, k at or past the end gives "".
std::u16string StrTail(std::u16string_view s, int32_t k);

// n code units of s from index k, with k clamped to 0..length and n to 0..(length - start).
std::u16string StrPart(std::u16string_view s, int32_t k, int32_t n);

// s without every U+3000, U+0020 and code unit below U+0020; an empty result means that s
// holds nothing visible.
std::u16string StripBlanks(std::u16string_view s);

// True when the first code unit of c lies in U+0020..U+007E or U+FF61..U+FF9F.
bool IsHalfWidth(std::u16string_view c);

// For the first code unit of c: 1 for a high surrogate, 2 for a low surrogate, 0 otherwise
// (also for the empty string).
int32_t SurrogateKind(std::u16string_view c);

// text in UTF-8, for printing it or handing it to code that takes bytes; an unpaired surrogate
// becomes U+FFFD (EF BF BD).
std::string ToUtf8(std::u16string_view text);

// The text of UTF-8 bytes; each ill-formed sequence, and one cut off at the end, becomes U+FFFD.
std::u16string FromUtf8(std::string_view bytes);

// True when a file (not a folder, device, pipe or socket) of that name exists, following
// symbolic links; false for "".
bool FileThere(const std::u16string& name);

// Deletes the file; true when the platform reported no error, false otherwise and for "".
// A read-only file, and a device, pipe or socket, is left as it is (false).
bool FileRemove(const std::u16string& name);

// The folder of the running executable, ending in its separator ("\" on Windows, "/"
// elsewhere), as UTF-16: the host writes JWC_TEMP.TXT for a tool into the tool's own folder,
// so a tool opens ExeFolder() + u"JWC_TEMP.TXT". "" when the system does not tell.
std::u16string ExeFolder();

// True when the Esc key is held down at the moment of the call, in whatever window; always
// false while the key is switched off, and where there is no desktop (Linux).
bool EscPressed();

// Switches the Esc key on (the default) or off. S_EntAll and S_EntAllp stop and empty the
// answer when they see Esc held down, and the key is read wherever the user pressed it. A batch
// tool has no key to read and must not be stopped by one pressed in another program: it
// switches the key off once, at its start. May be called from any thread.
void SetEscKeyEnabled(bool enabled);

// Replaces the keyboard behind EscPressed, for tests; an empty function restores the
// platform's keyboard.
void SetEscPressedProbe(std::function<bool()> probe);

// r + g * 256 + b * 65536 in Integer arithmetic that wraps on overflow.
int32_t MakeRGB(int32_t r, int32_t g, int32_t b);

}  // namespace MyFunc
