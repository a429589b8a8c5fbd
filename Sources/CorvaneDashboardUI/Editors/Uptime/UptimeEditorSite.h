#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One watched site of the uptime section, with its last check.
struct UptimeEditorSite {
    Q_GADGET
    QML_VALUE_TYPE(uptimeEditorSite)
    /// The stored address, as the model takes it back for a removal.
    Q_PROPERTY(QString address MEMBER address CONSTANT FINAL)
    /// The address without its scheme: "tls.example/health".
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    /// Checked at least once; `up` and `text` mean nothing before.
    Q_PROPERTY(bool hasResult MEMBER hasResult CONSTANT FINAL)
    Q_PROPERTY(bool up MEMBER up CONSTANT FINAL)
    /// "Up", "Down" or the failure's own text.
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)

public:
    QString address;
    QString label;
    bool hasResult = false;
    bool up = false;
    QString text;

    friend bool operator==(const UptimeEditorSite &, const UptimeEditorSite &) = default;
};

struct UptimeEditorSiteSequence {
    Q_GADGET
    QML_FOREIGN(QList<UptimeEditorSite>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(UptimeEditorSite)
};
