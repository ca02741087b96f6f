/*
 * Makes the nine text alignments and the font type known to the type tables, so data files can use
 * them by name.
 */
#include "Engine/Text/RegisterTextTypes.h"

#include "Engine/Data/Enums.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Types/Register.h"

namespace Engine {

void RegisterTextTypes() {
    Enums::Add<TextAlign>("Engine.TextAlign", {{"UpperLeft", TextAlign::UpperLeft},
                                               {"UpperCenter", TextAlign::UpperCenter},
                                               {"UpperRight", TextAlign::UpperRight},
                                               {"MiddleLeft", TextAlign::MiddleLeft},
                                               {"MiddleCenter", TextAlign::MiddleCenter},
                                               {"MiddleRight", TextAlign::MiddleRight},
                                               {"LowerLeft", TextAlign::LowerLeft},
                                               {"LowerCenter", TextAlign::LowerCenter},
                                               {"LowerRight", TextAlign::LowerRight}});
    // Font derives from Asset, so Register files it as an asset and runs Font::Describe on the
    // stored entry to list its fields.
    Register<Font>("Engine.Font");
}

}  // namespace Engine
