#pragma once

#include "BusinessEditorConnection.h"

#include <QtCore/QStringList>

/// The ad-spend section: the connection and the ad account picker.
struct MetaAdsEditorContent {
    Q_GADGET
    QML_VALUE_TYPE(metaAdsEditorContent)
    Q_PROPERTY(BusinessEditorConnection connection MEMBER connection CONSTANT FINAL)
    /// "Choose…" (value "") leads only while none is chosen.
    Q_PROPERTY(QList<QString> accountValues MEMBER accountValues CONSTANT FINAL)
    /// Each account as "Name (EUR)".
    Q_PROPERTY(QList<QString> accountTitles MEMBER accountTitles CONSTANT FINAL)
    Q_PROPERTY(QString accountID MEMBER accountID CONSTANT FINAL)

public:
    BusinessEditorConnection connection;
    QStringList accountValues;
    QStringList accountTitles;
    QString accountID;

    friend bool operator==(const MetaAdsEditorContent &, const MetaAdsEditorContent &) = default;
};
