#pragma once

#include "CorvaneServices/Tools/FilePanel.h"

#include <QCoro/QCoroTask>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <optional>

/// The application's open and save panels, shown as Qt's file dialog above the notch panel and
/// answered without a nested event loop.
namespace FileDialogPanel {

/// Shows `panel` and gives the chosen file or folder, or none when the user cancelled.
[[nodiscard]] QCoro::Task<std::optional<QUrl>> run(FilePanel panel);

/// The dialog's filters for `panel`'s types, the one it starts on first: an open panel offering
/// several types starts on all of them together ("All images" when they are all images); a
/// save panel, or one type, on the first type. Empty when every file is offered.
[[nodiscard]] QStringList nameFilters(const FilePanel &panel);

} // namespace FileDialogPanel
