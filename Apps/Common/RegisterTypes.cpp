/*
 * Fills the type table with the types of the engine, GameCore, Hatchery and QuestEngine, in that
 * order. One function makes the calls, so the game, the authoring commands and the benchmarks can
 * share the same set. It has to run before anything looks up a type by name or loads data that
 * names one. A new module needs its include here and its call placed after the modules it builds
 * on.
 */
#include "Apps/Common/RegisterTypes.h"

#include "Engine/Input/Input.h"
#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Debug/RegisterDebugTypes.h"
#include "GameCore/Foundation/Events/RegisterEventTypes.h"
#include "GameCore/Foundation/Selectors/RegisterSelectorTypes.h"
#include "GameCore/Foundation/Sets/RegisterSetTypes.h"
#include "GameCore/Foundation/Transforms/RegisterTransformTypes.h"
#include "GameCore/Foundation/Variables/RegisterVariableTypes.h"
#include "GameCore/Services/Actions/RegisterActionTypes.h"
#include "GameCore/Services/Animation/RegisterAnimationTypes.h"
#include "GameCore/Services/Audio/RegisterAudioTypes.h"
#include "GameCore/Services/Authoring/RegisterAuthoringTypes.h"
#include "GameCore/Services/Conditions/RegisterConditionTypes.h"
#include "GameCore/Services/Detection/RegisterDetectionTypes.h"
#include "GameCore/Services/Dispatchers/RegisterDispatcherTypes.h"
#include "GameCore/Services/Downloads/RegisterDownloadTypes.h"
#include "GameCore/Services/InterfaceParticles/RegisterInterfaceParticleTypes.h"
#include "GameCore/Services/Localization/RegisterLocalizationTypes.h"
#include "GameCore/Services/Pool/RegisterPoolTypes.h"
#include "GameCore/Services/Popups/RegisterPopupTypes.h"
#include "GameCore/Services/SceneLoading/RegisterSceneLoadingTypes.h"
#include "GameCore/Services/ScrollLists/RegisterScrollListTypes.h"
#include "GameCore/Services/Scrolling/RegisterScrollingTypes.h"
#include "GameCore/Services/Sound/RegisterSoundTypes.h"
#include "GameCore/Services/Timers/RegisterTimerTypes.h"
#include "GameCore/Services/Visuals/RegisterVisualTypes.h"
#include "GameCore/Services/Widgets/RegisterWidgetTypes.h"
#include "Hatchery/RegisterHatcheryTypes.h"
#include "QuestEngine/RegisterQuestEngineTypes.h"

namespace AlpacaGame {

// The work sits in the initializer of a static local, which C++ runs once, at the first call, even
// if several threads arrive together. Later calls find it done and return at once. If a
// registration throws, the static stays uninitialized and the next call starts again from the
// first line.
void RegisterAllTypes() {
    // Bases before the types that build on them: each folder after those it uses.
    static const bool done = [] {
        Engine::RegisterEngineTypes();
        Engine::RegisterInputTypes();
        // The Foundation folders come first within GameCore, before the Services that start with
        // the conditions.
        GameCore::RegisterVariableTypes();
        GameCore::RegisterTransformTypes();
        GameCore::RegisterSetTypes();
        GameCore::RegisterSelectorTypes();
        GameCore::RegisterDebugTypes();
        GameCore::RegisterEventTypes();
        GameCore::RegisterConditionTypes();
        GameCore::RegisterPoolTypes();
        GameCore::RegisterActionTypes();
        GameCore::RegisterDispatcherTypes();
        GameCore::RegisterTimerTypes();
        GameCore::RegisterDetectionTypes();
        GameCore::RegisterAudioTypes();
        GameCore::RegisterAnimationTypes();
        GameCore::RegisterDownloadTypes();
        GameCore::RegisterLocalizationTypes();
        GameCore::RegisterSoundTypes();
        GameCore::RegisterSceneLoadingTypes();
        GameCore::RegisterPopupTypes();
        GameCore::RegisterWidgetTypes();
        GameCore::RegisterScrollListTypes();
        GameCore::RegisterScrollingTypes();
        GameCore::RegisterInterfaceParticleTypes();
        GameCore::RegisterVisualTypes();
        GameCore::RegisterAuthoringTypes();
        // The game's own modules come after all of GameCore.
        Hatchery::RegisterHatcheryTypes();
        QuestEngine::RegisterQuestEngineTypes();
        // The value carries no meaning; it only gives the static something to hold.
        return true;
    }();
    (void)done;
}

}  // namespace AlpacaGame
