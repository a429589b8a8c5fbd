#pragma once

#include "CorvaneServices/Tools/FilePanel.h"

#include <QCoro/QCoroTask>
#include <QtCore/QUrl>

#include <optional>

/// The application's open and save panels, shown as Qt's file dialog above the notch panel and
/// answered without a nested event loop.
namespace FileDialogPanel {

/// Shows `panel` and gives the chosen file or folder, or none when the user cancelled.
[[nodiscard]] QCoro::Task<std::optional<QUrl>> run(FilePanel panel);

} // namespace FileDialogPanel
