#pragma once

#include "CorvaneModels/System/SystemEventAction.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

struct SystemEvent;

/// A system event as the strip under the panel shows it: a notice or a level HUD. The empty
/// value is no event.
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
    /// The progress clamped to 0…1, as the bars draw it; 0 without one.
    Q_PROPERTY(double level READ level CONSTANT FINAL)
    /// The event offers a button (the meeting's "Join").
    Q_PROPERTY(bool hasAction READ hasAction CONSTANT FINAL)
    /// Whether the level HUD draws it.
    Q_PROPERTY(bool isLevel MEMBER isLevel CONSTANT FINAL)
    /// A volume event marked muted where it was made: the HUD says "Muted".
    Q_PROPERTY(bool muted MEMBER muted CONSTANT FINAL)
    /// The HUD's figure: "Muted", else the whole percent and "%".
    Q_PROPERTY(QString valueText READ valueText CONSTANT FINAL)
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
    /// The button's action; handed back to the application when it is pressed.
    std::optional<SystemEventAction> action;
    bool isLevel = false;
    bool muted = false;

    /// `event` as the strip shows it.
    [[nodiscard]] static SystemEventShown of(const SystemEvent &event);

    [[nodiscard]] std::optional<double> optionalProgress() const
    {
        return hasProgress ? std::optional(progress) : std::nullopt;
    }
    [[nodiscard]] double level() const;
    [[nodiscard]] bool hasAction() const { return action.has_value(); }
    [[nodiscard]] QString valueText() const;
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
