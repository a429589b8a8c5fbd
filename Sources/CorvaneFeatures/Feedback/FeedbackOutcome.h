#pragma once

#include <QtCore/QString>

/// How one feedback submission ended: whether the service took it, and the sentence to show.
struct FeedbackOutcome {
    bool ok = false;
    /// Never empty, except a message the service sent, which is passed on as it came.
    QString message;

    friend bool operator==(const FeedbackOutcome &, const FeedbackOutcome &) = default;
};
