#pragma once
#include "Engine/Values/Culture.h"

namespace Engine {

// Short names for the cultures the value tests compare.
inline const Culture& Inv() {
    return Culture::Invariant();
}
inline const Culture& En() {
    return Culture::Get("en-US");
}
inline const Culture& Ru() {
    return Culture::Get("ru-RU");
}

}  // namespace Engine
