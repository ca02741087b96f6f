#pragma once
#include <memory>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Scene.h"

namespace Engine {

/// An entity tree kept as an asset, from which copies are made. Its own entities never wake.
class Template : public Asset {
public:
    Template() : _holding(std::make_unique<Scene>("template", false)) {}
    Template(const Template&) = delete;

    Entity& Root() const { return *_root; }
    Scene& Holding() { return *_holding; }
    void SetRoot(Entity& root) { _root = &root; }

private:
    std::unique_ptr<Scene> _holding;
    Entity* _root = nullptr;
};

/// A text file under Resources/ (a table, a sheet), read as it is.
class TextAsset : public Asset {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

}  // namespace Engine
