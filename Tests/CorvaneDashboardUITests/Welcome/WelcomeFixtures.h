#pragma once

#include "CorvaneDashboardUI/Welcome/WhatsNewNoteList.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>
#include <QtQml/QQmlEngine>

/// Builds for the welcome views' Quick Test the What's New notes QML cannot make itself.
class WelcomeFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// From [{ symbol, title, detail }…]; kept as long as the fixtures.
    Q_INVOKABLE WhatsNewNoteList *notes(const QVariantList &rows)
    {
        QList<WhatsNewNote> notes;
        for (const QVariant &row : rows) {
            const QVariantMap fields = row.toMap();
            notes.append({fields.value(QStringLiteral("symbol")).toString(),
                          fields.value(QStringLiteral("title")).toString(),
                          fields.value(QStringLiteral("detail")).toString()});
        }
        auto *list = new WhatsNewNoteList(this);
        list->setNotes(notes);
        QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
        return list;
    }
};
