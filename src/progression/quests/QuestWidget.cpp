/*
 * Turns a quest kind into text, "unknown" for unlisted values.
 */
#include "progression/quests/QuestWidget.h"

namespace progression::quests {

std::string NameOf(QuestKind kind) { return boost::describe::enum_to_string(kind, "unknown"); }

}  // namespace progression::quests
