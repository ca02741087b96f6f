#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Core/Entity.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {
class Renderer;
}

namespace Tests {

/// The shipped game's resources on a save folder of its own, played through the engine's input as a
/// person would: keys, the mouse as a finger, and the clock. Each Start is a new run of the game on
/// the same save, so a test can quit and come back.
class ShippedGame {
public:
    explicit ShippedGame(std::filesystem::path saveFolder);
    ~ShippedGame();
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    /// Ends the run there is and begins a new one on `scene`, a few frames in.
    void Start(const std::string& scene = "Game");
    /// Ends the run, as quitting does: what it stored stays in the save folder.
    void Stop();
    Engine::Runtime& Run();

    /// From now on every `frames`-th frame is also drawn, so that what only drawing reads (the
    /// sprites a label asks for, the pictures) is read as a player's window would; with 0, only
    /// the pictures are.
    void DrawEvery(Engine::Renderer& renderer, int frames);
    /// With ALPACA_PICTURE set (a folder, ending in a slash), draws the view now and saves it there
    /// as NAME.png, for a person to look at; without it, or without a renderer, nothing.
    void Picture(const std::string& name);
    void Frames(int count);
    void Seconds(float seconds);

    /// The entity at a scene path; throws when there is none.
    Engine::Entity& At(const std::string& path);
    template <class T>
    T& Get(const std::string& path) {
        T* component = At(path).GetComponent<T>();
        if (!component) throw std::logic_error("no such component at " + path);
        return *component;
    }
    /// Whether the entity at the path is there and active in the scene.
    bool Shown(const std::string& path);
    /// A data asset by its path, such as "Data/Wallet/Coins".
    template <class T>
    T& Asset(const std::string& path) {
        return Run().Assets().template Load<T>(path);
    }

    /// A left click at the middle of an interface element's rectangle: down, a frame, up, and a
    /// few frames for what it opens. Throws when the element is hidden or another covers it.
    void Click(const std::string& path);
    /// Puts a finger (the mouse) on an interface element's middle, pushes it `offset` pixels away
    /// (x right, y up), holds it there for a while and lets go: how a person works a stick.
    void Drag(const std::string& path, glm::vec2 offset, float seconds);
    /// Presses a key for one frame.
    void Tap(Engine::KeyCode key);
    /// Holds a key for a while.
    void Hold(Engine::KeyCode key, float seconds);
    /// Walks the player (the entity tagged Player) to within `reach` metres of a point on the
    /// ground with W A S D, as a person steers: it looks where the point lies from the camera and
    /// holds the nearest of the eight directions for a moment, again and again. Throws when the
    /// walk takes longer than `seconds`.
    void WalkTo(glm::vec3 point, float reach = 1.5f, float seconds = 60);
    glm::vec3 PlayerPosition();

private:
    /// The middle of an interface element on the screen; throws when it is hidden or covered there.
    glm::vec2 Reachable(const std::string& path);

    std::filesystem::path _saveFolder;
    std::unique_ptr<Engine::Runtime> _runtime;
    Engine::Renderer* _renderer = nullptr;
    int _drawEvery = 0;
    int _framesRun = 0;
};

}  // namespace Tests
