// The block loop of ReplaceFileWith, shared by the backends, which differ only in how one block
// reaches the file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::internal {

// Asks next for blocks until it gives an empty one and hands each to writeAll; false as soon
// as a block cannot be written.
template <class WriteAll>
bool WriteBlocks(const std::function<void(std::string& block)>& next, WriteAll writeAll) {
    std::string block;
    for (;;) {
        block.clear();
        next(block);
        if (block.empty()) {
            return true;
        }
        if (!writeAll(std::string_view(block))) {
            return false;
        }
    }
}

}  // namespace platform::internal
