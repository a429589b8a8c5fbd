#pragma once

#include <QtCore/QLatin1StringView>

/// The application's version texts; constants, readable from any thread.
namespace AppVersion {

/// The version shown to the user and the key of What's New.
inline constexpr QLatin1StringView marketing{"1.1.0"};
/// The build number shown beside the version.
inline constexpr QLatin1StringView build{"12"};
/// The User-Agent header of the ClickUp client and the feedback request. A text of its own,
/// kept in step with `marketing` by hand rather than assembled at run time.
inline constexpr QLatin1StringView userAgent{"Corvane/1.1.0 (Linux)"};

} // namespace AppVersion
