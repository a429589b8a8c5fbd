#pragma once

#include "StoreSummaryLine.h"
#include "StoreSummaryPageKind.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One account's page of a store summary card, as the card draws it. `kind` says which
/// fields count: live (title, icon, upper, lower, footer, rating), cached (appName, primary,
/// secondary, rating), status or placeholder (name only); the view reads it as four flags.
struct StoreSummaryPage {
    Q_GADGET
    QML_VALUE_TYPE(storeSummaryPage)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(bool isLive READ isLive CONSTANT FINAL)
    Q_PROPERTY(bool isCached READ isCached CONSTANT FINAL)
    Q_PROPERTY(bool isStatus READ isStatus CONSTANT FINAL)
    Q_PROPERTY(bool isPlaceholder READ isPlaceholder CONSTANT FINAL)

    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(bool showsIcon MEMBER showsIcon CONSTANT FINAL)
    /// http or https only, else empty.
    Q_PROPERTY(QString iconURL MEMBER iconURL CONSTANT FINAL)
    /// Whether the live view has a line below its title; `upper` is empty when not.
    Q_PROPERTY(bool hasUpper MEMBER hasUpper CONSTANT FINAL)
    Q_PROPERTY(StoreSummaryLine upper MEMBER upper CONSTANT FINAL)
    Q_PROPERTY(QList<StoreSummaryLine> lower MEMBER lower CONSTANT FINAL)
    /// Whether the live view has a last line; `footer` is empty when not.
    Q_PROPERTY(bool hasFooter MEMBER hasFooter CONSTANT FINAL)
    Q_PROPERTY(StoreSummaryLine footer MEMBER footer CONSTANT FINAL)

    Q_PROPERTY(QString appName MEMBER appName CONSTANT FINAL)
    Q_PROPERTY(QString primary MEMBER primary CONSTANT FINAL)
    Q_PROPERTY(QString secondary MEMBER secondary CONSTANT FINAL)
    /// "%.1f" of a live or cached page; empty when none.
    Q_PROPERTY(QString rating MEMBER rating CONSTANT FINAL)

public:
    QString id;
    QString name;
    StoreSummaryPageKind kind = StoreSummaryPageKind::none;

    QString title;
    bool showsIcon = false;
    QString iconURL;
    bool hasUpper = false;
    StoreSummaryLine upper;
    QList<StoreSummaryLine> lower;
    bool hasFooter = false;
    StoreSummaryLine footer;

    QString appName;
    QString primary;
    QString secondary;
    QString rating;

    [[nodiscard]] bool isLive() const { return kind == StoreSummaryPageKind::live; }
    [[nodiscard]] bool isCached() const { return kind == StoreSummaryPageKind::cached; }
    [[nodiscard]] bool isStatus() const { return kind == StoreSummaryPageKind::status; }
    [[nodiscard]] bool isPlaceholder() const { return kind == StoreSummaryPageKind::placeholder; }

    friend bool operator==(const StoreSummaryPage &, const StoreSummaryPage &) = default;
};

struct StoreSummaryPageSequence {
    Q_GADGET
    QML_FOREIGN(QList<StoreSummaryPage>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(StoreSummaryPage)
};
