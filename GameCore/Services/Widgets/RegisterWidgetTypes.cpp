/*
 * Makes the widget components known to the engine's type registry, each under a fixed text name.
 * The variable text setters come first, then the tabs, then the remaining widgets. The names are
 * written out by hand, so renaming a C++ class leaves its registered name as it is.
 */
#include "GameCore/Services/Widgets/RegisterWidgetTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/Widgets/CanvasWolrdCameraSetter.h"
#include "GameCore/Services/Widgets/ContentButton.h"
#include "GameCore/Services/Widgets/GraphicsChangers.h"
#include "GameCore/Services/Widgets/InputFieldBinders.h"
#include "GameCore/Services/Widgets/IntTextSetters.h"
#include "GameCore/Services/Widgets/Tabs.h"
#include "GameCore/Services/Widgets/ToggleBoolVariable.h"
#include "GameCore/Services/Widgets/VariableTextSetter.h"
#include "GameCore/Services/Widgets/WorldAnimatedText.h"

namespace GameCore {

void RegisterWidgetTypes() {
    using Engine::Register;
    // These four template instances are the bases that the four classes registered next name in
    // their Describe. The short tag in the angle brackets is part of the text name and is not
    // taken from the C++ arguments.
    Register<VariableTextSetter<IntVariable, int>>("GameCore.VariableTextSetter<Int>");
    Register<VariableTextSetter<StringVariable, std::string>>("GameCore.VariableTextSetter<String>");
    Register<VariableTextSetter<FloatVariable, float>>("GameCore.VariableTextSetter<Float>");
    Register<VariableTextSetter<TimeSpanVariable, Engine::TimeSpan>>("GameCore.VariableTextSetter<TimeSpan>");
    Register<IntVariableTextSetter>("GameCore.IntVariableTextSetter");
    Register<StringVariableTextSetter>("GameCore.StringVariableTextSetter");
    Register<TextFlaotVariableSetter>("GameCore.TextFlaotVariableSetter");
    Register<TimeSpanVariablesSetter>("GameCore.TimeSpanVariablesSetter");
    Register<IntVariablesTextSetter>("GameCore.IntVariablesTextSetter");
    Register<SetIntValueAsText>("GameCore.SetIntValueAsText");

    // Registers the names of ToggleMode's values ahead of TabButton, whose `toggleMode` field has
    // that type.
    TabButton::RegisterEnums();
    Register<TabsButtonsController>("GameCore.TabsButtonsController");
    Register<TabButton>("GameCore.TabButton");

    Register<ContentButton>("GameCore.ContentButton");
    Register<GraphicsChnager>("GameCore.GraphicsChnager");
    Register<GraphicsColorChnager>("GameCore.GraphicsColorChnager");
    Register<InputFieldEmptyValidator>("GameCore.InputFieldEmptyValidator");
    Register<InputFieldToStringVarible>("GameCore.InputFieldToStringVarible");
    Register<ToggleBoolVariable>("GameCore.ToggleBoolVariable");
    Register<CanvasWolrdCameraSetter>("GameCore.CanvasWolrdCameraSetter");
    Register<QuestEngine::WorldAnimatedText>("QuestEngine.WorldAnimatedText");
}

}  // namespace GameCore
