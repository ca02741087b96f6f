#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Types/Type.h"
#include "Engine/Types/TypeTable.h"
#include "Engine/Values/Format.h"

namespace GameCore {

/// Marks the assets that exist once per game.
class ISingletonData {
public:
    virtual ~ISingletonData() = default;
};

/// An asset type with one asset, at "Data/{its simple type name}", reached without an authored link.
/// It loads on the first read of a run and stays for that run; a new run loads it again.
template <class T>
class SingletonData : public Engine::Asset, public ISingletonData {
public:
    /// The one asset; throws when the run has none at its path. InitOnLoaded runs on every read.
    static T& instance() {
        Engine::Ref<T>& loaded = Loaded();
        if (!loaded)
            loaded = &Engine::Runtime::Current().Assets().Load<T>(Engine::Format("Data/{0}", typeName()));
        T& asset = *loaded;
        asset.InitOnLoaded();
        return asset;
    }
    /// T's name without its namespace, as the type table knows it.
    static std::string typeName() {
        const Engine::TypeInfo* type = Engine::TypeTable::Find(typeid(T));
        if (!type) throw std::logic_error("a singleton's type must be registered before it is used");
        return type->simpleName;
    }

    /// Puts back the authored defaults.
    virtual void ResetDefault() = 0;
    /// Called on every read of instance(), so it must be cheap and repeatable.
    virtual void InitOnLoaded() {}
    /// Asks an authoring editor to make the asset's file; in the game there is none to ask.
    void CreateAsset() {}

    template <class D>
    static void Describe(Engine::Type<D>& type) {
        type.Operation("CreateAsset", &SingletonData::CreateAsset);
    }

private:
    // One per concrete type. A Ref, so it turns false when the run that loaded the asset ends.
    static Engine::Ref<T>& Loaded() {
        static Engine::Ref<T> loaded;
        return loaded;
    }
};

/// A singleton that holds a list.
template <class T, class K>
class DataCollections : public SingletonData<T> {
public:
    void ResetDefault() override {}

    template <class D>
    static void Describe(Engine::Type<D>& type) {
        SingletonData<T>::Describe(type);
        type.Field("Objects", &DataCollections::Objects);
    }

    std::vector<K> Objects;
};

}  // namespace GameCore
