#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "Engine/UI/PointerEvents.h"

namespace Engine {

class Canvas;
class Component;
class Graphic;

/// The interface's side of a run: the window size it lays out for, the layout step, hit tests and
/// the event system that hands pointer reports to the topmost element under them.
///
/// Its state belongs to the run and starts when the first canvas is enabled; from then on it hooks
/// the input step (to read the fingers) and the layout step of every frame, and answers the input
/// door's question whether a finger went down over the interface. Hit tests and layout need no window.
class Interface {
public:
    /// The window's drawable size in pixels (1280 x 720 until a renderer or a test says otherwise).
    static glm::ivec2 ScreenSize();
    static void SetScreenSize(glm::ivec2 size);

    /// Makes the run's state and hooks the frame; further calls do nothing.
    static void Start();

    /// The enabled screen canvases, lowest sort order first (the order they are drawn in).
    static std::vector<Canvas*> ScreenCanvases();
    /// Sizes the canvases to the window and runs the layout groups and fitters, parents before children.
    static void Layout();

    /// The topmost graphic that takes hits at a window point (y up), or null: the highest sort order
    /// first, then the last drawn; canvas groups that block no hits and masks are honoured. Then the
    /// world canvases that have a camera, the nearest first.
    static Graphic* Raycast(glm::vec2 screen);
    static bool IsOverInterface(glm::vec2 screen) { return Raycast(screen) != nullptr; }

    /// One report of a pointer at a window point, y up. Downs, ups, clicks, enters, exits and drags
    /// go out at once, to the components of the hit element or of its nearest ancestor that
    /// implement them. Every frame's input step reports the input door's fingers this way (each
    /// touch by its index, the mouse as pointer -1, hovering included); tests may call it directly.
    static void Pointer(int pointerId, glm::vec2 screen, PointerPhase phase);
    /// Pixels a pointer must move before a drag begins.
    static constexpr float DragThreshold = 10;

    /// The element that has the keyboard (an input field being typed into), or null.
    static Component* Selected();
    static void SetSelected(Component* component);
};

}  // namespace Engine
