#pragma once

namespace QuestEngine {

/// The herd's popups: the limit notice, the naming of the young and the first run's choices.
void RegisterHerdPopupTypes();

}  // namespace QuestEngine
