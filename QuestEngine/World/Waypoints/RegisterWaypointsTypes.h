/*
 * Declares the single call that registers the waypoint types.
 */
#pragma once

namespace WaypointsSystemTool {

void RegisterWaypointsTypes();

}  // namespace WaypointsSystemTool
