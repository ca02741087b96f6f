#pragma once

namespace GameCore {

/// The text setters, tabs, the button face, colour changers, input-field and toggle binders and the floating
/// text.
void RegisterWidgetTypes();

}  // namespace GameCore
