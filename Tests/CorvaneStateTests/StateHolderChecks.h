#pragma once

// Checks of a generated state (see StateHolderGenerator.cmake). They walk the holder's meta-object, so
// every generated property is covered without being named a second time. The meta-object is
// what QML reads: values go in and come out in their QML form (see QmlValue), while cases
// are written with the holder's C++ types.

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMetaProperty>
#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <utility>

namespace StateHolderChecks {

template <typename T>
QVariant value(const T &v)
{
    return QVariant::fromValue(v);
}

/// A property's initial value as the holder's contract states it.
struct Expectation {
    const char *name;
    QVariant value;
};

/// The holder's own stored properties (not QObject's, not its constant list models, not the
/// presence flags of its optionals), in declaration order.
QList<QMetaProperty> ownProperties(const QObject &holder);

/// What QML reads of one stored property: its value and, for an optional, its presence flag
/// `has<Name>` (absent: the value is its type's default). Always present for other values.
struct QmlReading {
    QVariant value;
    bool present = true;
};

/// The presence flag `has<Name>` of the optional `property`; invalid for other properties.
QMetaProperty presenceFlag(const QObject &holder, const QMetaProperty &property);

/// `value` (of a property's C++ type) as QML reads it from the property.
QmlReading qmlForm(const QVariant &value);

/// The property as QML reads it.
QmlReading read(const QObject &holder, const QMetaProperty &property);

/// Writes `reading` the way QML does: an absent optional by writing false to its flag, any
/// other value to the property itself. False when the meta-object refuses a write.
bool write(QObject &holder, const QMetaProperty &property, const QmlReading &reading);

/// Equal, and for floating-point values also the same bits: a written -0.0 reads back as -0.0.
/// Texts compare by code units, not by canonical equivalence.
bool identical(const QVariant &a, const QVariant &b);
bool identical(const QmlReading &a, const QmlReading &b);

/// Two values of each property type that differ from each other, keyed by the metatype id
/// of the C++ type.
const QHash<int, std::pair<QVariant, QVariant>> &samples();

/// Every property of the holder has exactly one expectation (apart from `skipped`, which the
/// caller checks), and every expectation names a property.
void verifyEveryPropertyIsExpected(const QObject &holder, const QList<Expectation> &expected,
                                   const QList<QByteArray> &skipped = {});

/// Writes a changed value to each property in turn: the value reads back, exactly that
/// property's own signal fires once, and no other signal fires. The C++ type of each
/// property is the type of its expected initial value.
void verifyEachWriteNotifiesOnlyItsOwnSignal(QObject &holder, const QList<Expectation> &expected);

/// Writes `stored`, then `written` through the property's key, and checks the number of
/// notifications of the second write; the written value is what reads back either way.
void verifyChangeTest(QObject &holder, const QByteArray &name, const QVariant &stored,
                      const QVariant &written, int notifications);

} // namespace StateHolderChecks
