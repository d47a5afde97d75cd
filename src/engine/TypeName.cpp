/*
 * Makes compiler type names readable through the C++ ABI's demangler, and cuts the namespaces off
 * for the short form.
 */
#include "engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

std::string DemangledTypeName(const std::type_info& type) {
    std::string full = QualifiedTypeName(type);
    size_t template_open = full.find('<');
    // Searching back from the first '<' skips any "::" inside template arguments: "a::Box<b::C>"
    // becomes "Box<b::C>".
    size_t colon = full.rfind("::", template_open);
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
