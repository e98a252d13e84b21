#pragma once
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

// A fresh engine with one scene holding one canvas, on a 540x960 screen.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace engine;
    scene::Engine::Get().Reset();
    scene::Engine::Get().RegisterScene("Ui", [](scene::Scene&) {});
    scene::Engine::Get().LoadScene("Ui");
    ui::EventSystem::Get().Reset();
    SetScreen({540, 960});
    canvasObject = &scene().Create("Canvas");
    canvas = &canvasObject->Add<ui::Canvas>();
  }
  void TearDown() override { engine::scene::Engine::Get().Reset(); }

  engine::scene::Scene& scene() { return engine::scene::Engine::Get().Active(); }
  std::vector<engine::scene::Scene*> scenes() { return {&scene()}; }
  void SetScreen(glm::vec2 px) { engine::input::Input::Get().SetScreenSize(px); }
  void Layout() { engine::ui::Layout(scenes(), engine::input::Input::Get().ScreenSize()); }

  // A child with a Rect at a fixed box in design units (top left and size), and an opaque image.
  engine::scene::Object& Panel(engine::scene::Object& parent, const std::string& name, glm::vec2 topLeft,
                               glm::vec2 size) {
    auto& o = parent.CreateChild(name);
    o.Add<engine::ui::Rect>().At({0, 0}, size, topLeft);
    o.Add<engine::ui::Image>();
    return o;
  }

  // Feeds pointer events in pixels and runs one frame of dispatch and engine.
  void Pointer(std::initializer_list<engine::input::PointerEvent> events, float dt = 1.0f / 60) {
    auto& in = engine::input::Input::Get();
    for (auto& e : events) in.Feed(e);
    engine::ui::EventSystem::Get().Process(scenes(), in);
    engine::scene::Engine::Get().Frame(dt);
    in.EndFrame();
  }
  static engine::input::PointerEvent Down(glm::vec2 p) {
    return {engine::input::PointerEvent::Kind::down, p};
  }
  static engine::input::PointerEvent Move(glm::vec2 p) {
    return {engine::input::PointerEvent::Kind::move, p};
  }
  static engine::input::PointerEvent Up(glm::vec2 p) { return {engine::input::PointerEvent::Kind::up, p}; }

  engine::scene::Object* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};
