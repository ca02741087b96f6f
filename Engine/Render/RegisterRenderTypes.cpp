/*
 * Makes the drawing types known to the type registry under the "Engine." names that data uses. The
 * enums are registered first, ahead of the components, some of whose fields hold them.
 */
#include "Engine/Render/RegisterRenderTypes.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Outline.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Sun.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Render/Terrain/TerrainScatter.h"
#include "Engine/Render/Terrain/Water.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Types/Register.h"

namespace Engine {

void RegisterRenderTypes() {
    ShapeMesh::RegisterEnums();
    Terrain::RegisterEnums();
    ParticleSystem::RegisterEnums();
    Register<Material>("Engine.Material");
    Register<RenderTexture>("Engine.RenderTexture");
    Register<Camera>("Engine.Camera");
    Register<MeshRenderer>("Engine.MeshRenderer");
    Register<ShapeMesh>("Engine.ShapeMesh");
    Register<Sun>("Engine.Sun");
    Register<Sky>("Engine.Sky");
    Register<Terrain>("Engine.Terrain");
    Register<Water>("Engine.Water");
    Register<TerrainScatter>("Engine.TerrainScatter");
    Register<TrailRenderer>("Engine.TrailRenderer");
    Register<Outline>("Engine.Outline");
    // Registered ahead of ParticleSystem, whose "bursts" field is a list of these. A new drawing
    // type needs its own line in this function before data can name it.
    Register<ParticleBurst>("Engine.ParticleBurst");
    Register<ParticleSystem>("Engine.ParticleSystem");
}

}  // namespace Engine
