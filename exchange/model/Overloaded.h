// One callable made of several, each taking its own argument types: a case per kind of the
// kind table, chosen by the compiler.
#pragma once

namespace DazIvuve {

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace DazIvuve
