#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>

/// The number that recognises a display across launches and screen changes, from what the
/// screen reports of itself (connector name, manufacturer, model, serial number). The same
/// four texts give the same number on every run and machine; never 0. No value when all four
/// are empty, as nothing then tells displays apart.
[[nodiscard]] std::optional<quint32> stableDisplayID(const QString &name,
                                                     const QString &manufacturer,
                                                     const QString &model,
                                                     const QString &serialNumber);
