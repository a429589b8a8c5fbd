#pragma once

#include <QtCore/QString>
#include <QtQml/qqml.h>

/// The voice memo band's record chip for idle or recording: its title, symbol and spoken name.
struct VoiceMemoRecordChip {
    Q_GADGET
    QML_VALUE_TYPE(voiceMemoRecordChip)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT FINAL)

public:
    QString title;
    QString symbol;
    QString accessibleName;

    friend bool operator==(const VoiceMemoRecordChip &, const VoiceMemoRecordChip &) = default;
};
