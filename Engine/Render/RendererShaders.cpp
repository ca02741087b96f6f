/*
 * Holds GLSL ES 3.00 sources as strings for the shadow maps, the sky, lit models, water, blended
 * effects and outlines. A string without its own #version line is complete only behind a prelude:
 * vertex programs that call skinning() go behind VertexPrelude, fragment programs that use haze(),
 * sunVisibility() or the shared uniforms behind FragmentPrelude. The join is plain text, so the
 * prelude must come first, and a program may not declare again what its prelude declares. Vertex
 * and fragment programs meet by the names of their out and in variables, and the attribute
 * locations mean the same in each program, 0 being the position.
 */
#include "Engine/Render/RendererShaders.h"

namespace Engine::Shaders {

// Haze and the sun's shadow, put in front of the lit and the water fragment programs.
const char* const FragmentPrelude = R"(#version 300 es
precision highp float;
uniform highp sampler2DShadow uShadowMap;
uniform highp sampler2DShadow uFarShadowMap;
uniform float uShadowTexel;
uniform float uShadowStrength;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform vec3 uCameraPosition;
bool inMap(vec3 p) {
    return p.x > 0.0 && p.x < 1.0 && p.y > 0.0 && p.y < 1.0 && p.z < 1.0;
}
float taps(highp sampler2DShadow map, vec3 p) {
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = vec2(float(i % 2) - 0.5, float(i / 2) - 0.5) * uShadowTexel;
        lit += texture(map, vec3(p.xy + offset, p.z - 0.0008));
    }
    return lit * 0.25;
}
// The sharp near map where it reaches, else the coarse far one, else sunlit.
float sunVisibility(vec4 nearClip, vec4 farClip) {
    vec3 p = nearClip.xyz / nearClip.w * 0.5 + 0.5;
    float lit = 1.0;
    if (inMap(p)) {
        lit = taps(uShadowMap, p);
    } else {
        p = farClip.xyz / farClip.w * 0.5 + 0.5;
        if (inMap(p)) lit = taps(uFarShadowMap, p);
    }
    return mix(1.0, lit, uShadowStrength);
}
vec3 haze(vec3 color, vec3 world) {
    float f = smoothstep(uFog.x, uFog.y, distance(world, uCameraPosition));
    return mix(color, uFogColor, f);
}
)";

// Skinning, put in front of the lit and the depth vertex programs.
const char* const VertexPrelude = R"(#version 300 es
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uJoints[48];
uniform float uSkinned;
// The blend of the four joint matrices that move this vertex; the identity when not skinned.
mat4 skinning() {
    if (uSkinned < 0.5) return mat4(1.0);
    return uJoints[int(aJoints.x)] * aWeights.x + uJoints[int(aJoints.y)] * aWeights.y +
           uJoints[int(aJoints.z)] * aWeights.z + uJoints[int(aJoints.w)] * aWeights.w;
}
)";

// The models are flat-shaded, so the light of a face is the same at every pixel of it: the sun's
// angle, the ambient and the haze are worked out per vertex, and only the shadow per pixel.
const char* const LitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform mat4 uFarLightViewProjection;
uniform vec4 uBaseColor;
uniform float uVertexColors;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec2 uFog;
uniform vec3 uCameraPosition;
out vec4 vColor;
out vec3 vAmbient;
out vec3 vSun;
out float vHaze;
out vec4 vLight;
out vec4 vFarLight;
out vec2 vUv;
void main() {
    mat4 skin = skinning();
    vec4 world = uModel * skin * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * mat3(skin) * aNormal);
    vUv = aUv;
    vColor = uBaseColor * mix(vec4(1.0), aColor, uVertexColors);
    vAmbient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vSun = uSunColor * max(dot(n, -uSunDirection), 0.0);
    vHaze = smoothstep(uFog.x, uFog.y, distance(world.xyz, uCameraPosition));
    // Offset along the normal, so lit faces do not shadow themselves.
    vec4 lifted = vec4(world.xyz + n * 0.06, 1.0);
    vLight = uLightViewProjection * lifted;
    vFarLight = uFarLightViewProjection * lifted;
    gl_Position = uViewProjection * world;
}
)";

const char* const LitFragment = R"(
in vec4 vColor;
in vec3 vAmbient;
in vec3 vSun;
in float vHaze;
in vec4 vLight;
in vec4 vFarLight;
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uTextured;
out vec4 oColor;
void main() {
    vec4 base = uTextured > 0.5 ? vColor * texture(uTexture, vUv) : vColor;
    float visible = dot(vSun, vSun) > 0.0 ? sunVisibility(vLight, vFarLight) : 1.0;
    vec3 color = base.rgb * (vAmbient + vSun * visible);
    oColor = vec4(mix(color, uFogColor, vHaze), 1.0);
}
)";

// Uses the same model and skinning product as LitVertex, so a shadow follows the animated pose.
// The lift along the normal is missing here on purpose of the comparison: LitVertex lifts the
// receiving point, and the gap to this unlifted depth is what stops self-shadowing. There is one
// light matrix, so whichever map is being filled needs its own matrix in uLightViewProjection.
const char* const DepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * uModel * skinning() * vec4(aPosition, 1.0);
}
)";

// Nothing is written here because the depth comes from gl_Position by itself; the empty main is
// there since GLSL ES programs need a fragment stage.
const char* const DepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Needs no vertex buffer, just a draw of three vertices: gl_VertexID 0, 1 and 2 give (-1, -1), (3,
// -1) and (-1, 3), which encloses the whole -1 to 1 square. Depth comes out as exactly 1, so
// against a depth buffer cleared to 1 the sky passes only a test that accepts equal values.
const char* const SkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    // One triangle that covers the screen, at the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel is taken back to the far plane and the camera position subtracted, which gives the
// view ray. Below the horizon up is held at 0, so the horizon colour goes on downwards. The
// exponent 0.55 makes the gradient quick near the horizon: at up = 0.1 the zenith already has
// about 28 percent. The sun is a tight lobe plus a wide glow: five degrees off, the first has
// dropped from 0.8 to about 0.08, the second only from 0.12 to 0.11. The max keeps pow from a
// negative base, which GLSL leaves undefined.
const char* const SkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 oColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float up = clamp(direction.y, 0.0, 1.0);
    vec3 color = mix(uHorizon, uZenith, pow(up, 0.55));
    float toSun = max(dot(direction, -uSunDirection), 0.0);
    color += uSunColor * (pow(toSun, 600.0) * 0.8 + pow(toSun, 14.0) * 0.12);
    oColor = vec4(color, 1.0);
}
)";

// The waves depend on world position and time, not on the mesh, so neighbouring water meshes agree
// along a shared edge. The three sines add up to at most 2.6 times uWaveHeight up or down. The
// height is changed before the light coordinates are taken, so shadows are looked up at the moved
// surface. No normal is passed on; WaterFragment derives it from vWorld.
const char* const WaterVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform mat4 uFarLightViewProjection;
uniform float uTime;
uniform float uWaveHeight;
out vec3 vWorld;
out vec4 vLight;
out vec4 vFarLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    float t = uTime;
    world.y += uWaveHeight * (sin(world.x * 0.09 + t * 1.3) + sin(world.z * 0.11 - t * 1.1) +
                              0.6 * sin((world.x + world.z) * 0.23 + t * 2.1));
    vWorld = world.xyz;
    vLight = uLightViewProjection * world;
    vFarLight = uFarLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// A depth of 100 stands for open sea, so real depths must stay below 99 for the first grid to win.
// grid.x is the cells per side and grid.y the cell size; the half added in uv hits texel centres,
// so with 64 cells the last point reads 64.5 / 65. Depth is measured from uLevel, not from the
// waved surface, which keeps the shoreline from jumping. Ground up to 0.3 above the level still
// gets water, all foam. The normal is flipped upwards because the sign of the derivatives' cross
// product depends on the view.
const char* const WaterFragment = R"(
in vec3 vWorld;
in vec4 vLight;
in vec4 vFarLight;
uniform sampler2D uHeights;
uniform float uHasTerrain;
uniform vec3 uTerrainCorner;
uniform vec2 uTerrainGrid;
uniform sampler2D uHeights2;
uniform float uHasTerrain2;
uniform vec3 uTerrainCorner2;
uniform vec2 uTerrainGrid2;
uniform float uLevel;
uniform float uTime;
uniform vec3 uDeep;
uniform vec3 uShallow;
uniform vec3 uShore;
uniform vec2 uDepths;
out vec4 oColor;
// The water's depth over one terrain's grid; open sea off it.
float depthOver(sampler2D heights, vec3 corner, vec2 grid) {
    vec2 cells = (vWorld.xz - corner.xz) / grid.y;
    if (cells.x < 0.0 || cells.y < 0.0 || cells.x > grid.x || cells.y > grid.x) return 100.0;
    vec2 uv = (cells + 0.5) / (grid.x + 1.0);
    return uLevel - (corner.y + texture(heights, uv).r);
}
void main() {
    float depth = 100.0;
    if (uHasTerrain > 0.5) depth = depthOver(uHeights, uTerrainCorner, uTerrainGrid);
    // The grids do not overlap: the second is read only off the first.
    if (depth > 99.0 && uHasTerrain2 > 0.5) depth = depthOver(uHeights2, uTerrainCorner2, uTerrainGrid2);
    if (depth < -0.3) discard;
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (n.y < 0.0) n = -n;
    float deep = smoothstep(0.0, uDepths.y, depth);
    vec3 color = mix(uShallow, uDeep, deep);
    // The foam band breathes in and out with the waves.
    float band = uDepths.x * (0.8 + 0.35 * sin(uTime * 1.4 + vWorld.x * 0.05 + vWorld.z * 0.04));
    float foam = 1.0 - smoothstep(band * 0.6, band, depth);
    color = mix(color, uShore, foam);
    float diffuse = max(dot(n, -uSunDirection), 0.0);
    vec3 view = normalize(uCameraPosition - vWorld);
    float glint = pow(max(dot(reflect(uSunDirection, n), view), 0.0), 80.0) * 0.5;
    // Only a swimmer near the camera shades the water; farther out nothing stands on it to notice.
    float visible = distance(vWorld, uCameraPosition) < 60.0 ? sunVisibility(vLight, vFarLight) : 1.0;
    vec3 lit = color * (mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uSunColor * diffuse * visible) +
               uSunColor * glint * visible;
    float alpha = max(mix(0.55, 0.95, deep), foam);
    oColor = vec4(haze(lit, vWorld), alpha);
}
)";

// Trails and particles: pictures tinted by their vertex colour, blended, in the haze.
const char* const EffectVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Goes behind FragmentPrelude for haze(). The cut at 0.004 is about one step of an 8-bit alpha, so
// pixels that would hardly show are dropped before blending. Haze changes the colour but leaves
// the alpha, so a distant effect takes the fog's colour without growing more solid.
const char* const EffectFragment = R"(
in vec3 vWorld;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    if (c.a < 0.004) discard;
    oColor = vec4(haze(c.rgb, vWorld), c.a);
}
)";

// The outline's shell: the mesh's back faces pushed out along their normals by a width in
// pixels, so a band shows around the silhouette while the mesh itself hides the rest. The shell
// also sits a little farther from the eye, so the parts of one model hide each other's bands and
// only the outer silhouette is ringed.
const char* const OutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec2 uViewport;
uniform float uWidth;
uniform vec3 uCameraPosition;
uniform float uDepthPush;
void main() {
    mat4 skin = skinning();
    vec4 world = uModel * skin * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * mat3(skin) * aNormal);
    world.xyz += normalize(world.xyz - uCameraPosition) * uDepthPush;
    vec4 clip = uViewProjection * world;
    vec4 ahead = uViewProjection * vec4(world.xyz + n * 0.05, 1.0);
    vec2 along = (ahead.xy / ahead.w - clip.xy / clip.w) * uViewport;
    float length2 = dot(along, along);
    vec2 push = length2 > 1e-8 ? along * inversesqrt(length2) : vec2(0.0);
    clip.xy += push * uWidth * 2.0 / uViewport * clip.w;
    gl_Position = clip;
}
)";

// One flat colour without light or haze, so the ring looks the same at any distance; its shape
// comes wholly from OutlineVertex.
const char* const OutlineFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 oColor;
void main() {
    oColor = uColor;
}
)";

}  // namespace Engine::Shaders
