#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The testers' feedback of one source (TestFlight or Firebase) on the store vitals card.
struct StoreVitalsFeedback {
    Q_GADGET
    QML_VALUE_TYPE(storeVitalsFeedback)
    /// Whether the source has reported; the other fields are empty when not.
    Q_PROPERTY(bool present MEMBER present CONSTANT FINAL)
    Q_PROPERTY(QString source MEMBER source CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// Crashes and notes together, as text.
    Q_PROPERTY(QString total MEMBER total CONSTANT FINAL)
    Q_PROPERTY(QString countsText MEMBER countsText CONSTANT FINAL)
    /// Whether any of it is a crash, which tints the counts orange.
    Q_PROPERTY(bool crashy MEMBER crashy CONSTANT FINAL)
    /// The latest tester's comment, shown as given; empty when none.
    Q_PROPERTY(QString comment MEMBER comment CONSTANT FINAL)
    /// The one-line summary's accessible name.
    Q_PROPERTY(QString summaryName MEMBER summaryName CONSTANT FINAL)

public:
    bool present = false;
    QString source;
    QString symbol;
    QString total;
    QString countsText;
    bool crashy = false;
    QString comment;
    QString summaryName;

    friend bool operator==(const StoreVitalsFeedback &, const StoreVitalsFeedback &) = default;
};
