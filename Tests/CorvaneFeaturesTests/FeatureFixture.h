#pragma once

#include "FeatureTestContext.h"

#include "CorvanePlatform/Concurrency/Async.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/QJSValue>

/// What every feature fixture of the views' Quick Tests shares: the feature's context on test
/// parts (settings in memory, a manual clock, an in-memory keyring), `called` told the name of
/// each operation as it starts, `assign` writing one value of the state as the feature would,
/// `stored` what the feature wrote to settings and `advance` turning the feature's clock. A
/// fixture holds its feature as a member and hands it `context()`; the context is made first,
/// as this base is.
class FeatureFixture : public QObject
{
    Q_OBJECT
    /// What the feature asks of the rest of the application; nobody answers.
    Q_PROPERTY(FeatureRequests *requests READ requests CONSTANT)

public:
    /// How long a test service's request waits: longer than any test, so it waits until cancelled
    /// or until the fixture lets it go.
    static constexpr double neverSeconds = 1e9;

    [[nodiscard]] FeatureRequests *requests() { return &m_context.requests; }

    /// Turns the feature's clock by `seconds`.
    Q_INVOKABLE void advance(double seconds) { m_context.clock.advance(seconds); }

    /// Writes one value of the state (in the form QML reads it, or the C++ type itself).
    Q_INVOKABLE void assign(const QString &name, const QVariant &given)
    {
        // A value a script hands on arrives wrapped.
        const QVariant value =
            given.metaType() == QMetaType::fromType<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
        if (!assignState(QLatin1StringView(name.toLatin1()), value))
            qFatal("%s: cannot assign %s from %s", metaObject()->className(), qPrintable(name), value.typeName());
    }

    /// The stored value of a settings key, as the feature wrote it; undefined when absent.
    Q_INVOKABLE QVariant stored(const QString &key) const { return m_context.settings->value(key).value_or(QVariant()); }

Q_SIGNALS:
    void called(const QString &text);

protected:
    explicit FeatureFixture(QObject *parent) : QObject(parent) {}

    /// The context to hand the feature, its trace told through `called`.
    [[nodiscard]] FeatureContext context()
    {
        FeatureContext made = m_context.context();
        made.trace = [this](QLatin1StringView operation) { Q_EMIT called(QString(operation)); };
        return made;
    }

    /// Tells each emission of `signal` through `called` as "<prefix> <text>".
    template <typename Sender>
    void tellAs(const QString &prefix, const Sender *sender, void (Sender::*signal)(const QString &))
    {
        connect(sender, signal, this, [this, prefix](const QString &text) { Q_EMIT called(prefix + u' ' + text); });
    }
    /// The same for a sentence that may be none (told as "<prefix> ").
    template <typename Sender>
    void tellAs(const QString &prefix, const Sender *sender, void (Sender::*signal)(const std::optional<QString> &))
    {
        connect(sender, signal, this,
                [this, prefix](const std::optional<QString> &text) { Q_EMIT called(prefix + u' ' + text.value_or(QString())); });
    }

    /// Lets every request of a test service still waiting end, so no suspended call outlives the
    /// test; called by a fixture's destructor while its feature still lives.
    void releasePendingWaits() { m_context.clock.advance(2 * neverSeconds); }

    /// `value` as a list of T when it is a plain list of T values (as the lists a script hands on
    /// arrive); otherwise as it is.
    template <typename T>
    static QVariant listOf(const QVariant &value)
    {
        if (value.metaType() != QMetaType::fromType<QVariantList>())
            return value;
        QList<T> list;
        for (const QVariant &entry : value.toList()) {
            if (!entry.canConvert<T>())
                return value;
            list.append(entry.value<T>());
        }
        return QVariant::fromValue(list);
    }

    /// Writes the state's property `name`; false when there is none or the value does not convert.
    virtual bool assignState(QLatin1StringView name, const QVariant &value) = 0;

    FeatureTestContext m_context;
};

/// Waits until the fixture's clock passes the end of any test: what a view asks for stays
/// asked, and the state keeps what the test gave it.
inline QCoro::Task<void> neverAnswered(SleepClock &clock)
{
    const double elapsed = std::chrono::duration<double>(clock.now()).count();
    co_await Async::sleep(FeatureFixture::neverSeconds - elapsed, CancellationToken(), clock);
}
