#pragma once
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace QuestEngine {

/// A side in fights, with the sides it spares and those it attacks. Sides are compared as
/// assets: a copy of a faction is another faction.
class Faction : public Engine::Asset {
public:
    static void Describe(Engine::Type<Faction>& type);

    bool IsFriend(Faction* other) const;
    bool IsEnemy(Faction* other) const;

private:
    std::vector<Engine::Ref<Faction>> _friends;
    std::vector<Engine::Ref<Faction>> _emenies;
};

/// Something that fights for a faction; scenes provide it.
class IFactionOwner {
public:
    virtual ~IFactionOwner() = default;
    virtual Faction* CurrentFaction() const = 0;
};

}  // namespace QuestEngine
