#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

/// The shared part of a card's or band's view model: it takes typed inputs (a feature, its
/// state, a width), follows every notifying property of the objects among them, and works its
/// read-only outputs out again whenever one of them changes. A subclass declares its inputs
/// with setters that call follow() or refresh(), its outputs with `NOTIFY changed`, and writes
/// recompute().
class FollowingViewModel : public QObject
{
    Q_OBJECT
    // Known to QML so the views and qmllint see the `changed` signal its outputs notify with.
    QML_ANONYMOUS

public:
    using QObject::QObject;

signals:
    /// Any output may have changed.
    void changed();

protected:
    /// Puts `source` in `slot`, following its properties in place of the old object's; works
    /// the outputs out again. False, with nothing done, when `slot` already held `source`.
    bool follow(QPointer<QObject> &slot, QObject *source);
    /// Works the outputs out again and tells the views.
    void refresh();
    /// Works the outputs out from the inputs; called by refresh(), never by the views.
    virtual void recompute() = 0;

private slots:
    void sourceChanged();
};

/// An input of a FollowingViewModel held as its own type.
template<typename Source>
class FollowedInput
{
public:
    [[nodiscard]] Source *get() const { return qobject_cast<Source *>(m_object.data()); }
    [[nodiscard]] QPointer<QObject> &slot() { return m_object; }

private:
    QPointer<QObject> m_object;
};
