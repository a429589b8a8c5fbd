#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QVariantList>

/// Lets a list of values a fixture built go through a test script and back into a property:
/// QML hands a list of registered value types on as a script array, which reaches C++ as a
/// QVariantList. Registers that conversion for QList<T> once per program.
template <typename T>
void registerVariantListConverter()
{
    static const bool registered = QMetaType::registerConverter<QVariantList, QList<T>>([](const QVariantList &values) {
        QList<T> list;
        list.reserve(values.size());
        for (const QVariant &value : values)
            list.append(value.value<T>());
        return list;
    });
    Q_UNUSED(registered);
}
