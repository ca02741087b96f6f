#pragma once
#include <string>

#include "QuestEngine/World/Records/Gender.h"

namespace QuestEngine {

/// Given names for new animals: a shuffle bag of a hundred names per gender, shared by the whole run.
class AllyNameGiver {
public:
    /// The next male name for MALE, else the next female name.
    static std::string Get(Gender gender);
};

}  // namespace QuestEngine
