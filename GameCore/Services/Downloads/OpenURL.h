#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"

namespace GameCore {

/// Opens a link in the desktop's program for it; only web and store addresses are let through.
class OpenURL : public Engine::Component {
public:
    static void Describe(Engine::Type<OpenURL>& type);

    void Open() { Open(_url); }
    static void Open(const std::string& url);

private:
    std::string _url;
};

}  // namespace GameCore

/// The same for wiring that names the link opener without the namespace.
class OpenURL : public Engine::Component {
public:
    static void Describe(Engine::Type<OpenURL>& type);

    void Open() { GameCore::OpenURL::Open(_url); }

private:
    std::string _url;
};
