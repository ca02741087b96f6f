#pragma once
#include "Engine/Core/Asset.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// A picture that a camera draws into instead of the window, read back with
/// Renderer::ReadPixels(target). The renderer keeps the GPU side of it.
class RenderTexture : public Asset {
public:
    static void Describe(Type<RenderTexture>& type);

    int Width() const { return _width; }
    int Height() const { return _height; }
    void SetSize(int width, int height);

private:
    int _width = 256;
    int _height = 256;
};

}  // namespace Engine
