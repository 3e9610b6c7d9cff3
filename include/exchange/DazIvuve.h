// The host data exchange: TJGdata reads the host's exchange file into drawing settings, the
// host's current attributes and typed entity lists, writes command lines with change tracking
// into an output buffer, builds entity lists in memory and writes stored entities back.
//
// A run: OpenTempFile (or OpenTempBytes) reads the host's drawing; S_Init starts an answer;
// the S_ commands, S_EntAll and S_EntAllp append its lines to the output buffer t_Mem, and the
// A_ operations add entities to the lists; SaveTempFile (or SaveTempBytes) writes the answer.
//
// Every list is a std::vector with a counter of its own (EntLine and EntLineN, t_Mem and
// t_MemN, ...). The counter, not size(), tells how many entries are valid: lists grow in
// blocks of 1000 zero-filled entries. EntNo holds every stored entity in order, as its kind
// code and its index in that kind's list.
//
// The host reads the lines between "pl" and "#" as one polyline and ends it at any other
// entity line and at any attribute line but "hn" and the "z" flags: attribute lines end a
// polyline, in the host's file and in the answer alike.
//
// Nothing here reports an error or raises: a file that cannot be read is not read, a file that
// cannot be written is removed, text that is no number reads as 0, out-of-range attribute
// values are replaced by fixed values and degenerate entities are dropped silently. The
// counters are public fields: one below 0 counts from 0, and a list whose counter is at the top
// of its range (INT32_MAX) takes nothing more; an entity is stored with its order entry or not
// at all, and a command writes all its lines or none. An object is for one thread at a time.
//
// Memory that runs out (std::bad_alloc) inside an operation ends that operation quietly, and
// what it had begun is undone: a command writes nothing, an adder stores nothing, S_EntAll,
// S_EntAllp and S_PLine take back every line they wrote, lists and counters stay in step.
// OpenTempFile and OpenTempBytes then return false, keeping what the lines before had set;
// SaveTempFile returns false as for any failed answer. Only creating the object raises
// std::bad_alloc, as any new does.
//
// The class is declared here once and defined across one source file per concern, in a folder
// of exchange/ per part: model/ (lifecycle, order list, output buffer, shared rules), read/ (the
// exchange file, its lines and fields, the records), write/ (command lines), reemit/, build/
// (the A_ operations) and walk/. Members.h lists every record's members and TJGdata's.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/ReadObserver.h"

namespace DazIvuve {

// Attributes common to every entity.
struct TJwwEntAttr {
    int32_t IPNo{};  // reference-point number (0 = none)
    int32_t LGrp{};  // layer group, 0..15
    int32_t Lay{};   // layer within the group, 0..15
    int32_t Col{};   // host colour: 1..9, 101..116; 10 = the special RGB colour
    int32_t Ltp{};   // host line type
    int32_t Wid{};   // line width
    int32_t Attr{};  // attribute bits 1, 2, 4, 8, 16

    bool operator==(const TJwwEntAttr&) const = default;
};

// One entry of the entity order: the kind code and the index in that kind's list.
struct TJwwEntNo {
    int32_t yn{};
    int32_t no{};

    bool operator==(const TJwwEntNo&) const = default;
};

// One reference point.
struct TJwwIndPoint {
    bool flg{};
    double x{};
    double y{};
    int32_t sta{};  // which suffix its record carried, 0..4

    bool operator==(const TJwwIndPoint&) const = default;
};

// A line from (x1, y1) to (x2, y2); the lines of one polyline share a CrvNo above 0.
struct TJwwEntLine {
    TJwwEntAttr att;
    int32_t CrvNo{};  // polyline number, 0 = none
    double x1{}, y1{}, x2{}, y2{};

    bool operator==(const TJwwEntLine&) const = default;
};

// A circle of centre (cx, cy) and radius cr.
struct TJwwEntCircle {
    TJwwEntAttr att;
    double cx{}, cy{}, cr{};

    bool operator==(const TJwwEntCircle&) const = default;
};

// An arc, or an ellipse when he is not 1, of centre (cx, cy) and radius cr.
struct TJwwEntArc {
    TJwwEntAttr att;
    double cx{}, cy{}, cr{};
    double sa{}, ea{};  // start and end angle
    double he{};        // flatness ratio, 1.0 for a circular arc
    double ka{};        // tilt angle

    bool operator==(const TJwwEntArc&) const = default;
};

// A text; its size and colour come from its text kind cn when that is 1..10.
struct TJwwEntText {
    TJwwEntAttr att;
    int32_t no{};             // text record kind 0..9
    int32_t cc{};             // text code 0..8
    int32_t cn{};             // text kind: 0 free size, 1..10 an entry of Mojisyu
    double mw{}, mh{}, md{};  // character width, height, spacing
    double x1{}, y1{};        // start point
    double x2{}, y2{};        // direction vector
    std::u16string fo;        // font name
    std::u16string st;        // the text

    bool operator==(const TJwwEntText&) const = default;
};

// A point.
struct TJwwEntPnt {
    TJwwEntAttr att;
    double px{}, py{};

    bool operator==(const TJwwEntPnt&) const = default;
};

// A mark: a point drawn as the symbol of its code.
struct TJwwEntMark {
    TJwwEntAttr att;
    double px{}, py{};
    double bai{};  // scale factor
    double ang{};
    int32_t cod{};  // mark code

    bool operator==(const TJwwEntMark&) const = default;
};

// A dimension: its line and its text, each with attributes of its own.
struct TJwwEntDim {
    TJwwEntAttr att;
    TJwwEntLine lin;  // the dimension line; CrvNo always 0
    TJwwEntText txt;  // the dimension text; no always 2

    bool operator==(const TJwwEntDim&) const = default;
};

// A block insertion; read, but never written back.
struct TJwwEntBlk {
    TJwwEntAttr att;
    double px{}, py{};
    std::u16string nam;

    bool operator==(const TJwwEntBlk&) const = default;
};

// Solids of two, three and four corners ("sl").
struct TJwwEntSld2 {
    TJwwEntAttr att;
    int32_t Color{};  // RGB value, used when att.Col is 10
    double x1{}, y1{}, x2{}, y2{};

    bool operator==(const TJwwEntSld2&) const = default;
};

struct TJwwEntSld3 {
    TJwwEntAttr att;
    int32_t Color{};
    double x1{}, y1{}, x2{}, y2{}, x3{}, y3{};

    bool operator==(const TJwwEntSld3&) const = default;
};

struct TJwwEntSld4 {
    TJwwEntAttr att;
    int32_t Color{};
    double x1{}, y1{}, x2{}, y2{}, x3{}, y3{}, x4{}, y4{};

    bool operator==(const TJwwEntSld4&) const = default;
};

// Arc solids "sc" (EntSldC) and "se" (EntSldE).
struct TJwwEntSldC {
    TJwwEntAttr att;
    int32_t Color{};
    double cx{}, cy{}, cr{}, he{}, ka{};
    double sa{}, da{};
    int32_t fl{};  // the record's type code

    bool operator==(const TJwwEntSldC&) const = default;
};

// Ring solids "so" (EntSldO) and "sg" (EntSldG).
struct TJwwEntSldD {
    TJwwEntAttr att;
    int32_t Color{};
    double cx{}, cy{}, cr{}, he{}, ka{};
    double sa{}, da{};
    double ri{};  // inner radius

    bool operator==(const TJwwEntSldD&) const = default;
};

// One polyline segment waiting to be written.
struct TJwwPLine {
    double x1{}, y1{}, x2{}, y2{};

    bool operator==(const TJwwPLine&) const = default;
};

// One of the host's text kinds.
struct TJwwMojisyu {
    double mw{}, mh{}, md{};
    int32_t mc{};  // colour number

    bool operator==(const TJwwMojisyu&) const = default;
};

// Entity kind codes (TJwwEntNo::yn).
enum EntKind : int32_t {
    kLine = 1,
    kCircle = 2,
    kArc = 3,
    kText = 4,
    kPoint = 5,
    kMark = 6,
    kDim = 7,
    kBlock = 8,
    kSolid2 = 9,
    kSolid3 = 10,
    kSolid4 = 11,
    kSolidC = 12,
    kSolidE = 13,
    kSolidO = 14,
    kSolidG = 15,
};

// Colour number 10 is the special colour: a line of that colour is drawn in the special RGB
// value, and a solid of that colour in the RGB value that it carries itself (its Color).
inline constexpr int32_t kSpecialColour = 10;

// The RGB value (r + 256 * g + 65536 * b) of one of the host's own colour numbers, 1..9 and
// 101..116, as the A_ colour setters give it in aCol; 0 for every other number, the special
// colour 10 included.
int32_t HostColourRGB(int32_t col);

// How many threads OpenTempFile and OpenTempBytes read with.
enum class TReadThreads : int32_t {
    One,  // the calling thread does all the work
    Two,  // a second thread reads, decodes and splits the lines; the calling thread applies them
};

struct RecordReader;
class AnswerBlock;

// The working state of TJGdata, its w_ fields, held together so that it can be saved and
// restored whole. TJGdata keeps it private; Working and SetWorking hand it out and take it back.
struct TJGworking {
    // Must-write flags of the ten attribute commands. While the file is read the first six
    // mean that no record of their kind has been read yet.
    bool w_FlgLGrp{}, w_FlgLay{}, w_FlgCol{}, w_FlgLtp{}, w_FlgWid{};
    bool w_FlgMjs{}, w_FlgMbs{}, w_FlgFont{}, w_FlgPCol{}, w_FlgSCol{};
    // Working state: the current attributes while reading, the last-written values while
    // writing, the attributes of entities added in memory.
    int32_t w_IPNo{};
    int32_t w_LGrp{};
    int32_t w_Lay{};
    int32_t w_Col{};
    int32_t w_Ltp{};
    int32_t w_Wid{};
    int32_t w_Mjs{};
    double w_MjsW{};
    double w_MjsH{};
    double w_MjsD{};
    int32_t w_MjsC{};
    int32_t w_Mbs{};
    std::u16string w_Font;
    int32_t w_Attr{};
    int32_t w_CrvNo{};
    bool w_CrvFl{};
    bool w_DimFl{};
    int32_t w_PtCol{};
    int32_t w_SlCol{};
};

class TJGdata : private TJGworking {
  public:
    // The public members, each with what it holds, the record of the host's file that sets it
    // and, after the semicolon, the value DataInit gives it. Coordinates are in drawing units,
    // text sizes and the paper in paper millimetres (Units.h converts), angles in degrees
    // counter-clockwise.
    bool MojiCode{};           // the exchange file was UTF-8; the answer is then written as UTF-8
    double Jikukaku{};         // axis angle, degrees ("hk"); 0
    std::u16string ZumenFile;  // the drawing's file name ("file="); empty
    std::array<double, 16> LGrpScale{};  // each layer group's scale 1:S, S ("hs"); 1
    double ZumenXsize{};                 // paper width, millimetres ("hzs"); 1189
    double ZumenYsize{};                 // paper height, millimetres ("hzs"); 841
    // The host's ten text kinds ("hcw", "hch", "hcd", "hcc"): character width, height and
    // spacing in paper millimetres and a colour number; entries 1..10, entry 0 is unused.
    std::array<TJwwMojisyu, 11> Mojisyu{};
    std::array<int32_t, 356> RGB{};  // the host's colour table, integers as given ("hrgb"); 0
    bool Zusun{};                    // the file held "bz", which S_EntAll writes back
    double AreaX1{}, AreaY1{}, AreaX2{}, AreaY2{};  // drawing area, two corners ("hn"); 0
    // The host's current attributes, each from the first record of its kind ("lg", "ly", "lc",
    // "lt", "lw", "cn", "cn$"); the fallbacks of the commands.
    int32_t CurLGrp{};                       // layer group 0..15; 0
    int32_t CurLay{};                        // layer 0..15; 0
    int32_t CurCol{};                        // colour number; 1
    int32_t CurLtp{};                        // line type number; 1
    int32_t CurWid{};                        // line width; 0
    int32_t CurMjs{};                        // text kind, 0 free size or 1..10; 1
    double CurMjsW{}, CurMjsH{}, CurMjsD{};  // free size: width, height, spacing; 2, 2, 0
    int32_t CurMjsC{};                       // free size's colour number; 1
    std::u16string CurFont;                  // font name; empty
    std::vector<TJwwIndPoint> IPoints;       // reference points ("hp"): 100, entries 1..99 used
    int32_t IPointN{};                       // the number of "hp" records taken
    bool WidF{};  // widths are written only when the host's file held a width record
    std::vector<int32_t> LGrpStat;         // state number of each layer group (16; "lg")
    std::vector<std::u16string> LGrpName;  // name of each layer group (16; "lgn")
    std::vector<int32_t> LayStat;          // state of each layer (256), index group * 16 + layer
    std::vector<std::u16string> LayName;   // name of each layer (256; "lyn"), indexed as LayStat
    // The order of the stored entities: EntNo[0..EntN-1], each a kind code and an index.
    int32_t EntN{};
    std::vector<TJwwEntNo> EntNo;
    // The fifteen entity lists, each after its counter (EntityKinds.h ties them to their
    // kind codes).
    int32_t EntLineN{};
    std::vector<TJwwEntLine> EntLine;
    TJwwEntLine EntSunLine;  // the line of a pending dimension while reading; no entity
    int32_t EntCircN{};
    std::vector<TJwwEntCircle> EntCirc;
    int32_t EntArcN{};
    std::vector<TJwwEntArc> EntArc;
    int32_t EntTextN{};
    std::vector<TJwwEntText> EntText;
    int32_t EntPntN{};
    std::vector<TJwwEntPnt> EntPnt;
    int32_t EntMarkN{};
    std::vector<TJwwEntMark> EntMark;
    int32_t EntDimN{};
    std::vector<TJwwEntDim> EntDim;
    int32_t EntBlkN{};
    std::vector<TJwwEntBlk> EntBlk;
    int32_t EntSld2N{};
    std::vector<TJwwEntSld2> EntSld2;
    int32_t EntSld3N{};
    std::vector<TJwwEntSld3> EntSld3;
    int32_t EntSld4N{};
    std::vector<TJwwEntSld4> EntSld4;
    int32_t EntSldCN{};
    std::vector<TJwwEntSldC> EntSldC;  // "sc" solids
    int32_t EntSldEN{};
    std::vector<TJwwEntSldC> EntSldE;  // "se" solids
    int32_t EntSldON{};
    std::vector<TJwwEntSldD> EntSldO;  // "so" solids
    int32_t EntSldGN{};
    std::vector<TJwwEntSldD> EntSldG;  // "sg" solids
    int32_t t_MemN{};
    std::vector<std::u16string> t_Mem;  // the lines of the answer
    int32_t t_PLineN{};
    std::vector<TJwwPLine> t_PLine;  // polyline segments waiting to be written
    int32_t aCol{};   // RGB of the colour last chosen by an A_ setter; read by callers only
    int32_t aSCol{};  // RGB of the special colour last chosen by an A_ setter

    // ---- Lifecycle, order list, exchange file ------------------------------------------

    // Create: every field at its default (DataInit).
    TJGdata();
    // Destroy: DataFree, then release.
    virtual ~TJGdata();
    TJGdata(const TJGdata&) = delete;
    TJGdata& operator=(const TJGdata&) = delete;

    // Every field to its default; every list, the order list and both output buffers empty.
    void DataInit();
    // Releases the tables, the lists and the buffers (counters stay); afterwards the object
    // is fit only for destruction or DataInit.
    void DataFree();
    // Discards the answer: t_MemN 0 and t_Mem empty, so that SaveTempFile writes "hq".
    void StopDazIvuve();
    // Appends (a_yn, a_no) to the order list; nothing when EntN is at the top of its range.
    // Neither is checked: an entry that names no stored entity is passed over when the
    // entities are written back.
    void SetEntNo(int32_t a_yn, int32_t a_no);
    // Fills at from the working attributes (w_IPNo, w_LGrp, w_Lay, w_Col, w_Ltp, w_Wid,
    // w_Attr).
    void SetEntAttr(TJwwEntAttr& at);
    // Reads the exchange file fn into the present state (nothing is reset first): settings,
    // the host's current attributes (the Cur fields: the first of each kind in the file) and
    // every entity. MojiCode becomes true for a UTF-8 file. Returns whether the file was read;
    // a missing or unreadable file is not read and leaves MojiCode false.
    bool OpenTempFile(const std::u16string& fn);
    // As OpenTempFile(fn), read with the given threads: the same records applied in the same
    // order, the same result. Two threads pay off for large files when a core is free; when
    // no thread can be started, the calling thread reads alone.
    bool OpenTempFile(const std::u16string& fn, TReadThreads threads);
    // Writes the answer to fn: the buffered lines (or "hq" when there are none), each followed
    // by CR LF, in UTF-8 with its mark when MojiCode, otherwise in the ANSI code page with its
    // default character ("?" in CP932) for what it cannot represent. The file is replaced whole
    // (through a temporary file beside it, or written over in place when none can be made
    // there) or not at all; on failure a file of that name is removed, or left empty where the
    // folder allows no removal, so that the host never reads its own drawing as the answer.
    // Returns whether the answer was written; the buffer stays.
    bool SaveTempFile(const std::u16string& fn);
    // Reads bytes held in memory exactly as OpenTempFile reads a file that holds them: the
    // encoding from the byte-order mark, the same lines, records and MojiCode, added to the
    // present state. For input that comes from a pipe or is made in memory. Returns true, or
    // false when memory ran out part way.
    bool OpenTempBytes(std::string_view bytes);
    bool OpenTempBytes(std::string_view bytes, TReadThreads threads);
    // Puts into out, in place of what it held, exactly the bytes that SaveTempFile writes, and
    // touches no file. Returns true, or false with out empty when memory ran out; the buffer
    // stays unchanged.
    bool SaveTempBytes(std::string& out) const;
    // Copies all seven fields of a2 into a1.
    void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2);
    // Starts an answer: call it after reading and building, before the first command. Sets
    // the ten must-write flags, so that each attribute command writes on its first call, and
    // the working attributes to their writing defaults. Leaves w_IPNo, w_Attr, the reading
    // state, the Cur fields, the drawing settings, the lists and the buffers.
    void S_Init();
    // Appends s as one line of the answer, unchecked: a line break in s reaches the host as
    // the end of the line. Nothing when t_MemN is at the top of its range.
    void SendMem(std::u16string s);
    // Buffers the comment line "h#" followed by s, each line break of s (CR LF, lone CR, lone
    // LF) replaced by one blank, as the text commands do.
    void S_Comment(std::u16string_view s);
    // Makes the reads that follow tell observer what they pass over or read otherwise than
    // written (ReadObserver.h); null, the default, reads silently. The observer is not owned
    // and must outlive the reads. What a read stores is the same either way.
    void SetReadObserver(TReadObserver* observer);

    // ---- Attribute commands --------------------------------------------------------------
    // Each writes its line only when its value differs from the one it last wrote or its
    // must-write flag is set (S_Init sets them all); otherwise it writes and changes nothing.
    // S_Area and S_Attr write on every call. A mode of 1 means col or ltp is a simple number,
    // mapped to the host's first: colour 0 or less is CurCol, 1..9 stay, 10 and more add 91;
    // line type 0 or less is CurLtp, 1..9 stay, 10..18 add 1, 19 and more add 12. Any other
    // mode takes the host's number as given. Values without a stated range are not checked; a
    // Double that is not finite is written as FloatStr writes it ("NAN", "INF", "-INF").

    // "hn" and the drawing area AreaX1, AreaY1, AreaX2, AreaY2.
    void S_Area();
    // "lg" and the layer group in hexadecimal (the host's are 0..15); the next S_Lay writes.
    void S_LGrp(int32_t lgrp);
    // "ly" and the layer within the group in hexadecimal (the host's are 0..15).
    void S_Lay(int32_t lay);
    // "lc" and the line colour: 1..9 and 101..116 are the host's colours.
    void S_Col(int32_t col, int32_t mode);
    // "lt" and the line type.
    void S_Ltp(int32_t ltp, int32_t mode);
    // "lw" and the width; nothing at all unless the host's file held a width record (WidF).
    // -1 stands for CurWid; a width outside 0..30000 is 0.
    void S_Wid(int32_t wid);
    // The text kind of the texts that follow: 1..10 one of the host's kinds ("cn3"); 0 a free
    // size of width mw, height mh, spacing md and colour col ("cn0 mw mh md col"). A kind
    // outside 0..10 is CurMjs, with CurMjsW, CurMjsH, CurMjsD and CurMjsC when that is 0.
    void S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
    // "cc" and the text code, 0..8; any other code is 0.
    void S_Mbs(int32_t mbs);
    // The font of the texts that follow, written as cn"$ and the font, blanks included; ""
    // and "<>" stand for CurFont, and each line break becomes a blank.
    void S_Font(std::u16string_view fnt);
    // "pn" and the colour of points and marks.
    void S_PCol(int32_t col, int32_t mode);
    // "lc10 " and the RGB value of the special colour (colour 10, which solids can carry);
    // a value outside 0..0xFFFFFF is 0. Also writes when the colour in force is not 10.
    void S_SCol(int32_t col);
    // As S_SCol(r + 256 * g + 65536 * b); a component outside 0..255 is 0.
    void S_SColRGB(int32_t r, int32_t g, int32_t b);
    // The attribute flags of the next entity line: "z1".."z5" for the bits 1, 2, 4, 8, 16 of
    // att (8 only without 16); other bits are ignored. The Boolean and Integer forms take one
    // flag each (an Integer other than 0 is set).
    void S_Attr(int32_t att);
    void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
    void S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5);

    // ---- Entity commands -----------------------------------------------------------------
    // Each writes its entity's line, which takes the attributes that the attribute lines
    // before it set, and writes nothing for a degenerate entity or one any of whose numbers is
    // not finite (NaN or an infinity). Two points coincide when both coordinate differences are
    // below 1e-10; a radius or size is zero at 1e-10 or less.

    // The line from (x1, y1) to (x2, y2); nothing when the ends coincide.
    void S_Line(double x1, double y1, double x2, double y2);
    // "pl" and "#": the lines between are one polyline. Only S_Line and S_Attr belong between
    // them: the host ends the polyline at every other entity line and every attribute line
    // but "hn".
    void S_PLineStart();
    void S_PLineEnd();
    // Writes the segments buffered by S_PLineSet: one alone as a line, more as a polyline
    // (each through S_Line). Nothing when none is buffered; the buffer stays.
    void S_PLine();
    // Empties the segment buffer t_PLine; writes nothing.
    void S_PLineReset();
    // Appends one segment to t_PLine, unchecked; writes nothing.
    void S_PLineSet(double px1, double py1, double px2, double py2);
    // The point (x, y).
    void S_Ten(double x, double y);
    // The mark of code cod (-7..11, otherwise -3) at (x, y), scaled by bai (1 when zero) and
    // turned by ang.
    void S_Mark(double x, double y, double bai, double ang, int32_t cod);
    // The circle of centre (x, y) and radius r; nothing when r is zero or negative.
    void S_Circle(double x, double y, double r);
    // The arc of centre (x, y), radius r, from angle sa to ea, of flatness h (1 for a circular
    // arc) and tilt ka; nothing when r is zero or negative or h is zero.
    void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
    // The text m from (x1, y1) in the direction (x2, y2). no picks the record: 1..9 "cv", "cs",
    // "cr", "co", "cp", "ct", "ck", "cz", "c2", any other "ch". Nothing when the direction is
    // zero or m holds nothing visible; each line break of m becomes a blank.
    void S_Text(int32_t no, double x1, double y1, double x2, double y2, std::u16string_view m);
    // A dimension: "msg", its line (lx1, ly1)-(lx2, ly2) and its text m at (tx1, ty1) in the
    // direction (tx2, ty2); a text with nothing visible is the line's length. Nothing when the
    // line's ends coincide or the text's direction is zero.
    void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
               double ty2, std::u16string_view m);
    // Solids of two, three and four corners ("sl"): nothing when corners coincide. Four
    // corners of which two neighbours coincide are the triangle of the others; nothing when
    // opposite corners coincide.
    void S_Solid2(double x1, double y1, double x2, double y2);
    void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
    void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4);
    // Arc solids "sc" (cod -1, 0, 5 or 100) and "se" (cod 0 or 100) of centre (x, y), radius
    // r, flatness h, tilt ka, angles sa and da; nothing for another code, for r zero or
    // negative or for h zero.
    void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                  int32_t cod);
    void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                  int32_t cod);
    // Ring solids "so" and "sg": as the arc solids with an inner radius ri in place of the
    // code; nothing unless 1e-10 < ri < r - 1e-10.
    void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                  double ri);
    void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                  double ri);

    // ---- Writing stored entities back ----------------------------------------------------

    // Writes every stored entity, read or added, in EntNo order, each after the attribute
    // lines it needs, and at the end the host's own layer group and layer (CurLGrp, CurLay);
    // "bz" first when Zusun. Overrides for every entity: a1 layer group and a2 layer (each
    // kept when outside 0..15); a3 colour (of points and marks: the point colour; 10 gives
    // solids the special colour a8), a4 line type, a5 width, a6 text colour (the text then goes
    // out as a free size with its own sizes), a7 text code: each kept when -1. Blocks are not
    // written; an entity that its entity command does not write leaves only its attribute
    // lines. Esc held down (polled every 100 entities) stops the run and empties the whole
    // buffer; the host's layer lines still follow. A batch tool switches Esc off
    // (MyFunc::SetEscKeyEnabled).
    void S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                  int32_t a7, int32_t a8);
    // As S_EntAll, but lines of a curve number above 0 go out after all other entities as
    // polylines, by rising curve number. Esc is polled once per curve number as well.
    void S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                   int32_t a7, int32_t a8);
    // The everyday answer: the whole drawing as it is stored now (read, changed, added to),
    // every entity with its own attributes and polylines as polylines. Starts the answer
    // (S_Init) and writes S_EntAllp with every override off, S_EntAllp(-1, -1, -1, -1, -1, -1,
    // -1, 0); lines already in the buffer stay before it. SaveTempFile then writes it.
    void S_Drawing();
    // The everyday answer straight into the file: writes to fn exactly what S_Drawing followed
    // by SaveTempFile(fn) writes (S_Init, then SaveEntAllp(fn, -1, -1, -1, -1, -1, -1, -1, 0)),
    // lines already in the buffer first, and returns what SaveTempFile returns. As SaveEntAllp,
    // t_Mem and t_MemN stay as they were (Esc held down empties them). Use it when the answer is
    // the drawing and nothing else follows; S_Drawing when more commands follow.
    bool SaveDrawing(const std::u16string& fn);
    // The everyday answer in one call: writes to fn exactly what S_EntAll (or S_EntAllp) with
    // these overrides, followed by SaveTempFile(fn), writes, and returns what SaveTempFile
    // returns. The entities' lines are encoded straight into the answer's bytes and not kept:
    // t_Mem and t_MemN stay as they were (Esc held down empties them, as in S_EntAll), while the
    // commands remember the lines as written, as after S_EntAll. Much faster for a large
    // drawing, and the answer takes the memory of its bytes instead of a string per line.
    bool SaveEntAll(const std::u16string& fn, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                    int32_t a5, int32_t a6, int32_t a7, int32_t a8);
    bool SaveEntAllp(const std::u16string& fn, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                     int32_t a5, int32_t a6, int32_t a7, int32_t a8);
    // The working state (what the commands remember of the lines they wrote, and the working
    // attributes) as it is now, and set back whole. Saved before SaveEntAll and set back
    // after it, it lets S_EntAll with the same overrides write into t_Mem the very lines that
    // SaveEntAll wrote to the file, for a caller that needs them after all.
    TJGworking Working() const;
    void SetWorking(TJGworking working);

    // ---- Building in memory: the working attributes --------------------------------------
    // Each sets the attribute that the entities added after it take, as the attribute
    // command of the same name would check it, and writes nothing. The working attributes are
    // also the commands' last-written values: S_Init before the answer.

    // Layer group and layer, unchecked.
    void A_LGrp(int32_t lgrp);
    void A_Lay(int32_t lay);
    // Line colour; aCol becomes its RGB value.
    void A_Col(int32_t col, int32_t mode);
    // Line type.
    void A_Ltp(int32_t ltp, int32_t mode);
    // Width: -1 stands for CurWid; a width outside 0..30000 is 0.
    void A_Wid(int32_t wid);
    // Text kind, free size and text colour as S_Mjs takes them; the free size is kept for a
    // later kind 0 whatever the kind. aCol becomes the colour's RGB value.
    void A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
    // Text code 0..8; any other code is 0.
    void A_Mbs(int32_t mbs);
    // Font; "" and "<>" stand for CurFont.
    void A_Font(std::u16string_view fnt);
    // Colour of points and marks; aCol becomes its RGB value.
    void A_PCol(int32_t col, int32_t mode);
    // The special colour that solids store (shown when their colour is 10, A_Col(10, 0)):
    // an RGB value 0..0xFFFFFF, otherwise 0, or its components 0..255, otherwise 0. aSCol
    // becomes the value.
    void A_SCol(int32_t col);
    void A_SColRGB(int32_t r, int32_t g, int32_t b);
    // Attribute flags: the bits 1, 2, 4, 8, 16 of att (8 only without 16). They stay for every
    // entity added after, until the next A_Attr.
    void A_Attr(int32_t att);

    // ---- Building in memory: adders -------------------------------------------------------
    // Each appends one entity to its list and to EntNo, with the working attributes (points
    // and marks take the point colour, texts the colour of their text kind), or drops it
    // without a trace when it is degenerate or any of its numbers is not finite (NaN or an
    // infinity), the sizes that a text takes from the working state included. The overloads
    // with at give the entity those attributes instead (the text of a dimension of kind 1..10
    // keeps its kind's colour); at may be the att of an entry of the lists themselves.
    // Tolerances as for the entity commands.

    // Dropped when the ends coincide. CrvNo is 0: give lines one curve number above 0 to have
    // S_EntAllp write them as a polyline.
    void A_Line(double ax1, double ay1, double ax2, double ay2);
    void A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
    // Dropped when the radius is zero or negative.
    void A_Circle(double ax, double ay, double ar);
    void A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar);
    // Dropped when the radius is zero or negative; a zero flatness is stored as 1.
    void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
    void A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
               double ah, double aka);
    // Dropped when the direction is zero or am holds nothing visible; ano outside 0..9 is 0.
    // Takes the working text kind, sizes, text code and font; am is stored unchanged.
    void A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                std::u16string_view am);
    void A_Text(const TJwwEntAttr& at, int32_t ano, double ax1, double ay1, double ax2, double ay2,
                std::u16string_view am);
    // A point.
    void A_Ten(double ax, double ay);
    void A_Ten(const TJwwEntAttr& at, double ax, double ay);
    // A mark: acod outside -7..11 is -3, a zero abai is 1.
    void A_Mark(double ax, double ay, double abai, double aang, int32_t acod);
    void A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                int32_t acod);
    // Dropped when the line's ends coincide or the text's direction is zero; a text with
    // nothing visible is stored as the line's length.
    void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
               double ty2, std::u16string_view m);
    void A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2, double tx1,
               double ty1, double tx2, double ty2, std::u16string_view m);
    // Dropped when corners coincide. Four corners reduce as in S_Solid4: to a three-corner
    // solid in EntSld3, or to nothing. Solids store the special colour in Color.
    void A_Solid2(double ax1, double ay1, double ax2, double ay2);
    void A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
    void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
    void A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                  double ay3);
    void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                  double ax4, double ay4);
    void A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                  double ay3, double ax4, double ay4);
    // Arc solids: dropped as S_SolidC and S_SolidD write nothing; A_SolidD stores in EntSldE.
    void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  int32_t acod);
    void A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, int32_t acod);
    void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  int32_t acod);
    void A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, int32_t acod);
    // Ring solids: dropped as S_SolidO and S_SolidG write nothing.
    void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  double ari);
    void A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, double ari);
    void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  double ari);
    void A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, double ari);

  private:
    friend struct RecordReader;
    friend class AllOrNothing;
    friend class ReadReport;
    friend class AnswerBlock;

    // The handler of every public operation that allocates, run when memory ran out inside
    // it: the operation ends there, having written and stored nothing. Inside S_EntAll,
    // S_EntAllp or S_PLine the failure goes on to them instead (they take back all they wrote).
    void EndCommandOrPassOnMemoryFailure();

    // Fills the text kind, text code, sizes, colour and font of a new text from the working
    // state: a text of kind 1..10 takes its sizes and colour from Mojisyu, any other kind the
    // free size, so its colour never comes from w_Col.
    void FillTextStyle(TJwwEntText& t);
    int32_t CnvCol(int32_t col);
    int32_t CnvLtp(int32_t ltp);
    int32_t ColToRGB(int32_t col);

    // Writes the stored entity (yn, idx) with its kind's writer and the overrides of
    // S_EntAll; lines one by one. Kinds without a writer (0, 8, above 15, negative) and
    // indexes that name no stored entry are passed over.
    void S_EntKind(int32_t yn, int32_t idx, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                   int32_t a5, int32_t a6, int32_t a7, int32_t a8);
    // Per-kind writers of the re-emitting runs.
    void S_EntLine(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t ltp, int32_t wid);
    void S_EntLineP(int32_t idx, int32_t pos, int32_t& crv, int32_t lgrp, int32_t lay, int32_t col,
                    int32_t ltp, int32_t wid);
    void S_EntCirc(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t ltp, int32_t wid);
    void S_EntArc(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t ltp, int32_t wid);
    void S_EntText(int32_t idx, int32_t lgrp, int32_t lay, int32_t tcol, int32_t mbs);
    void S_EntPnt(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t wid);
    void S_EntMark(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t wid);
    void S_EntDim(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t ltp, int32_t wid,
                  int32_t tcol, int32_t mbs);
    void S_EntSld2(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol, int32_t wid);
    void S_EntSld3(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol);
    void S_EntSld4(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol);
    void S_EntSldC(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol);
    void S_EntSldE(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol, int32_t wid);
    void S_EntSldO(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol);
    void S_EntSldG(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol);

    // While S_EntAll, S_EntAllp or S_PLine run: the commands they call pass a memory failure
    // on to them.
    bool passOnMemoryFailure_ = false;
    TReadObserver* observer_ = nullptr;
    // While SaveEntAll or SaveEntAllp run: where the commands' lines go instead of t_Mem.
    AnswerBlock* answerBlock_ = nullptr;
    // The bytes of the coordinate line being built, reused by every such command so that a
    // line costs no allocation until it is kept. A member, not a buffer of the thread: with
    // mingw-w64 a thread-local object with a destructor hung the exit of a Windows program
    // that ran another thread (the deletion of its key waited on a lock for ever).
    std::string lineBytes_;
};

}  // namespace DazIvuve
