// A read observer that passes findings on, when there is an observer to take them, and shows how
// much of the file has been read as a bar on standard error, only where that is a terminal;
// elsewhere it shows nothing.
#pragma once

#include <cstdint>
#include <ostream>

#include "exchange/DazIvuve.h"

namespace k316x {

class ProgressBar : public DazIvuve::TReadObserver {
  public:
    // next: the observer of the findings, or null when none are wanted (the read then keeps its
    // speed); err: where the bar goes, or null for no bar.
    ProgressBar(DazIvuve::TReadObserver* next, std::ostream* err);
    ~ProgressBar() override;
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Clears the bar's line, so that what follows starts on a clean line.
    void Clear();

    void OnFinding(const DazIvuve::TReadFinding& finding) override;
    void OnProgress(uint64_t bytesRead, uint64_t fileBytes) override;
    bool WantsFindings() const override;

  private:
    DazIvuve::TReadObserver* next_;
    std::ostream* err_;
    int shown_ = -1;  // the percentage on the bar, -1 before the first
};

}  // namespace k316x
