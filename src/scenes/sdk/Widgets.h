#pragma once
#include <string>

#include "engine/ui/Color.h"

namespace engine::scene {
class Object;
}
namespace engine::ui {
class Label;
}

// Small pieces shared by the SDK's screens.
namespace scenes::sdk {

// A full-screen shade over everything below it; it takes every press, so the game behind cannot be
// tapped while a screen is up.
engine::scene::Object& Backdrop(engine::scene::Object& parent, std::string name, engine::ui::Color color);

// The content of a full-screen view, inside the safe area. These views cover the banner too, so they
// take the room the game's screens leave it.
engine::scene::Object& Content(engine::scene::Object& root);

// The pill that marks every test ad, at the top centre of its parent.
engine::ui::Label& TestAdBadge(engine::scene::Object& parent, const std::string& text, float height = 110);

// Takes a view off the screen now (hit tests and layout skip it) and frees it at the end of the frame.
void Discard(engine::scene::Object* view);

}  // namespace scenes::sdk
