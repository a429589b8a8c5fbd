#pragma once

#include <QtCore/QString>

/// The application's own folder of downloads and copies ("Corvane" in the user's data folder):
/// the only place Corvane deletes files it made itself.
namespace SupportFolder {

/// Its path; empty when the system names no data folder. Not created here.
[[nodiscard]] QString path();

} // namespace SupportFolder
