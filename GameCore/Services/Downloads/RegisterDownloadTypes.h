#pragma once

namespace GameCore {

/// The downloader and its host, the link openers and the notification manager.
void RegisterDownloadTypes();

}  // namespace GameCore
