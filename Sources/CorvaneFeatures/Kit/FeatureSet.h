#pragma once

#include "CorvaneFeatures/Kit/FeatureRegistration.h"

#include <QtCore/QHash>
#include <QtCore/QList>

#include <functional>
#include <span>

/// The features an application made from its registration list, in the list's order, found by
/// class; it owns them. They are made one at a time, each seeing those made before it.
class FeatureSet
{
public:
    FeatureSet() = default;
    /// Ends every feature still held, as clear() does.
    ~FeatureSet();
    FeatureSet(const FeatureSet &) = delete;
    FeatureSet &operator=(const FeatureSet &) = delete;

    /// Makes every feature of `list` in its order; a fault of the order ends the program with
    /// the sentence orderFault() gives, before anything is made.
    void make(std::span<const FeatureRegistration> list, FeatureHost &host);

    /// The feature of class `type`; none when there is none (yet).
    [[nodiscard]] QObject *find(const QMetaObject &type) const { return m_byType.value(&type); }
    template <typename Made>
    [[nodiscard]] Made *find() const
    {
        return static_cast<Made *>(find(Made::staticMetaObject));
    }

    /// Runs `step` on every feature, in the list's order.
    void forEach(const std::function<void(Feature &)> &step) const;
    /// The features in the list's order.
    [[nodiscard]] QList<Feature *> features() const;
    [[nodiscard]] qsizetype size() const { return m_made.size(); }

    /// Tears every feature down, then deletes it, both in the reverse of the list's order.
    void clear();

private:
    struct Entry {
        const QMetaObject *type;
        MadeFeature made;
    };
    QList<Entry> m_made;
    QHash<const QMetaObject *, QObject *> m_byType;
};
