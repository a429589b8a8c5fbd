#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One note of the What's New sheet: its symbol's name, its title and its detail.
struct WhatsNewNote {
    Q_GADGET
    QML_VALUE_TYPE(whatsNewNote)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)

public:
    QString symbol;
    QString title;
    QString detail;

    friend bool operator==(const WhatsNewNote &, const WhatsNewNote &) = default;
};

struct WhatsNewNoteSequence {
    Q_GADGET
    QML_FOREIGN(QList<WhatsNewNote>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(WhatsNewNote)
};
