// The re-emitting rules written a second time, on purpose. This is the independent reading of
// the rules that the random tests hold the library's runs against: it shares no code with
// exchange/ReEmit*.cpp, only the public commands that both call, so that a fault in the library
// shows as a difference from this file instead of being repeated here. It stays as plain and as
// slow as the rules read, and is changed only when the rules change.
#include "tests/exchange/ReEmitReference.h"

#include <algorithm>
#include <vector>

#include "helpers/MyFunc.h"

using DazIvuve::TJGdata;
using DazIvuve::TJwwEntAttr;

namespace ReEmitReference {

namespace {

// An entry must lie below both the counter and the vector's size, as the two are kept separately.
// Negative indexes are turned away before the cast to size_t would make them huge. The pointer
// refers into the list and holds only while the list is not resized.
template <class T>
const T* Entry(const std::vector<T>& list, int32_t counter, int32_t idx) {
    if (idx < 0 || idx >= counter || static_cast<size_t>(idx) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<size_t>(idx)];
}

// Takes the smaller of EntN and the list's size, and 0 for a negative EntN: EntN 5 with 3 stored
// entries gives 3.
int32_t Positions(const TJGdata& jg) {
    return std::max(0, std::min(jg.EntN, static_cast<int32_t>(jg.EntNo.size())));
}

// The line at position pos of the order list, or nullptr when that entry is no stored line.
const DazIvuve::TJwwEntLine* LineAt(const TJGdata& jg, int32_t pos) {
    // Callers may therefore look past the end, as LineP does with pos + 1.
    if (pos < 0 || pos >= Positions(jg)) {
        return nullptr;
    }
    const auto& e = jg.EntNo[static_cast<size_t>(pos)];
    return e.yn == 1 ? Entry(jg.EntLine, jg.EntLineN, e.no) : nullptr;
}

// An override counts only from 0 to 15. Both -1 and 16 keep the entity's own value, which is
// passed on without a range check.
int32_t Lgrp(int32_t v, const TJwwEntAttr& a) {
    return v >= 0 && v <= 15 ? v : a.LGrp;
}
int32_t Lay(int32_t v, const TJwwEntAttr& a) {
    return v >= 0 && v <= 15 ? v : a.Lay;
}
// Only -1 keeps the own value. Other negatives are passed on, so Own(-3, 2) is -3, unlike in Lgrp
// and Lay.
int32_t Own(int32_t v, int32_t own) {
    return v != -1 ? v : own;
}

// The order of these commands is part of the compared output. S_Attr is left to the callers
// because LineP has to put S_PLineStart in between.
void LineStyle(TJGdata& jg, const TJwwEntAttr& a, const Overrides& o) {
    jg.S_LGrp(Lgrp(o.a1, a));
    jg.S_Lay(Lay(o.a2, a));
    jg.S_Col(Own(o.a3, a.Col), 0);
    jg.S_Ltp(Own(o.a4, a.Ltp), 0);
    jg.S_Wid(Own(o.a5, a.Wid));
}

// With an a6 other than -1 the stored cn is replaced by 0 along with the colour: cn 4 and a6 105
// give S_Mjs(0, ..., 105, 0). Sizes and font stay the text's own.
void TextStyle(TJGdata& jg, const DazIvuve::TJwwEntText& t, const Overrides& o) {
    if (o.a6 == -1) {
        jg.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
    } else {
        jg.S_Mjs(0, t.mw, t.mh, t.md, o.a6, 0);
    }
    jg.S_Mbs(Own(o.a7, t.cc));
    jg.S_Font(t.fo);
}

// Colour 10 selects S_SCol instead of S_Col, whether it comes from the solid or from a3. The
// solid's own 10 sends its Color, while an a3 of 10 sends a8, the only place a8 is read. No line
// type is sent, and the width only on request.
template <class T>
void SolidStyle(TJGdata& jg, const T& s, const Overrides& o, bool width) {
    jg.S_LGrp(Lgrp(o.a1, s.att));
    jg.S_Lay(Lay(o.a2, s.att));
    if (o.a3 == -1) {
        if (s.att.Col == 10) {
            jg.S_SCol(s.Color);
        } else {
            jg.S_Col(s.att.Col, 0);
        }
    } else if (o.a3 == 10) {
        jg.S_SCol(o.a8);
    } else {
        jg.S_Col(o.a3, 0);
    }
    if (width) {
        jg.S_Wid(Own(o.a5, s.att.Wid));
    }
}

// Everything but lines.
void WriteOther(TJGdata& jg, int32_t yn, int32_t no, const Overrides& o) {
    // An entry that is not found writes nothing, not even its style, and the same goes for kinds
    // without a case. Where it is found, the style comes first and S_Attr directly before the
    // drawing command.
    switch (yn) {
        case 2:
            if (const auto* e = Entry(jg.EntCirc, jg.EntCircN, no)) {
                LineStyle(jg, e->att, o);
                jg.S_Attr(e->att.Attr);
                jg.S_Circle(e->cx, e->cy, e->cr);
            }
            break;
        case 3:
            if (const auto* e = Entry(jg.EntArc, jg.EntArcN, no)) {
                LineStyle(jg, e->att, o);
                jg.S_Attr(e->att.Attr);
                jg.S_Arc(e->cx, e->cy, e->cr, e->sa, e->ea, e->he, e->ka);
            }
            break;
        case 4:
            if (const auto* e = Entry(jg.EntText, jg.EntTextN, no)) {
                jg.S_LGrp(Lgrp(o.a1, e->att));
                jg.S_Lay(Lay(o.a2, e->att));
                // Texts get their colour through S_Mjs, so a6 applies to them and a3 does not.
                TextStyle(jg, *e, o);
                jg.S_Attr(e->att.Attr);
                jg.S_Text(e->no, e->x1, e->y1, e->x2, e->y2, e->st);
            }
            break;
        case 5:
            if (const auto* e = Entry(jg.EntPnt, jg.EntPntN, no)) {
                jg.S_LGrp(Lgrp(o.a1, e->att));
                jg.S_Lay(Lay(o.a2, e->att));
                // Points and marks send a3 through S_PCol, where 10 has no special role as it does
                // for solids.
                jg.S_PCol(Own(o.a3, e->att.Col), 0);
                jg.S_Wid(Own(o.a5, e->att.Wid));
                jg.S_Attr(e->att.Attr);
                jg.S_Ten(e->px, e->py);
            }
            break;
        case 6:
            if (const auto* e = Entry(jg.EntMark, jg.EntMarkN, no)) {
                jg.S_LGrp(Lgrp(o.a1, e->att));
                jg.S_Lay(Lay(o.a2, e->att));
                jg.S_PCol(Own(o.a3, e->att.Col), 0);
                jg.S_Wid(Own(o.a5, e->att.Wid));
                jg.S_Attr(e->att.Attr);
                jg.S_Mark(e->px, e->py, e->bai, e->ang, e->cod);
            }
            break;
        case 7:
            // A dimension draws on three sets of attributes: group, layer and Attr are its own,
            // colour, line type and width come from its line, and the text style from its text. So
            // a3 recolours the line and a6 the text independently.
            if (const auto* e = Entry(jg.EntDim, jg.EntDimN, no)) {
                jg.S_LGrp(Lgrp(o.a1, e->att));
                jg.S_Lay(Lay(o.a2, e->att));
                jg.S_Col(Own(o.a3, e->lin.att.Col), 0);
                jg.S_Ltp(Own(o.a4, e->lin.att.Ltp), 0);
                jg.S_Wid(Own(o.a5, e->lin.att.Wid));
                TextStyle(jg, e->txt, o);
                jg.S_Attr(e->att.Attr);
                jg.S_Dim(e->lin.x1, e->lin.y1, e->lin.x2, e->lin.y2, e->txt.x1, e->txt.y1,
                         e->txt.x2, e->txt.y2, e->txt.st);
            }
            break;
        case 9:
            if (const auto* e = Entry(jg.EntSld2, jg.EntSld2N, no)) {
                SolidStyle(jg, *e, o, true);
                jg.S_Attr(e->att.Attr);
                jg.S_Solid2(e->x1, e->y1, e->x2, e->y2);
            }
            break;
        case 10:
            if (const auto* e = Entry(jg.EntSld3, jg.EntSld3N, no)) {
                SolidStyle(jg, *e, o, false);
                jg.S_Attr(e->att.Attr);
                jg.S_Solid3(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3);
            }
            break;
        case 11:
            if (const auto* e = Entry(jg.EntSld4, jg.EntSld4N, no)) {
                SolidStyle(jg, *e, o, false);
                jg.S_Attr(e->att.Attr);
                jg.S_Solid4(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3, e->x4, e->y4);
            }
            break;
        case 12:
            if (const auto* e = Entry(jg.EntSldC, jg.EntSldCN, no)) {
                SolidStyle(jg, *e, o, false);
                jg.S_Attr(e->att.Attr);
                jg.S_SolidC(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
            }
            break;
        case 13:
            if (const auto* e = Entry(jg.EntSldE, jg.EntSldEN, no)) {
                // Kind 13 is stored in EntSldE but written with S_SolidD. Besides kind 9 it is the
                // only solid that sends a width.
                SolidStyle(jg, *e, o, true);
                jg.S_Attr(e->att.Attr);
                jg.S_SolidD(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
            }
            break;
        case 14:
            if (const auto* e = Entry(jg.EntSldO, jg.EntSldON, no)) {
                SolidStyle(jg, *e, o, false);
                jg.S_Attr(e->att.Attr);
                jg.S_SolidO(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
            }
            break;
        case 15:
            if (const auto* e = Entry(jg.EntSldG, jg.EntSldGN, no)) {
                SolidStyle(jg, *e, o, false);
                jg.S_Attr(e->att.Attr);
                jg.S_SolidG(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
            }
            break;
        default:
            break;
    }
}

// The line writer of the polyline run, step by step.
void LineP(TJGdata& jg, int32_t idx, int32_t pos, int32_t& crv, const Overrides& o) {
    // idx chooses the line to write, while pos serves only to look ahead to pos + 1 and need not
    // be where the line stands. crv is the number of the open polyline, or 0, and carries over
    // between calls.
    const auto* e = Entry(jg.EntLine, jg.EntLineN, idx);
    if (e == nullptr) {
        return;
    }
    LineStyle(jg, e->att, o);
    // The style has already gone out when the polyline opens. A further line with the same number
    // finds crv equal and does not open it again.
    if (e->CrvNo > 0 && e->CrvNo != crv) {
        jg.S_PLineStart();
        crv = e->CrvNo;
    }
    jg.S_Attr(e->att.Attr);
    jg.S_Line(e->x1, e->y1, e->x2, e->y2);
    const auto* next = LineAt(jg, pos + 1);
    const bool goesOn = pos + 1 <= jg.EntN - 1 && next != nullptr && crv > 0 && next->CrvNo == crv;
    // Resetting crv makes the next numbered line open a polyline of its own. Lines without a
    // positive number arrive with crv 0, so they write no end.
    if (!goesOn) {
        if (crv > 0) {
            jg.S_PLineEnd();
        }
        crv = 0;
    }
}

}  // namespace

// Walks the order list once and writes every line singly, whatever its CrvNo.
void EntAll(TJGdata& jg, const Overrides& o) {
    if (jg.Zusun) {
        jg.SendMem(u"bz");
    }
    for (int32_t i = 0; i <= Positions(jg) - 1; ++i) {
        // The remainder is tested first, so Esc is polled only at positions 0, 100, 200 and so on:
        // 250 positions make 3 polls. The tests compare this count.
        if (i % 100 == 0 && MyFunc::EscPressed()) {
            jg.StopDazIvuve();
            break;
        }
        const auto e = jg.EntNo[static_cast<size_t>(i)];
        if (e.yn == 1) {
            if (const auto* l = Entry(jg.EntLine, jg.EntLineN, e.no)) {
                LineStyle(jg, l->att, o);
                jg.S_Attr(l->att.Attr);
                jg.S_Line(l->x1, l->y1, l->x2, l->y2);
            }
        } else {
            WriteOther(jg, e.yn, e.no, o);
        }
    }
    // Also reached after a stop, so group and layer are sent in either case.
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
}

// Works in two passes. The first writes everything except lines with a positive CrvNo and notes
// the highest such number; the second writes those lines number by number. Numbered lines
// therefore follow all other entities in the output.
void EntAllp(TJGdata& jg, const Overrides& o) {
    if (jg.Zusun) {
        jg.SendMem(u"bz");
    }
    int32_t crv = 0;
    int32_t highest = 0;
    bool aborted = false;
    const int32_t n = Positions(jg);
    for (int32_t i = 0; i <= n - 1; ++i) {
        if (i % 100 == 0 && MyFunc::EscPressed()) {
            aborted = true;
            break;
        }
        const auto e = jg.EntNo[static_cast<size_t>(i)];
        if (e.yn == 1) {
            const auto* l = Entry(jg.EntLine, jg.EntLineN, e.no);
            if (l == nullptr) {
                continue;
            }
            if (l->CrvNo > 0) {
                highest = std::max(highest, l->CrvNo);
            } else {
                // Only lines numbered 0 or below get here, so crv stays 0 throughout this pass and
                // no polyline is opened.
                LineP(jg, e.no, i, crv, o);
            }
        } else {
            WriteOther(jg, e.yn, e.no, o);
        }
    }
    // Without numbered lines highest is 0, and the second pass makes no polls either.
    if (!aborted && highest > 0) {
        for (int32_t j = 1; j <= highest; ++j) {
            // One poll is made for each number up to the highest, unused ones included, so a
            // highest of 120 means up to 120 polls here. Stopping between numbers never leaves a
            // polyline open.
            if (MyFunc::EscPressed()) {
                aborted = true;
                break;
            }
            crv = 0;
            for (int32_t i = 0; i <= n - 1; ++i) {
                const auto* l = LineAt(jg, i);
                if (l == nullptr || l->CrvNo != j) {
                    continue;
                }
                // Stays past the end when no later line has number j, so the look-ahead in LineP
                // finds nothing and closes the polyline.
                int32_t pos = n + 1;
                for (int32_t k = i + 1; k <= n - 1; ++k) {
                    const auto* later = LineAt(jg, k);
                    if (later != nullptr && later->CrvNo == j) {
                        // With k - 1 the look-ahead lands exactly on the next line of the curve,
                        // so entities in between do not split it. For curve 4 at positions 2, 9
                        // and 10 of 20, pos is 8, 9 and then 21: one start, three lines, one end.
                        pos = k - 1;
                        break;
                    }
                }
                LineP(jg, jg.EntNo[static_cast<size_t>(i)].no, pos, crv, o);
            }
        }
    }
    // Serves a stop in either pass, and comes before the closing group and layer commands, the
    // same order as in EntAll.
    if (aborted) {
        jg.StopDazIvuve();
    }
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
}

}  // namespace ReEmitReference
