#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Notes/NotesState.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class SettingsReader;

/// The quick notes: newest first, at most fifty, written to the settings after every change.
/// The one writer of its state; the notes card and the notes section read the state and call
/// these operations.
class NotesFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application.")
    Q_PROPERTY(NotesState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("notes"); }

    explicit NotesFeature(FeatureContext context, QObject *parent = nullptr);

    [[nodiscard]] NotesState *state() const { return m_state; }

    /// Reads the stored notes.
    void load(const SettingsReader &read) override;

    /// Puts the trimmed note first (an equal one moves there); blank text adds nothing.
    Q_INVOKABLE void addNote(const QString &text);
    /// Removes every note equal to `text`.
    Q_INVOKABLE void removeNote(const QString &text);
    /// Empties the notes and removes their stored key.
    Q_INVOKABLE void clearNotes();
    /// Puts the note's text on the clipboard.
    Q_INVOKABLE void copyNote(const QString &text);

private:
    void persistNotes();

    FeatureContext m_context;
    NotesState *m_state;
};
