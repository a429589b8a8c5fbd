#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// A system event as the strip under the panel shows it: a notice or a level HUD.
struct SystemEventShown {
    Q_GADGET
    QML_VALUE_TYPE(systemEventShown)
    /// Tells a new event from an update of the shown one; empty for none.
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(bool hasEyebrow MEMBER hasEyebrow CONSTANT FINAL)
    /// The small label above the title.
    Q_PROPERTY(QString eyebrow MEMBER eyebrow CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(bool hasProgress MEMBER hasProgress CONSTANT FINAL)
    /// The bar's fraction, or a level event's level; 0 without one.
    Q_PROPERTY(double progress MEMBER progress CONSTANT FINAL)
    Q_PROPERTY(bool hasAction MEMBER hasAction CONSTANT FINAL)
    /// The action's raw value: "stopAdhan" or "joinMeeting".
    Q_PROPERTY(QString action MEMBER action CONSTANT FINAL)
    /// Whether the level HUD draws it.
    Q_PROPERTY(bool isLevel MEMBER isLevel CONSTANT FINAL)
    /// A volume event marked muted where it was made: the HUD says "Muted".
    Q_PROPERTY(bool muted MEMBER muted CONSTANT FINAL)
    /// What a screen reader says: the eyebrow, title and detail that are there, comma-joined.
    Q_PROPERTY(QString spokenName READ spokenName CONSTANT FINAL)

public:
    QString id;
    bool hasEyebrow = false;
    QString eyebrow;
    QString title;
    QString detail;
    QString symbol;
    bool hasProgress = false;
    double progress = 0;
    bool hasAction = false;
    QString action;
    bool isLevel = false;
    bool muted = false;

    [[nodiscard]] QString spokenName() const
    {
        QStringList parts;
        for (const QString *part : {&eyebrow, &title, &detail})
            if (!part->isEmpty())
                parts.append(*part);
        return parts.join(QStringLiteral(", "));
    }

    friend bool operator==(const SystemEventShown &, const SystemEventShown &) = default;
};
