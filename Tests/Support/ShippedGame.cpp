/*
 * Plays the game from the source tree's Resources through simulated mouse and key input, at a
 * fixed 1/60 s a frame. The input helpers post events to Engine::Input and then run frames so that
 * the game can react to them. Start has to come first: without a runtime, Run throws, and so do
 * the helpers that reach it. Most obstacles to an action, such as a hidden or covered target, end
 * in a std::logic_error that says what was in the way.
 */
#include "Tests/Support/ShippedGame.h"

#include <cmath>
#include <cstdlib>
#include <vector>
#include "Apps/Common/RegisterTypes.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Format.h"

namespace Tests {

namespace {

constexpr float frameSeconds = 1.0f / 60;

// Climbs the parents; an entity counts as within itself, and null is within nothing.
bool IsWithin(const Engine::Entity* entity, const Engine::Entity& ancestor) {
    for (; entity; entity = entity->Parent())
        if (entity == &ancestor) return true;
    return false;
}

}  // namespace

ShippedGame::ShippedGame(std::filesystem::path saveFolder) : _saveFolder(std::move(saveFolder)) {
    AlpacaGame::RegisterAllTypes();
}

ShippedGame::~ShippedGame() {
    Stop();
}

void ShippedGame::Start(const std::string& scene) {
    // Ends the old run before a new one opens the same save folder.
    Stop();
    Engine::Runtime::Options options;
    options.resources = ALPACA_SOURCE_DIR "/Resources";
    options.saveFolder = _saveFolder;
    _runtime = std::make_unique<Engine::Runtime>(options);
    _runtime->LoadScene(scene);
    Frames(2);
}

void ShippedGame::Stop() {
    _runtime.reset();
}

Engine::Runtime& ShippedGame::Run() {
    if (!_runtime) throw std::logic_error("the game is not running");
    return *_runtime;
}

// Keeps only a pointer, so the renderer must outlive the frames run here. A count of 0 or less
// turns off the regular drawing, while Picture still works.
void ShippedGame::DrawEvery(Engine::Renderer& renderer, int frames) {
    _renderer = &renderer;
    _drawEvery = frames;
}

void ShippedGame::Picture(const std::string& name) {
    const char* folder = std::getenv("ALPACA_PICTURE");
    if (!folder || !_renderer) return;
    _renderer->Draw();
    // Folder and name are joined without a separator: "out/" and "menu" give "out/menu.png".
    Engine::SavePng(_renderer->ReadPixels(), std::string(folder) + name + ".png");
}

void ShippedGame::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Run().Frame(frameSeconds);
        // The count carries over between calls and advances only while regular drawing is on. With
        // _drawEvery at 3, two calls of Frames(2) make four counted frames.
        if (_renderer && _drawEvery > 0 && ++_framesRun % _drawEvery == 0) _renderer->Draw();
    }
}

void ShippedGame::Seconds(float seconds) {
    // Rounds to the nearest frame, so 0.2 s gives 12 even if the division lands just below it;
    // less than half a frame gives none.
    Frames(static_cast<int>(seconds / frameSeconds + 0.5f));
}

Engine::Entity& ShippedGame::At(const std::string& path) {
    Engine::Entity* entity = Run().ActiveScene().Find(path);
    if (!entity) throw std::logic_error("no entity at " + path);
    return *entity;
}

// Unlike At, takes a missing entity as not shown instead of throwing.
bool ShippedGame::Shown(const std::string& path) {
    Engine::Entity* entity = Run().ActiveScene().Find(path);
    return entity && entity->ActiveInHierarchy();
}

glm::vec2 ShippedGame::Reachable(const std::string& path) {
    Engine::Entity& target = At(path);
    if (!target.ActiveInHierarchy()) throw std::logic_error(path + " is hidden");
    auto* rect = target.GetComponent<Engine::RectTransform>();
    if (!rect) throw std::logic_error(path + " is not on the interface");
    const glm::vec2 middle = rect->ScreenRect().Center();
    Engine::Graphic* hit = Engine::Interface::Raycast(middle);
    // The hit may be a descendant, such as a label on a button, and still counts as the target. No
    // hit at all is an error too.
    if (!hit || !IsWithin(&hit->GetEntity(), target))
        throw std::logic_error(path + " is covered" +
                               (hit ? " by " + hit->GetEntity().Name() : std::string()));
    return middle;
}

void ShippedGame::Drag(const std::string& path, glm::vec2 offset, float seconds) {
    const glm::vec2 middle = Reachable(path);
    Engine::Input::MouseMove(middle);
    Engine::Input::MouseDown(Engine::MouseButton::Left, middle);
    Frames(2);
    // Moves a fifth of the way each frame, so an offset of 100 passes 20, 40, 60 and 80; the
    // button then stays down at the end point for the given seconds.
    for (int step = 1; step <= 5; ++step) {
        Engine::Input::MouseMove(middle + offset * (step / 5.0f));
        Frames(1);
    }
    Seconds(seconds);
    Engine::Input::MouseUp(Engine::MouseButton::Left, middle + offset);
    Frames(2);
}

void ShippedGame::Click(const std::string& path) {
    const glm::vec2 middle = Reachable(path);
    Engine::Input::MouseMove(middle);
    Engine::Input::MouseDown(Engine::MouseButton::Left, middle);
    Frames(2);
    Engine::Input::MouseUp(Engine::MouseButton::Left, middle);
    // A third of a second for whatever the click sets off to get going before the test looks.
    Frames(20);
}

// One frame runs with the key down and one after its release, so both states last through a frame.
void ShippedGame::Tap(Engine::KeyCode key) {
    Engine::Input::Press(key);
    Frames(1);
    Engine::Input::Release(key);
    Frames(1);
}

void ShippedGame::Hold(Engine::KeyCode key, float seconds) {
    Engine::Input::Press(key);
    Seconds(seconds);
    Engine::Input::Release(key);
    Frames(1);
}

glm::vec3 ShippedGame::PlayerPosition() {
    Engine::Entity* player = Run().ActiveScene().FindWithTag("Player");
    if (!player) throw std::logic_error("the scene has no player");
    return player->GetTransform().Position();
}

// Steers in steps of 0.2 s, or 12 frames, and measures the offset and the camera anew before each.
// That corrects the error of walking in eighths of a turn, which can be 22.5 degrees. The limit
// counts game time, not real time.
void ShippedGame::WalkTo(glm::vec3 point, float reach, float seconds) {
    using Engine::KeyCode;
    const float stepSeconds = 0.2f;
    for (float walked = 0; walked < seconds; walked += stepSeconds) {
        glm::vec3 offset = point - PlayerPosition();
        // Height is left out, so reach is a distance on the ground.
        offset.y = 0;
        if (glm::length(offset) <= reach) return;
        Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) throw std::logic_error("the scene has no camera");
        glm::vec3 forward = camera->GetTransform().Forward();
        // Keys move relative to the view, so its direction is flattened to the ground; the camera
        // must not look straight up or down, which would leave no length to normalize.
        forward.y = 0;
        forward = glm::normalize(forward);
        // A quarter turn clockwise from above: forward (0, 0, 1) gives right (1, 0, 0).
        const glm::vec3 right{forward.z, 0, -forward.x};
        // The direction in eighths of a turn from straight ahead, clockwise seen from above.
        const float angle = std::atan2(glm::dot(offset, right), glm::dot(offset, forward));
        // Adding 8 before the remainder keeps the index from going negative: a point to the left
        // has the angle -pi/2, so -2 becomes 6, the A key. Straight back, -4 and 4 both become 4,
        // the S key.
        const int eighth = (static_cast<int>(std::lround(angle / (glm::pi<float>() / 4))) + 8) % 8;
        static const std::vector<std::vector<KeyCode>> keys = {
            {KeyCode::W}, {KeyCode::W, KeyCode::D}, {KeyCode::D}, {KeyCode::S, KeyCode::D},
            {KeyCode::S}, {KeyCode::S, KeyCode::A}, {KeyCode::A}, {KeyCode::W, KeyCode::A}};
        for (KeyCode key : keys[eighth])
            Engine::Input::Press(key);
        Seconds(stepSeconds);
        // Released before the next step chooses, so no key of an old direction stays down.
        for (KeyCode key : keys[eighth])
            Engine::Input::Release(key);
    }
    const glm::vec3 at = PlayerPosition();
    throw std::logic_error(
        Engine::Format("the walk to ({0:F1}, {1:F1}) took too long; the player stands at ({2:F1}, {3:F1})",
                       point.x, point.z, at.x, at.z));
}

}  // namespace Tests
