/*
 * Derives a readable object name from run-time type information: the mangled name is demangled,
 * then its namespace and class qualification is cut off.
 */
#include "game/foundation/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it, not delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // A name that fails to demangle is passed on in its raw form.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::string UnqualifiedTypeName(const std::type_info& type) {
    const std::string full = Demangled(type);
    // The last "::" outside template arguments ends the qualification.
    std::size_t start = 0;
    int depth = 0;
    // Tracking angle brackets keeps template arguments whole: "game::Box<game::Item>" gives
    // "Box<game::Item>". Writing i + 1 < size avoids unsigned wrap-around on an empty name.
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') {
            ++depth;
        } else if (full[i] == '>') {
            --depth;
        } else if (depth == 0 && full[i] == ':' && full[i + 1] == ':') {
            start = i + 2;
        }
    }
    return full.substr(start);
}

}  // namespace game
