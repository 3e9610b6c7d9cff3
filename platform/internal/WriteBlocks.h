// Running a file's block maker against a backend's writing of one block, shared by the
// backends, which differ only in how a block reaches the file.
#pragma once

#include <string_view>

#include "platform/Files.h"

namespace platform::internal {

// Runs blocks, handing each block to writeAll until one cannot be written; true when every
// block was written. A maker that raises has not made the file, which is then not written.
template <class WriteAll>
bool WriteBlocks(const BlockMaker& blocks, WriteAll writeAll) {
    bool written = true;
    try {
        blocks([&](std::string_view block) {
            written = written && writeAll(block);
            return written;
        });
    } catch (...) {
        return false;
    }
    return written;
}

}  // namespace platform::internal
