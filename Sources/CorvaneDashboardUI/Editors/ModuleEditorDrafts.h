#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The texts typed into one module editor sheet: they live as long as the sheet and start empty
/// each time it opens; nothing here is stored. A C++ type so that the sections' bindings to
/// its final properties compile.
class ModuleEditorDrafts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString noteDraft MEMBER m_noteDraft NOTIFY noteDraftChanged FINAL)
    Q_PROPERTY(QString dictionaryDraft MEMBER m_dictionaryDraft NOTIFY dictionaryDraftChanged FINAL)
    Q_PROPERTY(QString shortcutDraft MEMBER m_shortcutDraft NOTIFY shortcutDraftChanged FINAL)
    Q_PROPERTY(QString groupDraft MEMBER m_groupDraft NOTIFY groupDraftChanged FINAL)
    Q_PROPERTY(QString stockDraft MEMBER m_stockDraft NOTIFY stockDraftChanged FINAL)
    Q_PROPERTY(QString cryptoDraft MEMBER m_cryptoDraft NOTIFY cryptoDraftChanged FINAL)
    Q_PROPERTY(QString currencyDraft MEMBER m_currencyDraft NOTIFY currencyDraftChanged FINAL)

public:
    using QObject::QObject;

    /// The sheet closes with "Done": each section stores what is typed in fields of its own
    /// whose Save would store it, so nothing typed is lost.
    Q_INVOKABLE void commit() { Q_EMIT committing(); }

signals:
    void committing();
    void noteDraftChanged();
    void dictionaryDraftChanged();
    void shortcutDraftChanged();
    void groupDraftChanged();
    void stockDraftChanged();
    void cryptoDraftChanged();
    void currencyDraftChanged();

private:
    QString m_noteDraft;
    QString m_dictionaryDraft;
    QString m_shortcutDraft;
    QString m_groupDraft;
    QString m_stockDraft;
    QString m_cryptoDraft;
    QString m_currencyDraft;
};
