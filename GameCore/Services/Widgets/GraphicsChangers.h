#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"
#include "GameCore/Foundation/Variables/ColorVariable.h"

namespace GameCore {

/// Colours a list of graphics at once, from a colour or from one of its preset `colors`.
class GraphicsChnager : public Engine::Component {
public:
    static void Describe(Engine::Type<GraphicsChnager>& type);

    void SetColor(Engine::Color color);
    /// Checked: throws std::out_of_range outside `colors`.
    void _SetColorState(int i) { SetColor(colors.at(static_cast<size_t>(i))); }

private:
    std::vector<Engine::Ref<Engine::Graphic>> graphics;
    std::vector<Engine::Color> colors;
};

/// Colours a list of graphics from a colour variable. With `_autoValidateGraphics` the list is
/// gathered when the file is read: the graphics of the entity and its active children, less
/// `excludeGraphics`.
class GraphicsColorChnager : public Engine::Component {
public:
    static void Describe(Engine::Type<GraphicsColorChnager>& type);

    void SetColor(Engine::Color color);
    void SetColor(ColorVariable* variable);

    void Validated() override;

private:
    bool _autoValidateGraphics = false;
    std::vector<Engine::Ref<Engine::Graphic>> excludeGraphics;
    std::vector<Engine::Ref<Engine::Graphic>> graphics;
};

}  // namespace GameCore
