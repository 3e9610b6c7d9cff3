// The text records "ch", "cv", "cs", "cr", "co", "cp", "ct", "ck", "cz", "c2": four numbers,
// then the text. The host writes the text after a blank and a double quote, which stopped the
// splitting, so field 5 holds the rest of the line with its blanks; without the quote the
// text is one word.
#include <algorithm>
#include <string>
#include <utility>

#include "exchange/EntityStore.h"
#include "exchange/RecordReader.h"

namespace DazIvuve {

void RecordReader::FillText(TJGdata& jg, TJwwEntText& txt, int32_t no, const LineFields& f) {
    txt.no = no;
    jg.FillTextStyle(txt);
    txt.x1 = Num(f, 1);
    txt.y1 = Num(f, 2);
    txt.x2 = Num(f, 3);
    txt.y2 = Num(f, 4);
    txt.st.assign(f[5]);
}

void RecordReader::ReadText(TJGdata& jg, const LineFields& f) {
    const auto no = static_cast<int32_t>(
        std::find(kTextKeywords.begin(), kTextKeywords.end(), f[0]) - kTextKeywords.begin());
    if (jg.w_DimFl && no == kDimensionTextNo) {
        ReadDimension(jg, f);
        return;
    }
    TJwwEntText text = NewEntity<TJwwEntText>(jg);
    FillText(jg, text, no, f);
    StoreEntity(jg, kText, jg.EntText, jg.EntTextN, std::move(text));
    EndEntity(jg);
}

}  // namespace DazIvuve
