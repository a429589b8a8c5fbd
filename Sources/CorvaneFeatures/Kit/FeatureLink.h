#pragma once

#include "CorvaneFeatures/Kit/FeatureHost.h"

#include <QtCore/QtGlobal>

/// A feature reached through the host when it is first used, not when the link is made: the
/// form of a need declared Later<>. Copies are cheap; each finds the feature once.
template <typename Feature>
class FeatureLink
{
public:
    explicit FeatureLink(FeatureHost &host) : m_host(&host) { }

    [[nodiscard]] Feature &get() const
    {
        if (!m_feature) {
            m_feature = static_cast<Feature *>(m_host->madeFeature(Feature::staticMetaObject));
            if (!m_feature)
                qFatal("%s is reached before it is made", Feature::staticMetaObject.className());
        }
        return *m_feature;
    }
    Feature *operator->() const { return &get(); }
    Feature &operator*() const { return get(); }

private:
    FeatureHost *m_host;
    mutable Feature *m_feature = nullptr;
};
