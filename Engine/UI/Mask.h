#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// Clips its children to its rectangle (by scissor: a turned mask clips to its upright bounds) and
/// lets the pointer hit them only inside it.
class RectMask : public Component {
public:
    static void Describe(Type<RectMask>& type) { type.Operation("SetEnabled", &RectMask::SetEnabled); }
};

/// A rect mask that may also hide its own graphic (`showMaskGraphic`), the usual viewport of a
/// scroll view.
class Mask : public RectMask {
public:
    static void Describe(Type<Mask>& type) {
        type.Base<RectMask>().Field("showMaskGraphic", &Mask::_showMaskGraphic);
    }
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

private:
    bool _showMaskGraphic = true;
};

}  // namespace Engine
