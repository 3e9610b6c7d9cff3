// Scripts made from the fuzzer's bytes (tests/k316js/ScriptMaker.h: every binding, with
// getters, Proxy traps and callbacks that re-enter the bindings and change the drawing while
// they work), run as the host runs k316js on the examples' drawing. Every run ends with 0 or
// with its failure as its answer, and the sanitizers see no fault in the bindings.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "tests/k316js/ScriptMaker.h"
#include "tests/k316js/ScriptRun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string script = k316test::MakeScript(
        [&](size_t n) { return in.ConsumeIntegralInRange<size_t>(0, n - 1); });
    const k316test::ScriptRun run(k316test::ExampleDrawing());
    const auto r = run.Run(script, {}, {"--memory", "64"});
    FUZZ_CHECK(r.status == 0 || r.status == 1, r.err + "\n" + script);
    return 0;
}
