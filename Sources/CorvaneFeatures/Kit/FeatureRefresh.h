#pragma once

#include "CorvaneFeatures/Kit/LoopStep.h"
#include "CorvaneFeatures/Kit/PassStep.h"
#include "CorvaneFeatures/Kit/ReadingStep.h"
#include "CorvaneFeatures/Kit/RefreshPace.h"
#include "CorvaneFeatures/Kit/SystemStep.h"

#include <QtCore/QList>

#include <functional>

class QObject;

/// Connects what a loop's next wake depends on to `reschedule`; `context` ends the connections.
using LoopFollow = std::function<void(QObject *context, const std::function<void()> &reschedule)>;

/// What a feature refreshes and when (Feature::refreshes()): the schedule gathers every
/// feature's declaration and runs each pass and loop over the steps it finds.
struct FeatureRefresh {
    QList<PassStep> passes;
    QList<LoopStep> moduleLoop;
    QList<SystemStep> systemLoop;
    QList<ReadingStep> readings;
    /// What its module-loop steps' and its system-loop duties' due times depend on.
    LoopFollow followForModuleLoop;
    LoopFollow followForSystemLoop;
};
