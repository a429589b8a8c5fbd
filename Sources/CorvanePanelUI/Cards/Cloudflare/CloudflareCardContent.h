#pragma once

#include "CorvanePanelUI/Cards/Business/BusinessCardFrameContent.h"
#include "CorvanePanelUI/Cards/Business/BusinessDelta.h"
#include "CorvanePanelUI/Cards/Cloudflare/CloudflareTint.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the Cloudflare card shows; the figures are empty without a deployment.
struct CloudflareCardContent {
    Q_GADGET
    QML_VALUE_TYPE(cloudflareCardContent)
    Q_PROPERTY(BusinessCardFrameContent frame MEMBER frame CONSTANT FINAL)
    /// The deployment's state symbol; empty while it builds.
    Q_PROPERTY(QString mark MEMBER mark CONSTANT FINAL)
    /// The mark's colour, a CloudflareTint.Tint. Read as a number: Qt 6.4's compiled bindings
    /// fail on a value type's property of an enumeration type; views compare it with the
    /// enumeration's names.
    Q_PROPERTY(int markTint READ markTintValue CONSTANT FINAL)
    Q_PROPERTY(bool building MEMBER building CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QString age MEMBER age CONSTANT FINAL)
    /// The commit message, or the project's name without one.
    Q_PROPERTY(QString commit MEMBER commit CONSTANT FINAL)
    /// The commit message; empty without one.
    Q_PROPERTY(QString commitTooltip MEMBER commitTooltip CONSTANT FINAL)
    Q_PROPERTY(QString branch MEMBER branch CONSTANT FINAL)
    Q_PROPERTY(QString link MEMBER link CONSTANT FINAL)
    Q_PROPERTY(bool hasTraffic MEMBER hasTraffic CONSTANT FINAL)
    /// Whether to ask for a zone: no traffic and no zone chosen.
    Q_PROPERTY(bool zonePrompt MEMBER zonePrompt CONSTANT FINAL)
    Q_PROPERTY(QString visitors MEMBER visitors CONSTANT FINAL)
    Q_PROPERTY(BusinessDelta delta MEMBER delta CONSTANT FINAL)

public:
    BusinessCardFrameContent frame;
    QString mark;
    CloudflareTint::Tint markTint = CloudflareTint::Secondary;
    bool building = false;
    QString label;
    QString age;
    QString commit;
    QString commitTooltip;
    QString branch;
    QString link;
    bool hasTraffic = false;
    bool zonePrompt = false;
    QString visitors;
    BusinessDelta delta;

    [[nodiscard]] int markTintValue() const { return markTint; }

    friend bool operator==(const CloudflareCardContent &, const CloudflareCardContent &) = default;
};
