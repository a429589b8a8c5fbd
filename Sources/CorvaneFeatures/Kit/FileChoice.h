#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <optional>

/// The user's choice of a file, through the desktop's open panel.
namespace FileChoice {

/// The file the user chooses in an open panel offering `mimeTypes`; none when cancelled.
[[nodiscard]] QCoro::Task<std::optional<QUrl>> open(QStringList mimeTypes);

} // namespace FileChoice
