#pragma once

#include "OnboardingStatus.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQml/qqml.h>

/// One row of the welcome view: one thing this computer gives the notch, whether it is there
/// and, when it is not, what is missing and how to fix it.
struct OnboardingCheck {
    Q_GADGET
    QML_VALUE_TYPE(onboardingCheck)
    /// "media", "location", "keyring", "tray" or "x11".
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)
    /// A OnboardingStatus::Status; a number, as Qt 6.4's compiled bindings read a value type's enumeration.
    Q_PROPERTY(int status READ qmlStatus CONSTANT FINAL)
    Q_PROPERTY(QString statusText MEMBER statusText CONSTANT FINAL)
    /// Empty unless missing.
    Q_PROPERTY(QString fix MEMBER fix CONSTANT FINAL)

public:
    QString id;
    QString symbol;
    QColor tint;
    QString title;
    QString detail;
    OnboardingStatus::Status status = OnboardingStatus::Missing;
    QString statusText;
    QString fix;

    [[nodiscard]] int qmlStatus() const { return status; }

    friend bool operator==(const OnboardingCheck &, const OnboardingCheck &) = default;
};

struct OnboardingCheckSequence {
    Q_GADGET
    QML_FOREIGN(QList<OnboardingCheck>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(OnboardingCheck)
};
