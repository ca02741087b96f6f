#pragma once
#include <filesystem>
#include <string>

#include "Engine/Json/Json.h"

namespace Engine {

/// The player's gender as the analytics lines carry it.
enum class AnalyticsGender { Unknown, Male, Female };

/// Game events kept on this device only: one JSON line each in analytics.jsonl in the save folder,
/// nowhere else. A run whose settings live in memory keeps none. The file stays under about 1 MB: a
/// line that would pass that starts a new file and keeps the full one as analytics.old.jsonl (one
/// old file only). Writing is a short append; a failed one is passed over, as the results of
/// analytics are never read by the game.
///
/// A line: {"time": "2026-05-01T10:00:00Z", "event": "Gift Taked", "parameters": {...},
///          "version": 1, "prefix": "", "gender": "Female", "birthYear": 2015}
namespace Analytics {

void Send(const std::string& name, const Json& parameters = Json::Object());
void SendVersioned(const std::string& name, const Json& parameters, int version, const std::string& prefix);

/// Kept for the rest of the process and written into every line; 0 is an unknown year.
void SetUserGender(AnalyticsGender gender);
void SetUserBirthYear(int year);

/// The size at which a new file is started.
inline constexpr std::uintmax_t maxFileBytes = 1u << 20;
/// Where the lines of the running engine go; empty when it keeps its settings in memory.
std::filesystem::path File();

}  // namespace Analytics
}  // namespace Engine
