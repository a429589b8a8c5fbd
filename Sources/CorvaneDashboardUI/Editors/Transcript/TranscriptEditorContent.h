#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// The live transcript section: the language picker, the on-device switch and the note on
/// whether this computer has a speech model for the language.
struct TranscriptEditorContent {
    Q_GADGET
    QML_VALUE_TYPE(transcriptEditorContent)
    Q_PROPERTY(QList<QString> localeValues MEMBER localeValues CONSTANT FINAL)
    /// "English (United States)", in the values' order.
    Q_PROPERTY(QList<QString> localeTitles MEMBER localeTitles CONSTANT FINAL)
    Q_PROPERTY(QString localeID MEMBER localeID CONSTANT FINAL)
    Q_PROPERTY(bool onDeviceOnly MEMBER onDeviceOnly CONSTANT FINAL)
    /// A speech model for the language is on this computer.
    Q_PROPERTY(bool supported MEMBER supported CONSTANT FINAL)
    Q_PROPERTY(QString note MEMBER note CONSTANT FINAL)
    Q_PROPERTY(QString noteSymbol MEMBER noteSymbol CONSTANT FINAL)
    /// "green" or "orange".
    Q_PROPERTY(QString noteTone MEMBER noteTone CONSTANT FINAL)

public:
    QStringList localeValues;
    QStringList localeTitles;
    QString localeID;
    bool onDeviceOnly = false;
    bool supported = false;
    QString note;
    QString noteSymbol;
    QString noteTone;

    friend bool operator==(const TranscriptEditorContent &, const TranscriptEditorContent &) = default;
};
