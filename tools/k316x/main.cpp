// k316x: looks into an exchange file of the host. See Commands.h.
#include <iostream>

#include "platform/Console.h"
#include "tools/k316x/Commands.h"

int main(int argc, char** argv) {
    platform::UseBinaryStandardStreams();
    std::ios::sync_with_stdio(false);
    return k316x::Run(platform::Utf8Arguments(argc, argv), std::cin, std::cout, std::cerr,
                      platform::StandardErrorIsTerminal());
}
