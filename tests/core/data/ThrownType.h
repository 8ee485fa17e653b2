#pragma once
// The exact type of the error a call throws, by name ("std::out_of_range"), or "nothing" when
// it returns: for tables of cases that each say which error they are meant to raise.
#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace coretest {

template <class F>
std::string ThrownType(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? name.get() : typeid(e).name();
    }
    return "nothing";
}

}  // namespace coretest
