#include "Engine/App/Application.h"

#include "Engine/Runtime/Runtime.h"

namespace Engine {

void Application::Describe(Type<Application>& type) {
    type.Operation("Quit", &Application::Quit);
}

void Application::Quit() {
    Runtime::Current().Quit();
}

}  // namespace Engine
