#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One child of a Mushaf page's flow: a word of an ayah or the ayah's closing number.
struct MushafItem {
    Q_GADGET
    QML_VALUE_TYPE(mushafItem)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(int ayah MEMBER ayah CONSTANT FINAL)
    Q_PROPERTY(bool marker MEMBER marker CONSTANT FINAL)
    Q_PROPERTY(QString anchor MEMBER anchor CONSTANT FINAL)

public:
    /// As drawn: a word through the font's display mapping, a marker in Arabic-Indic digits.
    QString text;
    /// The number of the ayah it belongs to.
    int ayah = 0;
    /// The ayah's closing number rather than one of its words.
    bool marker = false;
    /// "ayah-<number>" on the first word of each ayah (where the page scrolls to), else empty.
    QString anchor;

    friend bool operator==(const MushafItem &, const MushafItem &) = default;
};
