#include "CorvaneFeatures/Kit/FeatureSet.h"

#include <QtCore/QtGlobal>

#include <ranges>

FeatureSet::~FeatureSet()
{
    clear();
}

void FeatureSet::make(std::span<const FeatureRegistration> list, FeatureHost &host)
{
    if (const QString fault = FeatureRegistration::orderFault(list); !fault.isEmpty())
        qFatal("The registration list's order is broken: %s", qPrintable(fault));
    for (const FeatureRegistration &line : list) {
        const MadeFeature made = line.make(host);
        if (made.feature->featureName() != line.name)
            qFatal("%s calls itself %s; the registration list names it %s", line.type->className(),
                   made.feature->featureName().data(), line.name.data());
        m_made.append({line.type, made});
        m_byType.insert(line.type, made.object);
    }
}

void FeatureSet::forEach(const std::function<void(Feature &)> &step) const
{
    // A step may make another feature's step run; the list is copied so it stays as it is.
    const QList<Entry> made = m_made;
    for (const Entry &entry : made)
        step(*entry.made.feature);
}

QList<Feature *> FeatureSet::features() const
{
    QList<Feature *> features;
    features.reserve(m_made.size());
    for (const Entry &entry : m_made)
        features.append(entry.made.feature);
    return features;
}

void FeatureSet::clear()
{
    for (const Entry &entry : std::views::reverse(m_made))
        entry.made.feature->teardown();
    // Each goes before what it was made from, as a stack unwinds; those still there can be found.
    while (!m_made.isEmpty()) {
        const Entry last = m_made.takeLast();
        m_byType.remove(last.type);
        delete last.made.object;
    }
}
