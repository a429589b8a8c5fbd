// The notes card's list: newest first, written to the settings after every change.
#include "CorvaneFeatures/Notes/NotesFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneModels/Links/NotesStore.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

/// Stored settings of the feature: the notes as a list of texts.

} // namespace

NotesFeature::NotesFeature(FeatureContext context, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_state(new NotesState(this))
{
}

void NotesFeature::load(const SettingsReader &read)
{
    m_state->setNotes(read.value(SettingKeys::notes));
}

void NotesFeature::persistNotes()
{
    m_context.settings.set(SettingKeys::notes, QStringList(m_state->notes()));
}

void NotesFeature::addNote(const QString &text)
{
    m_context.traceOperation("addNote"_L1);
    const QList<QString> list = NotesStore::adding(text, m_state->notes());
    // Blank text, or the note already first: nothing to write.
    if (list == m_state->notes())
        return;
    m_state->setNotes(list);
    persistNotes();
}

void NotesFeature::removeNote(const QString &text)
{
    m_context.traceOperation("removeNote"_L1);
    QList<QString> list = m_state->notes();
    list.removeAll(text);
    m_state->setNotes(list);
    persistNotes();
}

void NotesFeature::clearNotes()
{
    m_context.traceOperation("clearNotes"_L1);
    m_state->setNotes({});
    m_context.settings.remove(SettingKeys::notes);
}

void NotesFeature::copyNote(const QString &text)
{
    m_context.traceOperation("copyNote"_L1);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

#include "moc_NotesFeature.cpp"
