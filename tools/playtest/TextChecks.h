#pragma once
#include <vector>

#include "engine/base/Watch.h"

namespace playtest {

// Read-outs over every shown label: "ui.missingGlyphs", the characters that no font draws, and
// "ui.cutOff", the labels whose text does not fit their box even at their smallest size; their names,
// each with its text, are in "ui.cutOffNames". "ui.englishNames" names the labels, each with its text,
// that show English while another language is chosen: a text of the English table that the language
// words otherwise, or, in a language not written in Latin letters, a capitalised word or a phrase of
// Latin words outside the tables.
std::vector<engine::base::Watch::Handle> RegisterTextChecks();

}  // namespace playtest
