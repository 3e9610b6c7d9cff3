// Lifecycle of TJGdata, the order list, the output buffer and the number mappings.
#include "exchange/DazIvuve.h"

#include <new>
#include <utility>

#include "exchange/EntityKinds.h"
#include "exchange/model/AnswerBlock.h"
#include "exchange/model/EntityStore.h"
#include "exchange/model/TextStyles.h"
#include "exchange/write/CommandLine.h"

namespace DazIvuve {

namespace {

// The font that the host uses when none is chosen.
constexpr std::u16string_view kDefaultFont = u"<ＭＳ ゴシック>";

template <class T>
void Release(std::vector<T>& list) {
    std::vector<T>().swap(list);
}

}  // namespace

TJGdata::TJGdata() {
    DataInit();
}

TJGdata::~TJGdata() {
    DataFree();
}

void TJGdata::DataInit() try {
    // The must-write flags and the working attributes start as a writing run does.
    S_Init();
    w_IPNo = 0;
    w_Attr = 0;
    w_CrvNo = 0;
    w_CrvFl = false;
    w_DimFl = false;

    MojiCode = false;
    Jikukaku = 0.0;
    ZumenFile.clear();
    LGrpScale.fill(1.0);
    ZumenXsize = 1189.0;
    ZumenYsize = 841.0;
    Mojisyu.fill(TJwwMojisyu{});
    for (size_t k = 1; k <= static_cast<size_t>(kMaxTextKind); ++k) {
        Mojisyu[k] = TJwwMojisyu{3.0, 3.0, 0.0, 2};
    }
    RGB.fill(0);
    Zusun = false;
    AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0.0;
    CurLGrp = 0;
    CurLay = 0;
    CurCol = 1;
    CurLtp = 1;
    CurWid = 0;
    CurMjs = 1;
    CurMjsW = 2.0;
    CurMjsH = 2.0;
    CurMjsD = 0.0;
    CurMjsC = 1;
    CurFont.clear();
    IPointN = 0;
    WidF = false;

    EntN = 0;
    Release(EntNo);
    ForEachKind([this](auto kind) {
        decltype(kind)::Counter(*this) = 0;
        Release(decltype(kind)::List(*this));
    });
    EntSunLine = TJwwEntLine{};
    EntSunLine.att.Col = 1;
    EntSunLine.att.Ltp = 1;
    EntSunLine.x2 = 1.0;
    t_MemN = 0;
    Release(t_Mem);
    t_PLineN = 0;
    Release(t_PLine);
    aCol = 0;
    aSCol = 0;
    // The tables come last, once the lists have let their memory go. Should memory run out even
    // so, a table stays short, and the reader passes over what it cannot hold.
    IPoints.assign(100, TJwwIndPoint{});
    LGrpStat.assign(16, 0);
    LGrpName.assign(16, std::u16string());
    LayStat.assign(256, 0);
    LayName.assign(256, std::u16string());
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::DataFree() {
    Release(LGrpStat);
    Release(LGrpName);
    Release(LayStat);
    Release(LayName);
    Release(IPoints);
    Release(EntNo);
    ForEachKind([this](auto kind) { Release(decltype(kind)::List(*this)); });
    Release(t_Mem);
    Release(t_PLine);
}

void TJGdata::StopDazIvuve() {
    t_MemN = 0;
    Release(t_Mem);
    if (answerBlock_ != nullptr) {
        answerBlock_->Clear();
    }
}

void TJGdata::SetEntNo(int32_t a_yn, int32_t a_no) try {
    if (TJwwEntNo* entry = AppendEntry(EntNo, EntN)) {
        *entry = TJwwEntNo{a_yn, a_no};
    }
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::SetEntAttr(TJwwEntAttr& at) {
    at.IPNo = w_IPNo;
    at.LGrp = w_LGrp;
    at.Lay = w_Lay;
    at.Col = w_Col;
    at.Ltp = w_Ltp;
    at.Wid = w_Wid;
    at.Attr = w_Attr;
}

void TJGdata::FillTextStyle(TJwwEntText& t) {
    t.cn = w_Mjs;
    t.cc = w_Mbs;
    if (IsHostTextKind(w_Mjs)) {
        const TJwwMojisyu& kind = Mojisyu[static_cast<size_t>(w_Mjs)];
        t.mw = kind.mw;
        t.mh = kind.mh;
        t.md = kind.md;
        t.att.Col = kind.mc;
    } else {
        t.mw = w_MjsW;
        t.mh = w_MjsH;
        t.md = w_MjsD;
        t.att.Col = w_MjsC;
    }
    t.fo = w_Font;
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) {
    a1 = a2;
}

void TJGdata::S_Init() try {
    // The one step that can fail comes first, so that a failed call changes nothing.
    w_Font = kDefaultFont;
    w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
    w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
    w_LGrp = 0;
    w_Lay = 0;
    w_Col = 1;
    w_Ltp = 1;
    w_Wid = 0;
    w_Mjs = 1;
    w_MjsW = 2.0;
    w_MjsH = 2.0;
    w_MjsD = 0.0;
    w_MjsC = 1;
    w_Mbs = 0;
    w_PtCol = 1;
    w_SlCol = 0;
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::SendMem(std::u16string s) try {
    AppendLine(*this, std::move(s));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_Comment(std::u16string_view s) try {
    // A break inside the comment would hand the rest of the text to the host as a command.
    std::u16string line;
    line.reserve(2 + s.size());
    line += u"h#";
    AppendOneLine(line, s);
    SendMem(std::move(line));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::EndCommandOrPassOnMemoryFailure() {
    // Called from a handler only: the exception being handled goes on.
    if (passOnMemoryFailure_) {
        throw;
    }
}

int32_t TJGdata::CnvLtp(int32_t ltp) {
    if (ltp <= 0) {
        return CurLtp;
    }
    if (ltp <= 9) {
        return ltp;
    }
    if (ltp <= 18) {
        return ltp + 1;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(ltp) + 12u);
}

}  // namespace DazIvuve
