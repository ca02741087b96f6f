#pragma once
#include <atomic>
#include <future>
#include <string>
#include <vector>

#include "Engine/Data/DataNode.h"

namespace Engine {

/// A scene being read in the background. Progress runs from 0 to 1; `Done` turns true one frame
/// before the scene replaces the running one, so a loading screen sees its end.
class SceneLoad {
public:
    explicit SceneLoad(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    float Progress() const { return _progress; }
    bool Done() const { return _done; }
    bool Failed() const { return !_errors.empty(); }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    friend class Runtime;
    std::string _name;
    std::future<DataNode> _parsed;
    float _progress = 0;
    bool _done = false;
    bool _swapNextFrame = false;
    std::vector<std::string> _errors;
};

}  // namespace Engine
