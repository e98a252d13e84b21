/*
 * Reads a state's name from its Boost description; undescribed values give "unknown".
 */
#include "core/controller/States.h"

#include <boost/describe/enum_to_string.hpp>

namespace core::controller {

const char* StateName(States state) { return boost::describe::enum_to_string(state, "unknown"); }

}  // namespace core::controller
