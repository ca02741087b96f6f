#include "GameCore/Foundation/Utilities/Tools.h"

#include <cmath>

#include "Engine/Core/Asset.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Utilities/ColorExtensions.h"
#include "GameCore/Foundation/Utilities/StringExtensions.h"

namespace GameCore::Tools {
namespace {

/// Holds the colour bag in the running engine's assets, so it ends with the run.
class ToolsState : public Engine::Asset {
public:
    RandomStack<Engine::Color> colors{std::vector<Engine::Color>{
        FixedColors::Red, FixedColors::Black, FixedColors::Blue, FixedColors::Cyan, FixedColors::Gray,
        FixedColors::Green, FixedColors::Magenta, FixedColors::White, FixedColors::Yellow}};
};

bool halfOrMore() {
    return Engine::Runtime::Current().GetRandom().Value() >= 0.5f;
}

void addActiveDescendants(Engine::Entity& entity, std::vector<Engine::Entity*>& found) {
    for (const auto& child : entity.Children()) {
        if (child->IsDestroyed() || !child->ActiveInHierarchy()) continue;
        found.push_back(child.get());
        addActiveDescendants(*child, found);
    }
}

}  // namespace

RandomStack<Engine::Color>& Colors() {
    static Engine::Ref<ToolsState> state;
    if (!state) {
        auto made = std::make_unique<ToolsState>();
        state = made.get();
        Engine::Runtime::Current().Assets().Add(std::move(made), "GameCore/Tools");
    }
    return state->colors;
}

const std::function<void()>& EmptyAction() {
    static const std::function<void()> nothing = [] {};
    return nothing;
}

bool RandomBool() {
    return halfOrMore();
}
int RandomDir() {
    return halfOrMore() ? 1 : -1;
}
int RandomOneZero() {
    return halfOrMore() ? 1 : 0;
}

std::vector<int64_t> EnumValues(std::type_index type) {
    return Engine::Enums::Values(type);
}

std::vector<Engine::Transform*> GetChilds(Engine::Transform& transform) {
    std::vector<Engine::Transform*> children;
    for (const auto& child : transform.GetEntity().Children()) {
        if (!child->IsDestroyed()) children.push_back(&child->GetTransform());
    }
    return children;
}

std::vector<Engine::Transform*> GetAllChilds(Engine::Transform& transform) {
    std::vector<Engine::Transform*> transforms;
    for (Engine::Entity* entity : GetAllChilds(transform.GetEntity()))
        transforms.push_back(&entity->GetTransform());
    return transforms;
}

std::vector<Engine::Entity*> GetAllChilds(Engine::Entity& entity) {
    std::vector<Engine::Entity*> found;
    if (entity.ActiveInHierarchy()) addActiveDescendants(entity, found);
    return found;
}

Engine::RoutineHandle DelayAction(Engine::Component& component, float timeDelay,
                                  std::function<void()> action) {
    return component.StartRoutine(DelayRoutine(timeDelay, std::move(action)));
}

Engine::Routine DelayRoutine(float timeDelay, std::function<void()> action) {
    co_await Engine::Seconds(timeDelay);
    if (action) action();
}

std::string LogTextInColor(std::string_view text, const Engine::Color& color) {
    return Engine::Format("<b><color=\"#{0}\">{1}</color></b>", Engine::ToHtmlRGB(color), text);
}

void Destroy(Engine::Object& object) {
    Engine::Runtime::Current().Destroy(object);
}

void LogCollections(const std::vector<std::vector<std::string>>& collections) {
    if (collections.empty()) return;
    const size_t rows = collections.front().size();
    for (const auto& collection : collections) {
        if (collection.size() != rows) {
            Engine::Log::Info("Размеры коллекций не совпадает");
            return;
        }
    }
    std::string text;
    for (size_t row = 0; row < rows; ++row) {
        for (const auto& collection : collections)
            text += collection[row] + "___!!!___";
        text += '\n';
    }
    Engine::Log::Info(text);
}

std::string AddSpace(std::string_view mystring) {
    std::string result;
    for (char c : mystring) {
        if (StringExtensions::IsUpper(c)) result += ' ';
        result += c;
    }
    return result;
}

void LogColor(const Engine::Color& color, bool useAlpha) {
    Engine::Log::Info("#" + ColorExtensions::ToString(color, useAlpha, false));
}

void SetBool(std::string_view HashKey, bool value) {
    Engine::Runtime::Current().GetSettings().SetInt(HashKey, value ? 1 : 0);
}

bool GetBool(std::string_view HashKey, bool deafultValue) {
    return Engine::Runtime::Current().GetSettings().GetInt(HashKey, deafultValue ? 1 : 0) == 1;
}

Engine::Image GetTextureFromSprite(Engine::Sprite& sprite) {
    const Engine::Image& source = *sprite.Picture();
    const Engine::Rect part = sprite.PixelRect();
    Engine::Image copy;
    copy.width = static_cast<int>(std::ceil(part.width));
    copy.height = static_cast<int>(std::ceil(part.height));
    copy.pixels.assign(static_cast<size_t>(copy.width) * copy.height * 4, 0);
    // The part is measured from the picture's lower left; an Image's rows run from the top.
    const int left = static_cast<int>(part.x);
    const int top = source.height - static_cast<int>(part.y) - copy.height;
    for (int y = 0; y < copy.height; ++y) {
        for (int x = 0; x < copy.width; ++x) {
            const int sx = left + x, sy = top + y;
            if (sx < 0 || sy < 0 || sx >= source.width || sy >= source.height) continue;
            std::copy_n(&source.pixels[(static_cast<size_t>(sy) * source.width + sx) * 4], 4,
                        &copy.pixels[(static_cast<size_t>(y) * copy.width + x) * 4]);
        }
    }
    return copy;
}

}  // namespace GameCore::Tools
