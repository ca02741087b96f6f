/*
 * Exposes the asset's two stored names to data as fields and as read-only properties, and passes a
 * quit request on to the current Runtime.
 */
#include "Engine/App/Application.h"

#include "Engine/Runtime/Runtime.h"

namespace Engine {

void Application::Describe(Type<Application>& type) {
    type.Field("bundleId", &Application::_bundleId)
        .Field("productName", &Application::_productName)
        .Operation("Quit", &Application::Quit)
        .Property("identifier", &Application::BundleId)
        .Property("productName", &Application::ProductName);
}

void Application::Quit() {
    Runtime::Current().Quit();
}

}  // namespace Engine
