#pragma once

namespace QuestEngine {

/// The mission screens: offer, running-task views, the mission box, failure and completion.
void RegisterScreenTypes();

}  // namespace QuestEngine
