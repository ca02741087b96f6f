#pragma once

namespace GameCore {

/// The snapping pager and the helper that centres an item of a scroll view.
void RegisterScrollingTypes();

}  // namespace GameCore
