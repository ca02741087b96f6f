/*
 * Ties the component selector to Refs of transforms and transform wrappers, leaving the key type
 * open. An enumeration works as a key unaided, since KeyHash falls back on std::hash.
 */
#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "GameCore/Foundation/Selectors/AEnumDataSelectorComponent.h"
#include "GameCore/Foundation/Transforms/RectTransformObject.h"
#include "GameCore/Foundation/Transforms/TransformGroup.h"

namespace GameCore {

// Bases for selectors of scene transforms by key; a concrete one supplies Datas.
template <class T>
class TransformSelector : public AEnumDataSelectorComponent<T, Engine::Ref<Engine::Transform>> {};
template <class TEnumType>
class TransformObjectSelector : public AEnumDataSelectorComponent<TEnumType, Engine::Ref<TransformObject>> {};
template <class TEnumType>
class TransformGroupSelector : public AEnumDataSelectorComponent<TEnumType, Engine::Ref<TransformGroup>> {};
// Like its siblings, it stays abstract until a derived class overrides Datas.
template <class TEnumType>
class RectTransformObjectSelector
    : public AEnumDataSelectorComponent<TEnumType, Engine::Ref<RectTransformObject>> {};

}  // namespace GameCore
