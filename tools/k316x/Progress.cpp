/*
 * Forwards findings to next_ and redraws one line on err_ as the read advances; shown_ ties the
 * drawing together, since Clear wipes the line only after OnProgress has drawn one.
 */
#include "tools/k316x/Progress.h"

#include <string>

namespace k316x {

namespace {

constexpr int kBarWidth = 40;

}  // namespace

ProgressBar::ProgressBar(DazIvuve::TReadObserver* next, std::ostream* err)
    : next_(next), err_(err) {}

ProgressBar::~ProgressBar() {
    Clear();
}

void ProgressBar::Clear() {
    if (err_ != nullptr && shown_ >= 0) {
        *err_ << '\r' << std::string(kBarWidth + 16, ' ') << '\r' << std::flush;
    }
    shown_ = -1;
}

void ProgressBar::OnFinding(const DazIvuve::TReadFinding& finding) {
    if (next_ != nullptr) {
        next_->OnFinding(finding);
    }
}

bool ProgressBar::WantsFindings() const {
    return next_ != nullptr;
}

void ProgressBar::OnProgress(uint64_t bytesRead, uint64_t fileBytes) {
    // A size of 0 would divide by zero below.
    if (err_ == nullptr || fileBytes == 0) {
        return;
    }
    const int percent =
        static_cast<int>(std::min<uint64_t>(bytesRead, fileBytes) * 100 / fileBytes);
    // Writes and flushes only when the percentage changes, however often it is called.
    if (percent == shown_) {
        return;
    }
    shown_ = percent;
    // 50 percent fills 20 of the 40 places.
    const int filled = percent * kBarWidth / 100;
    *err_ << "\rreading [" << std::string(static_cast<size_t>(filled), '#')
          << std::string(static_cast<size_t>(kBarWidth - filled), '.') << "] " << percent << " %"
          << std::flush;
}

}  // namespace k316x
