// "BL": a block insertion, two numbers and the block's name. A name written after a double
// quote keeps its blanks.
#include <utility>

#include "exchange/EntityStore.h"
#include "exchange/RecordReader.h"

namespace DazIvuve {

void RecordReader::ReadBlock(TJGdata& jg, const LineFields& f) {
    TJwwEntBlk block = NewEntity<TJwwEntBlk>(jg);
    block.px = Num(f, 1);
    block.py = Num(f, 2);
    block.nam.assign(f[3]);
    StoreEntity(jg, kBlock, jg.EntBlk, jg.EntBlkN, std::move(block));
    EndEntity(jg);
}

}  // namespace DazIvuve
