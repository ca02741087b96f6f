#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"

namespace Engine {

/// Leaves a ribbon behind its entity as it moves: a point wherever the entity has gone at least
/// minVertexDistance from the last one, each living `time` seconds of game time. The ribbon faces
/// the camera and runs from startColor and the full width at the entity to endColor at the oldest
/// point; widthCurve, keys of (0 at the entity .. 1 at the oldest point, factor), shapes it.
class TrailRenderer : public Component {
public:
    struct Point {
        glm::vec3 position;
        double time;  // game seconds when it was laid
    };

    static void Describe(Type<TrailRenderer>& type);

    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;

    /// Forgets every point; the next frame lays one where the entity is.
    void Clear() {
        _points.clear();
        _laid = false;
    }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    /// Oldest first; checked.
    glm::vec3 GetPosition(int index) const;
    /// Fills `into` with the points, oldest first, and returns their number; reuses its storage.
    int GetPositions(std::vector<glm::vec3>& into) const;
    std::vector<glm::vec3> GetPositions() const;

    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float MinVertexDistance() const { return _minVertexDistance; }
    /// The ribbon's width and colour at `along`: 0 at the entity, 1 at the oldest point.
    float WidthAt(float along) const;
    Color ColorAt(float along) const;
    const std::vector<Point>& Points() const { return _points; }

private:
    float _time = 5;
    float _width = 1;
    std::vector<glm::vec2> _widthCurve;
    Color _startColor = Color::White;
    Color _endColor{1, 1, 1, 0};
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    std::vector<Point> _points;
    glm::vec3 _lastLaid{0};
    bool _laid = false;
};

}  // namespace Engine
