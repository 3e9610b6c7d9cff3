// Writing one stored entity of each kind back into the answer: the attribute commands with
// the overrides, then the entity command. An index that names no stored entry writes nothing.
#include "exchange/DazIvuve.h"
#include "exchange/model/Colours.h"
#include "exchange/reemit/ReEmitRules.h"

namespace DazIvuve {

namespace {

// The group goes out before the layer, as in the closing lines of S_EntAll and S_EntAllp. Those
// two set the host's current layer again after a run; a single S_Ent call does not, so the layer
// written here stays selected after it.
void WriteLayers(TJGdata& jg, const TJwwEntAttr& own, int32_t lgrp, int32_t lay) {
    jg.S_LGrp(LayerOverride(lgrp, own.LGrp));
    jg.S_Lay(LayerOverride(lay, own.Lay));
}

// Text kind, text code and font. A text colour override turns the text into a free-size
// text of its own sizes in that colour.
void WriteTextStyle(TJGdata& jg, const TJwwEntText& t, int32_t tcol, int32_t mbs) {
    // -1 keeps the stored look. A text with cn 3 and colour 2 gives S_Mjs(3, ..., 2, 0) for tcol
    // -1, but S_Mjs(0, ..., 5, 0) for tcol 5; the sizes mw, mh and md are the text's own in both
    // cases.
    if (tcol == -1) {
        jg.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
    } else {
        jg.S_Mjs(0, t.mw, t.mh, t.md, tcol, 0);
    }
    // Text code and font follow in both branches, so a colour override does not touch them.
    jg.S_Mbs(ValueOverride(mbs, t.cc));
    jg.S_Font(t.fo);
}

// The special colour of a solid is the RGB value that the solid carries; the override of the
// special colour selects the RGB value scol instead.
void WriteSolidColour(TJGdata& jg, const TJwwEntAttr& own, int32_t color, int32_t col,
                      int32_t scol) {
    // With col -1, a solid of colour 3 gives S_Col(3, 0) and its RGB value is not used, while one
    // of kSpecialColour gives S_SCol with its own RGB value. With col 4 both become S_Col(4, 0).
    // The value scol counts only when col is kSpecialColour; it is then written unchecked and also
    // replaces the RGB value of a solid that was special already.
    if (col == -1) {
        if (own.Col == kSpecialColour) {
            jg.S_SCol(color);
        } else {
            jg.S_Col(own.Col, 0);
        }
    } else if (col == kSpecialColour) {
        jg.S_SCol(scol);
    } else {
        jg.S_Col(col, 0);
    }
}

// Fits an entry type that has the members att and Color. A solid has no line type to write, so the
// callers take no ltp.
template <class T>
void WriteSolidStyle(TJGdata& jg, const T& e, int32_t lgrp, int32_t lay, int32_t col,
                     int32_t scol) {
    WriteLayers(jg, e.att, lgrp, lay);
    WriteSolidColour(jg, e.att, e.Color, col, scol);
}

// Solids of kinds 9 and 13 carry a width as well.
template <class T>
void WriteSolidStyle(TJGdata& jg, const T& e, int32_t lgrp, int32_t lay, int32_t col, int32_t scol,
                     int32_t wid) {
    // Six arguments select the overload above; the seventh, wid, is all that tells the two apart.
    WriteSolidStyle(jg, e, lgrp, lay, col, scol);
    jg.S_Wid(ValueOverride(wid, e.att.Wid));
}

}  // namespace

void TJGdata::S_EntLine(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t ltp,
                        int32_t wid) {
    // The lookup comes before the first command, so that a bad index does not leave style commands
    // behind without their entity.
    const TJwwEntLine* e = StoredEntry<TKindLine>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteLineStyle(*this, e->att, lgrp, lay, col, ltp, wid);
    // The attribute bits have no override: they go out as stored, after the style and before the
    // entity command. S_EntLineP keeps the same order and opens its polyline between style and
    // bits.
    S_Attr(e->att.Attr);
    S_Line(e->x1, e->y1, e->x2, e->y2);
}

void TJGdata::S_EntCirc(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t ltp,
                        int32_t wid) {
    const TJwwEntCircle* e = StoredEntry<TKindCircle>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteLineStyle(*this, e->att, lgrp, lay, col, ltp, wid);
    S_Attr(e->att.Attr);
    S_Circle(e->cx, e->cy, e->cr);
}

void TJGdata::S_EntArc(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t ltp,
                       int32_t wid) {
    const TJwwEntArc* e = StoredEntry<TKindArc>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteLineStyle(*this, e->att, lgrp, lay, col, ltp, wid);
    S_Attr(e->att.Attr);
    S_Arc(e->cx, e->cy, e->cr, e->sa, e->ea, e->he, e->ka);
}

// S_EntKind passes a6 and a7 as tcol and mbs, so its general colour override a3 does not reach
// texts.
void TJGdata::S_EntText(int32_t idx, int32_t lgrp, int32_t lay, int32_t tcol, int32_t mbs) {
    const TJwwEntText* e = StoredEntry<TKindText>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteLayers(*this, e->att, lgrp, lay);
    WriteTextStyle(*this, *e, tcol, mbs);
    S_Attr(e->att.Attr);
    S_Text(e->no, e->x1, e->y1, e->x2, e->y2, e->st);
}

void TJGdata::S_EntPnt(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t wid) {
    const TJwwEntPnt* e = StoredEntry<TKindPoint>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteLayers(*this, e->att, lgrp, lay);
    // Points and marks take their colour through S_PCol, not S_Col, and write no line type;
    // S_EntKind therefore leaves a4 out for them.
    S_PCol(ValueOverride(col, e->att.Col), 0);
    S_Wid(ValueOverride(wid, e->att.Wid));
    S_Attr(e->att.Attr);
    S_Ten(e->px, e->py);
}

void TJGdata::S_EntMark(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t wid) {
    const TJwwEntMark* e = StoredEntry<TKindMark>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteLayers(*this, e->att, lgrp, lay);
    S_PCol(ValueOverride(col, e->att.Col), 0);
    S_Wid(ValueOverride(wid, e->att.Wid));
    S_Attr(e->att.Attr);
    S_Mark(e->px, e->py, e->bai, e->ang, e->cod);
}

void TJGdata::S_EntDim(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t ltp,
                       int32_t wid, int32_t tcol, int32_t mbs) {
    const TJwwEntDim* e = StoredEntry<TKindDim>(*this, idx);
    if (e == nullptr) {
        return;
    }
    // Layers and attribute bits are the dimension's; colour, line type and width its line's.
    WriteLayers(*this, e->att, lgrp, lay);
    S_Col(ValueOverride(col, e->lin.att.Col), 0);
    S_Ltp(ValueOverride(ltp, e->lin.att.Ltp), 0);
    S_Wid(ValueOverride(wid, e->lin.att.Wid));
    // The style comes from the nested text, whose own layers and attribute bits are not written.
    // With col 2 and tcol -1 the line becomes colour 2 and the text keeps txt.att.Col.
    WriteTextStyle(*this, e->txt, tcol, mbs);
    S_Attr(e->att.Attr);
    S_Dim(e->lin.x1, e->lin.y1, e->lin.x2, e->lin.y2, e->txt.x1, e->txt.y1, e->txt.x2, e->txt.y2,
          e->txt.st);
}

// Here scol stands before wid, and S_EntKind passes a8 before a5 to match. Both are int32_t, so
// swapped arguments would compile unnoticed.
void TJGdata::S_EntSld2(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol,
                        int32_t wid) {
    const TJwwEntSld2* e = StoredEntry<TKindSolid2>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteSolidStyle(*this, *e, lgrp, lay, col, scol, wid);
    S_Attr(e->att.Attr);
    S_Solid2(e->x1, e->y1, e->x2, e->y2);
}

void TJGdata::S_EntSld3(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol) {
    const TJwwEntSld3* e = StoredEntry<TKindSolid3>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteSolidStyle(*this, *e, lgrp, lay, col, scol);
    S_Attr(e->att.Attr);
    S_Solid3(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3);
}

void TJGdata::S_EntSld4(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol) {
    const TJwwEntSld4* e = StoredEntry<TKindSolid4>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteSolidStyle(*this, *e, lgrp, lay, col, scol);
    S_Attr(e->att.Attr);
    S_Solid4(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3, e->x4, e->y4);
}

void TJGdata::S_EntSldC(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol) {
    const TJwwEntSldC* e = StoredEntry<TKindSolidC>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteSolidStyle(*this, *e, lgrp, lay, col, scol);
    S_Attr(e->att.Attr);
    S_SolidC(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::S_EntSldE(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol,
                        int32_t wid) {
    // The entry type is the same as in S_EntSldC. Only the kind given to StoredEntry and the
    // closing command, S_SolidD, tell the two apart, so idx must belong to this kind.
    const TJwwEntSldC* e = StoredEntry<TKindSolidE>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteSolidStyle(*this, *e, lgrp, lay, col, scol, wid);
    S_Attr(e->att.Attr);
    S_SolidD(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

// This kind and the next share TJwwEntSldD, whose last value is ri where TJwwEntSldC has fl.
// Neither writes a width.
void TJGdata::S_EntSldO(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol) {
    const TJwwEntSldD* e = StoredEntry<TKindSolidO>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteSolidStyle(*this, *e, lgrp, lay, col, scol);
    S_Attr(e->att.Attr);
    S_SolidO(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

void TJGdata::S_EntSldG(int32_t idx, int32_t lgrp, int32_t lay, int32_t col, int32_t scol) {
    const TJwwEntSldD* e = StoredEntry<TKindSolidG>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteSolidStyle(*this, *e, lgrp, lay, col, scol);
    S_Attr(e->att.Attr);
    S_SolidG(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

}  // namespace DazIvuve
