// Scripts of random calls, made from a source of choices: every operation, walk and helper a
// script can reach, and writes to every member of every list, with arguments of every kind
// (wrong types, counts, huge and not finite numbers, lone surrogates, Symbols, records,
// callbacks that change the drawing, and values whose getters, Proxy traps, valueOf and
// toString call back into the bindings: they add, erase and empty entities while a binding
// reads them, and records kept from before are used after). The tests draw the choices from a
// seeded generator, the fuzz target from its bytes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace k316test {

// A script whose every choice is pick(n), a number below n.
std::string MakeScript(const std::function<std::size_t(std::size_t)>& pick);

}  // namespace k316test
