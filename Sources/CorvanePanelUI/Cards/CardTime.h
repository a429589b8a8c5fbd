#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// A clock the time cards can be handed instead of the wall clock: it stands still at
/// `current` until advance() moves it, so a view's ticks come without real waiting. With no
/// `current` set it reads the wall clock.
class CardTime : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The time it shows; invalid (undefined) for the wall clock.
    Q_PROPERTY(QDateTime current READ current WRITE setCurrent NOTIFY moved FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QDateTime current() const { return m_current; }
    void setCurrent(const QDateTime &current);
    /// Whether time stands still until moved (a `current` is set).
    [[nodiscard]] bool isManual() const { return m_current.isValid(); }

    /// `current`, or the wall clock's time in UTC when none is set.
    Q_INVOKABLE [[nodiscard]] QDateTime now() const;
    /// Moves `current` on by `seconds` (back for a negative value); nothing without a `current`.
    Q_INVOKABLE void advance(double seconds);

Q_SIGNALS:
    void moved();

private:
    QDateTime m_current;
};
