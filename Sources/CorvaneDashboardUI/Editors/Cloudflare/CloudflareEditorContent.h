#pragma once

#include "CorvaneDashboardUI/Editors/BusinessEditorConnection.h"

#include <QtCore/QStringList>

/// The deploys section: the connection and its three pickers (values and their titles, in order).
struct CloudflareEditorContent {
    Q_GADGET
    QML_VALUE_TYPE(cloudflareEditorContent)
    Q_PROPERTY(BusinessEditorConnection connection MEMBER connection CONSTANT FINAL)
    /// Two or more accounts: one is chosen without asking.
    Q_PROPERTY(bool showsAccounts MEMBER showsAccounts CONSTANT FINAL)
    Q_PROPERTY(QList<QString> accountValues MEMBER accountValues CONSTANT FINAL)
    Q_PROPERTY(QList<QString> accountTitles MEMBER accountTitles CONSTANT FINAL)
    Q_PROPERTY(QString accountID MEMBER accountID CONSTANT FINAL)
    /// "Choose…" (value "") leads only while no project is chosen.
    Q_PROPERTY(QList<QString> projectValues MEMBER projectValues CONSTANT FINAL)
    Q_PROPERTY(QList<QString> projectTitles MEMBER projectTitles CONSTANT FINAL)
    Q_PROPERTY(QString project MEMBER project CONSTANT FINAL)
    /// "None" (value "") always leads.
    Q_PROPERTY(QList<QString> zoneValues MEMBER zoneValues CONSTANT FINAL)
    Q_PROPERTY(QList<QString> zoneTitles MEMBER zoneTitles CONSTANT FINAL)
    Q_PROPERTY(QString zoneID MEMBER zoneID CONSTANT FINAL)

public:
    BusinessEditorConnection connection;
    bool showsAccounts = false;
    QStringList accountValues;
    QStringList accountTitles;
    QString accountID;
    QStringList projectValues;
    QStringList projectTitles;
    QString project;
    QStringList zoneValues;
    QStringList zoneTitles;
    QString zoneID;

    friend bool operator==(const CloudflareEditorContent &, const CloudflareEditorContent &) = default;
};
