// The notes card's list: newest first, written to the settings after every change.
#include "AppModel.h"

#include "CorvaneModels/Links/NotesStore.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;

void AppModel::addNote(const QString &text)
{
    const QList<QString> list = NotesStore::adding(text, notes());
    // Blank text, or the note already first: nothing to write.
    if (list == notes())
        return;
    setNotes(list);
    defaults().set(u"notes"_s, QStringList(list));
}

void AppModel::removeNote(const QString &text)
{
    QList<QString> list = notes();
    list.removeAll(text);
    setNotes(list);
    defaults().set(u"notes"_s, QStringList(list));
}

void AppModel::clearNotes()
{
    setNotes({});
    defaults().remove(u"notes"_s);
}

void AppModel::copyNote(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}
