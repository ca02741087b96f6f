#pragma once
#include <string>

namespace QuestEngine {

/// Something a mission asks of the player. It only informs: nothing refuses a start because of it.
class IRequirement {
public:
    virtual ~IRequirement() = default;
    virtual std::string Description() const = 0;
    /// Read from the live values at every call.
    virtual bool IsSatisfied() const = 0;
};

}  // namespace QuestEngine
