#pragma once
#include <cstdint>

namespace Engine {

/// The height in metres of a round island about 300 m across, with the sea at height 0: a sea
/// floor around it, beaches, rolling hills, a rocky peak and a bay opening to the south-east.
/// x and z are metres from the island's centre; the same seed always gives the same island.
float IslandHeight(float x, float z, uint32_t seed);

}  // namespace Engine
