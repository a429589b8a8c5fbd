#pragma once

#include "DeliveryActivityRow.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The delivery details' enumerations, known to QML as `DeliveryDetailsContent` beside the
/// value type `deliveryDetailsContent`.
class DeliveryDetailsContentEnums : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DeliveryDetailsContent)
    QML_UNCREATABLE("Only the enumerations of DeliveryDetailsContent values.")

public:
    /// What the scroll area holds: one of three prompts, the loading line or a page.
    enum class Kind { NoContent, Connect, ChooseRepository, Failed, Loading, Page };
    Q_ENUM(Kind)
};

/// What the delivery details view's scroll area holds.
struct DeliveryDetailsContent {
    Q_GADGET
    QML_VALUE_TYPE(deliveryDetailsContent)
    /// A DeliveryDetailsContent.Kind; see below.
    Q_PROPERTY(int kind READ qmlKind CONSTANT FINAL)
    /// The prompt's or the loading line's sentence.
    Q_PROPERTY(QString message MEMBER message CONSTANT FINAL)
    /// The prompt's button; empty without one.
    Q_PROPERTY(QString button MEMBER button CONSTANT FINAL)
    /// A page's rows.
    Q_PROPERTY(QList<DeliveryActivityRow> rows MEMBER rows CONSTANT FINAL)
    /// A page without rows: "Nothing here right now."
    Q_PROPERTY(QString emptyText MEMBER emptyText CONSTANT FINAL)
    /// The page's note; empty without one.
    Q_PROPERTY(QString note MEMBER note CONSTANT FINAL)

public:
    using Kind = DeliveryDetailsContentEnums::Kind;

    Kind kind = Kind::NoContent;
    QString message;
    QString button;
    QList<DeliveryActivityRow> rows;
    QString emptyText;
    QString note;

    // The enumerations as numbers for QML, compared with `DeliveryDetailsContent.Value`: Qt 6.4's compiled
    // bindings read no enumeration-typed property of a value type.
    [[nodiscard]] int qmlKind() const { return int(kind); }

    friend bool operator==(const DeliveryDetailsContent &, const DeliveryDetailsContent &) = default;
};
