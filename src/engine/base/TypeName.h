#pragma once
#include <string>
#include <typeinfo>

namespace engine::base {

// A type's name as written in the source ("seasonal::adapters::PopupPresenter"), not as the compiler
// encodes it; the encoded name when it cannot be read.
std::string FullTypeName(const std::type_info& type);
// The same without its namespaces and enclosing classes ("PopupPresenter").
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine::base
