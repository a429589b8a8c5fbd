#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/MadeFeature.h"

#include <QtCore/QLatin1StringView>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <span>

/// One line of the registration list: a feature's name, its class, how it is made and what it
/// is made from. Made by of<Feature>(name) from the class's own declarations.
struct FeatureRegistration {
    QLatin1StringView name;
    const QMetaObject *type = nullptr;
    MadeFeature (*make)(FeatureHost &host) = nullptr;
    /// The features made before it (Needs), and those reached only later (Later<> in Needs).
    QList<const QMetaObject *> needs;
    QList<const QMetaObject *> later;

    template <typename Made>
    [[nodiscard]] static FeatureRegistration of(QLatin1StringView name);

    /// The first fault of `list`'s order, as a sentence: a feature that needs one listed after
    /// it or not at all, or a class listed twice; empty when there is none.
    [[nodiscard]] static QString orderFault(std::span<const FeatureRegistration> list);
};

namespace FeatureRegistrationDetail {

template <typename Need>
struct NeedOf {
    static void add(FeatureRegistration &line) { line.needs.append(&Need::staticMetaObject); }
};

template <typename Need>
struct NeedOf<Later<Need>> {
    static void add(FeatureRegistration &line) { line.later.append(&Need::staticMetaObject); }
};

template <typename... Needs>
void addNeeds(FeatureRegistration &line, FeatureNeeds<Needs...> *)
{
    (NeedOf<Needs>::add(line), ...);
}

} // namespace FeatureRegistrationDetail

template <typename Made>
FeatureRegistration FeatureRegistration::of(QLatin1StringView name)
{
    static_assert(std::is_base_of_v<QObject, Made> && std::is_base_of_v<Feature, Made>,
                  "a feature is a QObject controller that implements Feature");
    FeatureRegistration line;
    line.name = name;
    line.type = &Made::staticMetaObject;
    line.make = [](FeatureHost &host) -> MadeFeature {
        FeatureBuild<Made> build(host);
        Made *made = nullptr;
        // A feature with nothing but its context has no make function of its own.
        if constexpr (requires { Made::make(build); })
            made = Made::make(build);
        else
            made = new Made(build.context(), build.owner());
        return {made, made};
    };
    FeatureRegistrationDetail::addNeeds(line, static_cast<typename Made::Needs *>(nullptr));
    return line;
}
