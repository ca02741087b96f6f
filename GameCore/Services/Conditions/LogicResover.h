#pragma once
#include <functional>
#include <span>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace GameCore {

/// One yes-or-no answer a resolver folds.
class ILogicElement {
public:
    virtual ~ILogicElement() = default;
    virtual bool Value() const = 0;
};

/// Folds a sequence of answers into one, kept as `Result` until the next Resolve.
class LogicResover : public Engine::Asset {
public:
    static void Describe(Engine::Type<LogicResover>& type);

    /// The first element seeds the result, so there must be one: throws std::invalid_argument
    /// for none, DeadReference for an element that is gone.
    virtual void Resolve(std::span<const Engine::Ref<ILogicElement>> elements) = 0;
    virtual bool Result() const = 0;
};

/// Reads every element's value in order, even once the result is settled.
template <class Fold>
class FoldingLogic : public LogicResover {
public:
    static void Describe(Engine::Type<FoldingLogic>& type) { type.template Base<LogicResover>(); }

    void Resolve(std::span<const Engine::Ref<ILogicElement>> elements) override;
    bool Result() const override { return _result; }

private:
    bool _result = false;
};

using AndLogic = FoldingLogic<std::logical_and<>>;
using OrLogic = FoldingLogic<std::logical_or<>>;

}  // namespace GameCore
