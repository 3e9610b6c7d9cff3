// Entity commands of texts and dimensions: the text goes after a double quote to the end of
// its line, so the host reads it, blanks included, as one last field.
#include <array>
#include <cmath>
#include <new>
#include <utility>

#include "exchange/DazIvuve.h"
#include "exchange/model/DimensionLength.h"
#include "exchange/model/EntityStore.h"
#include "exchange/model/TextStyles.h"
#include "exchange/model/VisibleText.h"
#include "exchange/write/CommandLine.h"
#include "exchange/write/WrittenEntities.h"
#include "helpers/MyFunc.h"

namespace DazIvuve {

namespace {

// The text keyword of the text record kind no ("ch" for a kind outside 1..9), with the blank
// that the numbers follow.
std::array<char16_t, 3> TextKeyword(int32_t no) {
    const std::u16string_view k =
        kTextKeywords[no >= 1 && no < static_cast<int32_t>(kTextKeywords.size()) ? no : 0];
    return {k[0], k[1], u' '};
}

}  // namespace

void TJGdata::S_Text(int32_t no, double x1, double y1, double x2, double y2,
                     std::u16string_view m) try {
    if (!WritesText(x1, y1, x2, y2, m)) {
        return;
    }
    const std::array<char16_t, 3> keyword = TextKeyword(no);
    std::u16string line =
        KeywordFloats({keyword.data(), keyword.size()}, {x1, y1, x2, y2}, 2 + m.size());
    AppendQuotedText(line, m);
    SendMem(std::move(line));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) try {
    if (!WritesDim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2)) {
        return;
    }
    // The host takes the line after "msg" as the dimension's line and the "cs" text after it
    // as its text, so the three lines always go out together and in this order.
    // Room for the quote and the text, or for the length in the floating form.
    const bool measured = HoldsNothingVisible(m);
    std::u16string text =
        KeywordFloats(u"cs ", {tx1, ty1, tx2, ty2}, 2 + (measured ? 24 : m.size()));
    if (measured) {
        text += u" \"";
        MyFunc::AppendFloatStr(text, DimensionLength(lx1, ly1, lx2, ly2));
    } else {
        AppendQuotedText(text, m);
    }
    std::array<std::u16string, 3> lines = {u"msg", KeywordFloats(u"", {lx1, ly1, lx2, ly2}),
                                           std::move(text)};
    AppendLines(*this, lines);
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

}  // namespace DazIvuve
