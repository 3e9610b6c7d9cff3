// k316js: runs a transformation written in JavaScript on the host's drawing. See Runner.h.
#include <iostream>

#include "helpers/MyFunc.h"
#include "platform/Console.h"
#include "tools/k316js/Runner.h"

int main(int argc, char** argv) {
    platform::UseBinaryStandardStreams();
    platform::KeepRunningWhenOutputCloses();
    std::ios::sync_with_stdio(false);
    return k316js::Run(platform::Utf8Arguments(argc, argv), MyFunc::ExeFolder(), std::cout,
                       std::cerr);
}
