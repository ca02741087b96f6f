/*
 * Describes both link openers to the engine and hands the namespaced one's address to
 * Engine::Links.
 */
#include "GameCore/Services/Downloads/OpenURL.h"

#include "Engine/Services/Links.h"

namespace GameCore {

void OpenURL::Describe(Engine::Type<OpenURL>& type) {
    // The cast picks the overload without arguments, as Open also has a static form.
    type.Field("_url", &OpenURL::_url).Operation("Open", static_cast<void (OpenURL::*)()>(&OpenURL::Open));
}

void OpenURL::Open(const std::string& url) {
    Engine::Links::Open(url);
}

}  // namespace GameCore

void OpenURL::Describe(Engine::Type<OpenURL>& type) {
    type.Field("_url", &OpenURL::_url).Operation("Open", &OpenURL::Open);
}
