#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// A change of a release put as a question, with the release as it was shown when asked.
struct ReleaseControlQuestion {
    Q_GADGET
    QML_VALUE_TYPE(releaseControlQuestion)
    /// New for every question, so that asking the same twice makes two questions.
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString message MEMBER message CONSTANT FINAL)
    /// The confirming button's text.
    Q_PROPERTY(QString button MEMBER button CONSTANT FINAL)
    Q_PROPERTY(bool destructive MEMBER destructive CONSTANT FINAL)
    /// The change asked for; empty when there was no release to act on.
    Q_PROPERTY(QString change MEMBER change CONSTANT FINAL)
    /// Whether there is a release to act on, so the card asks.
    Q_PROPERTY(bool asks MEMBER asks CONSTANT FINAL)
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT FINAL)
    /// The key of the release the question was asked about, which the model checks.
    Q_PROPERTY(QString shown MEMBER shown CONSTANT FINAL)

public:
    QString id;
    QString title;
    QString message;
    QString button;
    bool destructive = false;
    QString change;
    double fraction = 0;
    QString shown;
    bool asks = false;

    friend bool operator==(const ReleaseControlQuestion &, const ReleaseControlQuestion &) = default;
};
