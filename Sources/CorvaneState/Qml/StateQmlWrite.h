#pragma once

#include <QtCore/QVariant>

/// What a state holder does with a value QML wrote that its property cannot hold.
namespace StateQmlWrite {

/// Logs the refused write; the stored value stays as it was.
void refuse(const char *property, const QVariant &value);

} // namespace StateQmlWrite
