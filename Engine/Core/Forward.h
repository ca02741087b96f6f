#pragma once

namespace Engine {

// Engine objects that events may carry before their full definitions are needed.
class AudioClip;
class Collision;
class Graphic;
class Material;
class RectTransform;
class Rigidbody;
class Entity;
class Transform;
class Asset;
class Object;

}  // namespace Engine
