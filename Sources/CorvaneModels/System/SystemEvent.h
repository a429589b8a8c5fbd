#pragma once

#include "SystemEventAction.h"
#include "SystemLevelKind.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtQmlIntegration/qqmlintegration.h>
#include "CorvaneModels/Qml/QmlValue.h"

#include <optional>

/// A short-lived banner of the notch.
struct SystemEvent {
    Q_GADGET
    QML_VALUE_TYPE(systemEvent)
    Q_PROPERTY(QString id READ qmlID CONSTANT FINAL)
    /// The small label; empty when hasEyebrow is false.
    Q_PROPERTY(QString eyebrow READ eyebrowOrEmpty CONSTANT FINAL)
    Q_PROPERTY(bool hasEyebrow READ hasEyebrow CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// The bar's fraction; 0 when hasProgress is false.
    Q_PROPERTY(double progress READ progressOrZero CONSTANT FINAL)
    Q_PROPERTY(bool hasProgress READ hasProgress CONSTANT FINAL)
    /// The banner offers its button.
    Q_PROPERTY(bool hasAction READ hasAction CONSTANT FINAL)
    /// A level banner (volume, brightness or keyboard backlight).
    Q_PROPERTY(bool isLevel READ isLevel CONSTANT FINAL)
    Q_PROPERTY(bool muted MEMBER muted CONSTANT FINAL)

    [[nodiscard]] QString qmlID() const { return QmlValue::toQml(id); }

public:
    /// A new random identifier unless one is given.
    QUuid id = QUuid::createUuid();
    /// The small label above the title.
    std::optional<QString> eyebrow;
    QString title;
    QString detail;
    QString symbol;
    /// A fraction from 0 to 1 drawn as a bar; level banners carry their level here.
    std::optional<double> progress;
    std::optional<SystemEventAction> action;
    /// Set on level banners only.
    std::optional<SystemLevelKind> levelKind;
    /// A volume banner of a muted output: the level HUD shows "Muted". Set where the banner is
    /// made, as the title is translated and no longer tells.
    bool muted = false;

    [[nodiscard]] QString eyebrowOrEmpty() const { return eyebrow.value_or(QString()); }
    [[nodiscard]] bool hasEyebrow() const { return eyebrow.has_value(); }
    [[nodiscard]] double progressOrZero() const { return progress.value_or(0); }
    [[nodiscard]] bool hasProgress() const { return progress.has_value(); }
    [[nodiscard]] bool hasAction() const { return action.has_value(); }
    [[nodiscard]] bool isLevel() const { return levelKind.has_value(); }

    /// The same banner under `newID`, so a shown banner is updated in place.
    [[nodiscard]] SystemEvent replacingID(const QUuid &newID) const;
    /// The banner's height in points.
    [[nodiscard]] double preferredHeight() const;

    /// The speaker symbol for a volume level from 0 to 1.
    [[nodiscard]] static QString volumeSymbol(double level, bool muted);

    /// All fields, the id included.
    friend bool operator==(const SystemEvent &, const SystemEvent &) = default;
};
