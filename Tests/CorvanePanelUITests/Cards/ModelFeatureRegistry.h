#pragma once

#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"

#include <QtCore/QObject>

#include <memory>
#include <vector>

/// The feature states a real model over fakes hands the deck, with its feature controllers (a
/// free-standing FeatureRegistry has none), as `modelFeatures.make()`; each model lives as long
/// as the engine.
class ModelFeatureRegistry : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE FeatureRegistry *make()
    {
        m_models.push_back(AbstractAppModel::create(std::make_unique<FakeAppModelFactory>()));
        return m_models.back()->features();
    }

private:
    std::vector<std::unique_ptr<AbstractAppModel>> m_models;
};
