/*
 * Registers the code generator and the scene helpers under the names given here, which are spelled
 * out separately from the C++ names: some carry a namespace, others don't.
 */
#include "GameCore/Services/Authoring/RegisterAuthoringTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/Authoring/SceneTools.h"
#include "GameCore/Services/Authoring/ScriptGenerator.h"

namespace GameCore {

void RegisterAuthoringTypes() {
    using Engine::Register;
    Register<CodeGeneration::ScriptGenerator>("GameCore.CodeGeneration.ScriptGenerator");
    Register<TemplatesAligner>("TemplatesAligner");
    Register<EnergyTemplateSetter>("EnergyTemplateSetter");
    Register<HierarhyHelper>("HierarhyHelper");
    // `EditorStates` comes after the two nested types that its fields are built from.
    Register<EditorStates::ObjectState>("EditorStates.ObjectState");
    Register<EditorStates::State>("EditorStates.State");
    Register<EditorStates>("EditorStates");
    Register<Editor::SelectionToTemplateSwitcher>("GameCore.Editor.SelectionToTemplateSwitcher");
}

}  // namespace GameCore
