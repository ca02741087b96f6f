#pragma once
#include <memory>

#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Singletons/SingletonData.h"
#include "GameCore/Foundation/Variables/IResetable.h"
#include "GameCore/Foundation/Variables/StringVariable.h"
#include "QuestEngine/World/Records/AnimalData.h"
#include "QuestEngine/World/Records/Gender.h"
#include "QuestEngine/World/Records/SkinData.h"

namespace QuestEngine {

/// The player: the name and gender chosen on the first run and the player's record, stored as JSON
/// under "PlayerInfo". The variables only seed the record while nothing is stored.
class PlayerInfo : public GameCore::SingletonData<PlayerInfo>, public GameCore::IResetable {
public:
    static void Describe(Engine::Type<PlayerInfo>& type);

    /// The asset at "Data/PlayerInfo", kept for the run.
    static PlayerInfo& Instance() { return instance(); }

    GameCore::StringVariable* PalyerName() const { return _palyerName.Get(); }
    GenderVariable* PalyerGender() const { return _palyerGender.Get(); }
    const std::shared_ptr<AnimalData>& Data() const { return _data; }

    /// Reads the stored record, or seeds a new one from the variables when none is stored. A stored
    /// record also sets the gender variable. A damaged text is reported and the record held stays.
    void Load();
    /// Stores the record and flushes the settings at once.
    void Save();
    /// Wears and buys the skin, then stores the record.
    void BoughtSkin(SkinData* skin);
    /// A new tamed record named after the name variable; nothing is stored.
    void ResetDefault() override;

private:
    static constexpr const char* storageKey = "PlayerInfo";

    Engine::Ref<GameCore::StringVariable> _palyerName;
    Engine::Ref<GenderVariable> _palyerGender;
    std::shared_ptr<AnimalData> _data = std::make_shared<AnimalData>();
};

}  // namespace QuestEngine
