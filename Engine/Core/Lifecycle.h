#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class Entity;
class Object;
class Scene;

/// The order of the life-cycle hooks: waking, enabling, the per-frame lists and destruction.
/// A hook that throws is logged with its entity's path, and the others still run.
class Lifecycle {
public:
    enum List { FirstFrameList, EveryFrameList, LateFrameList, PhysicsStepList, ListCount };

    /// The entity tree became active: wake and enable, in hierarchy and component order.
    static void Activate(Entity& root);
    /// The entity tree stopped being active: disable what was enabled.
    static void Deactivate(Entity& root);
    static void EnableComponent(Component& component);
    static void DisableComponent(Component& component);

    /// Runs the hooks and unlinks now; the memory goes at the end of the frame.
    static void DestroyNow(Object& object);
    /// Destroys at the end of the frame.
    static void DestroyLater(Object& object);
    /// The end of the frame: destroys what was asked for, then frees the memory of all destroyed.
    static void EndOfFrame();
    /// Takes the memory of a destroyed object until the end of the frame.
    static void Bury(std::unique_ptr<Object> object);
    /// A scene going away must not be tidied later.
    static void Forget(Scene& scene);

    /// Calls `hook` on each member of a list present when the call began.
    template <List list, void (Component::*hook)()>
    static void RunList();
    /// Drops the empty places that disabled components left in the lists.
    static void Compact();
    static void Clear();

    /// Runs game code for an engine caller: an exception is logged with the context and swallowed.
    static void Guard(std::string_view what, const Object* context, const std::function<void()>& work);
    static void Guard(std::string_view what, Component& component, void (*hook)(Component&));
    /// Logs an exception that game code threw, with the path of the object it concerned.
    static void Report(std::string_view what, const Object* context, const std::exception& error);

private:
    static void MarkTree(Entity& entity);
};

}  // namespace Engine
