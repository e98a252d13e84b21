#pragma once
#include <string>
#include <vector>

namespace engine::scene {
class Object;
}

namespace scenes {

// The twelve languages of the game's texts, by code, with each one's own name.
struct GameLanguage {
  std::string code, name;
};
const std::vector<GameLanguage>& GameLanguages();

// The saved choice, else the system's language when the game has it, else English.
void ApplyStartLanguage();
// Sets the language of every text and keeps the choice.
void ChooseLanguage(const std::string& code);

// The language list, a layer over the shell; `onClose` runs after a choice or a close.
engine::scene::Object& BuildLanguageScreen(engine::scene::Object& canvas);

}  // namespace scenes
