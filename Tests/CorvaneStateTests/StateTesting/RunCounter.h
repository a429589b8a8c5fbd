#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// Counts the runs of a test's bindings by name. Its calls read no property, so counting is no
/// dependency of the binding that counts.
class RunCounter : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void count(const QString &name) { ++m_runs[name]; }
    /// The runs counted for `name`; 0 for a name never counted.
    Q_INVOKABLE [[nodiscard]] int of(const QString &name) const { return m_runs.value(name); }
    /// The runs counted for every name together.
    Q_INVOKABLE [[nodiscard]] int total() const
    {
        int total = 0;
        for (const int runs : m_runs)
            total += runs;
        return total;
    }
    Q_INVOKABLE void clear() { m_runs.clear(); }

private:
    QHash<QString, int> m_runs;
};
