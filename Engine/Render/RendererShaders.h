#pragma once

namespace Engine::Shaders {

// The renderer's GLSL ES 3.00 programs, kept apart from the code that drives them. The lit and
// water fragment programs follow FragmentPrelude, which has the version line.
extern const char* const FragmentPrelude;
extern const char* const VertexPrelude;
extern const char* const LitVertex;
extern const char* const LitFragment;
extern const char* const DepthVertex;
extern const char* const DepthFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const WaterVertex;
extern const char* const WaterFragment;
extern const char* const EffectVertex;
extern const char* const EffectFragment;
extern const char* const OutlineVertex;
extern const char* const OutlineFragment;

}  // namespace Engine::Shaders
