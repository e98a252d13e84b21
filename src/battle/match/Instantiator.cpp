/*
 * Copies the set template and finishes with the copy; an unset one does neither.
 */
#include "battle/match/Instantiator.h"

namespace battle::match {

void Instantiator::Activate() {
  if (auto* from = obj.Get()) Finish(Copy(*from));
}

}  // namespace battle::match
