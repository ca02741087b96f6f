/*
 * Folds a sequence of answers into one stored bool.
 */
#include "GameCore/Services/Conditions/LogicResover.h"

#include <stdexcept>

namespace GameCore {

void LogicResover::Describe(Engine::Type<LogicResover>& type) {
    type.Property("Result", &LogicResover::Result);
}

template <class Fold>
void FoldingLogic<Fold>::Resolve(std::span<const Engine::Ref<ILogicElement>> elements) {
    // When this throws, the result of the previous call is still in place.
    if (elements.empty()) throw std::invalid_argument("a logic resolver needs at least one element");
    _result = elements[0]->Value();
    for (size_t i = 1; i < elements.size(); ++i)
        _result = Fold{}(_result, elements[i]->Value());
}

// The template's body is visible only in this file, so another fold needs its own instantiation
// here.
template class FoldingLogic<std::logical_and<>>;
template class FoldingLogic<std::logical_or<>>;

}  // namespace GameCore
