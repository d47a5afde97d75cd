#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The class name of a type without its namespaces: "GameController", "TraventCore::Module" -> "Module".
std::string DemangledTypeName(const std::type_info& type);
// The type's name as written in code, namespaces included: "std::out_of_range".
std::string QualifiedTypeName(const std::type_info& type);

}  // namespace engine
