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

    virtual void Validated() {}
    virtual void Enabled() {}
    virtual void Disabled() {}

private:
    friend class AssetDatabase;
    friend class Lifecycle;
    std::string _path;
    bool _enabled = false;
};

}  // namespace Engine
