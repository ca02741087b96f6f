#pragma once
#include <unordered_map>
#include <vector>

#include "GameCore/Foundation/Selectors/SelectorDictionary.h"

namespace GameCore {

/// Marks every selector.
class ISelector {
public:
    virtual ~ISelector() = default;
};

/// Looks data up by key through an authored list of pairs turned into a dictionary.
template <class TEnumType, class TDataType>
class IEnumDataSelector : public ISelector {
public:
    using Map = typename SelectorDictionary<TEnumType, TDataType>::Map;

    /// A new list of the authored pairs.
    virtual std::vector<TypeData<TEnumType, TDataType>> Datas() const = 0;
    virtual Map& Selector() = 0;
    /// The keys and data of the authored pairs, in list order; additions made later are not there.
    virtual std::vector<TEnumType> Keys() const = 0;
    virtual std::vector<TDataType> Values() const = 0;
    /// The data under the key, or the empty value; nothing is added.
    virtual TDataType GetData(const TEnumType& key) = 0;
    virtual TDataType operator[](const TEnumType& key) = 0;
    /// Adds or replaces in the dictionary; the authored list stays as it is.
    virtual void Set(const TEnumType& key, TDataType data) = 0;
    /// Throws std::invalid_argument when the key is present.
    virtual void Add(const TEnumType& key, TDataType data) = 0;
    virtual bool ContainsKey(const TEnumType& key) = 0;
};

/// What both selector bases do over their dictionary.
template <class Base, class TEnumType, class TDataType>
class EnumDataSelector : public Base, public IEnumDataSelector<TEnumType, TDataType> {
public:
    using Dictionary = SelectorDictionary<TEnumType, TDataType>;
    using Map = typename Dictionary::Map;

    Map& Selector() override {
        return _selector.Get([this] { return this->Datas(); });
    }
    std::vector<TEnumType> Keys() const override {
        std::vector<TEnumType> keys;
        for (const auto& pair : this->Datas())
            keys.push_back(pair.type);
        return keys;
    }
    std::vector<TDataType> Values() const override {
        std::vector<TDataType> values;
        for (const auto& pair : this->Datas())
            values.push_back(pair.data);
        return values;
    }
    TDataType GetData(const TEnumType& key) override { return Dictionary::Find(Selector(), key); }
    TDataType operator[](const TEnumType& key) override { return GetData(key); }
    void Set(const TEnumType& key, TDataType data) override { Selector()[key] = std::move(data); }
    void Add(const TEnumType& key, TDataType data) override {
        Dictionary::AddTo(Selector(), key, std::move(data));
    }
    bool ContainsKey(const TEnumType& key) override { return Selector().contains(key); }

protected:
    Dictionary _selector;
};

}  // namespace GameCore
