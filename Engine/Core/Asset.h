#pragma once
#include <string>

#include "Engine/Core/Object.h"

namespace Engine {

/// A data asset: loaded once from Resources/, shared by reference, enabled when loaded and disabled
/// when unloaded or at quit.
class Asset : public Object {
public:
    /// The file's path under Resources/ without its ending, followed by "/Name" for one of several.
    const std::string& Path() const { return _path; }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }

    virtual void Validated() {}
    virtual void Enabled() {}
    virtual void Disabled() {}

private:
    friend class AssetDatabase;
    friend class Lifecycle;
    std::string _name;
    std::string _path;
    bool _enabled = false;
};

}  // namespace Engine
