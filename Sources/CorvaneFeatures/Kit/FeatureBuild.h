#pragma once

#include "CorvaneFeatures/Kit/FeatureHost.h"
#include "CorvaneFeatures/Kit/FeatureLink.h"
#include "CorvaneFeatures/Kit/FeatureNeeds.h"

#include <QtCore/QtGlobal>

class AppServices;

/// What the make function of `Made` is handed: the host, seen through what the class declares
/// it needs (Made::Needs). A feature not declared does not compile:
///
///   WeatherFeature *WeatherFeature::make(FeatureBuild<WeatherFeature> &build)
///   {
///       LocationFeature &location = build.feature<LocationFeature>();
///       ...
///   }
template <typename Made>
class FeatureBuild
{
public:
    explicit FeatureBuild(FeatureHost &host) : m_host(host) { }

    [[nodiscard]] FeatureContext context() const { return m_host.context(); }
    [[nodiscard]] QObject *owner() const { return m_host.owner(); }
    [[nodiscard]] AppServices &services() const { return m_host.services(); }
    [[nodiscard]] FeatureHost &host() const { return m_host; }

    /// A need declared plainly: made before `Made`.
    template <typename Feature>
    [[nodiscard]] Feature &feature() const
    {
        static_assert(Made::Needs::template contains<Feature>, "declare the feature in Needs");
        auto *made = static_cast<Feature *>(m_host.madeFeature(Feature::staticMetaObject));
        if (!made)
            qFatal("%s needs %s, which the registration list has after it", Made::staticMetaObject.className(),
                   Feature::staticMetaObject.className());
        return *made;
    }

    /// A need declared Later<>: reached on first use, once every feature is made.
    template <typename Feature>
    [[nodiscard]] FeatureLink<Feature> later() const
    {
        static_assert(Made::Needs::template contains<Later<Feature>>, "declare Later<Feature> in Needs");
        return FeatureLink<Feature>(m_host);
    }

private:
    FeatureHost &m_host;
};
