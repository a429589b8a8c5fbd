#pragma once

#include "ClickUp/ClickUpCardElementRow.h"

#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueState.h"
#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneFeatures/ClickUp/ClickUpState.h"
#include "CorvaneFeatures/HotKeys/HotKeysState.h"
#include "CorvaneFeatures/Lyrics/LyricsState.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvaneSharedUI/Pickers/SettingsChoice.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the Integrations page's cards and the ClickUp settings write, worked out from their
/// states (the page's, ClickUp's, the calendar's, the lyrics' and the hot keys'): the status line and connected mark of each card the page dresses, the calendar
/// card's access button, the shortcut rows, and the ClickUp form's rows and task summary.
/// Recomputed whenever a value of either state changes; `now` is then the current time.
class IntegrationsFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The module catalogue's state: whether the ClickUp module is on.
    Q_PROPERTY(ModuleCatalogueState *catalogue READ catalogue WRITE setCatalogue NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(ClickUpState *clickUpState READ clickUp WRITE setClickUp NOTIFY clickUpChanged FINAL)
    Q_PROPERTY(CalendarFeatureState *calendarState READ calendar WRITE setCalendar NOTIFY calendarChanged FINAL)
    /// The lyrics feature's state; without it the lyrics card shows no lines.
    Q_PROPERTY(LyricsState *lyricsState READ lyrics WRITE setLyrics NOTIFY lyricsChanged FINAL)
    /// The media feature's state; without it nothing plays.
    Q_PROPERTY(MediaState *mediaState READ media WRITE setMedia NOTIFY mediaChanged FINAL)
    /// The hot keys feature's state, which the shortcut rows show.
    Q_PROPERTY(HotKeysState *hotKeysState READ hotKeys WRITE setHotKeys NOTIFY hotKeysChanged FINAL)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)
    // The page's cards.
    Q_PROPERTY(QString musicStatus READ musicStatus NOTIFY changed FINAL)
    Q_PROPERTY(bool mediaAvailable READ mediaAvailable NOTIFY changed FINAL)
    Q_PROPERTY(QString reloadTip READ reloadTip NOTIFY changed FINAL)
    Q_PROPERTY(QString lyricsStatus READ lyricsStatus NOTIFY changed FINAL)
    Q_PROPERTY(bool lyricsConnected READ lyricsConnected NOTIFY changed FINAL)
    Q_PROPERTY(QString toggleShortcut READ toggleShortcut NOTIFY changed FINAL)
    Q_PROPERTY(QString searchShortcut READ searchShortcut NOTIFY changed FINAL)
    Q_PROPERTY(QString clickUpStatus READ clickUpStatus NOTIFY changed FINAL)
    Q_PROPERTY(QString calendarStatus READ calendarStatus NOTIFY changed FINAL)
    Q_PROPERTY(bool calendarConnected READ calendarConnected NOTIFY changed FINAL)
    Q_PROPERTY(QString calendarButtonTitle READ calendarButtonTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString calendarButtonSymbol READ calendarButtonSymbol NOTIFY changed FINAL)
    // The ClickUp settings.
    Q_PROPERTY(bool showsModuleHint READ showsModuleHint NOTIFY changed FINAL)
    Q_PROPERTY(bool scoped READ scoped NOTIFY changed FINAL)
    Q_PROPERTY(QString scopeLabel READ scopeLabel NOTIFY changed FINAL)
    /// A picker with two or more workspaces, a row with one, nothing otherwise or while scoped.
    Q_PROPERTY(WorkspaceMode workspaceMode READ workspaceMode NOTIFY changed FINAL)
    Q_PROPERTY(QString workspaceNames READ workspaceNames NOTIFY changed FINAL)
    /// "All workspaces" first (value ""), then each workspace by its name.
    Q_PROPERTY(QList<SettingsChoice> workspaceOptions READ workspaceOptions NOTIFY changed FINAL)
    Q_PROPERTY(QString openTasksText READ openTasksText NOTIFY changed FINAL)
    /// The colour of the open-task summary.
    Q_PROPERTY(TasksTone openTasksTone READ openTasksTone NOTIFY changed FINAL)
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY changed FINAL)
    /// {element, title, on}, one per part of the band in its order.
    Q_PROPERTY(QList<ClickUpCardElementRow> elements READ elements NOTIFY changed FINAL)

public:
    /// How the ClickUp form shows the workspaces.
    enum WorkspaceMode {
        WorkspacePicker,
        SingleWorkspace,
        NoWorkspaces,
    };
    Q_ENUM(WorkspaceMode)
    /// Whether open tasks are overdue, due today, or neither.
    enum TasksTone {
        OverdueTasks,
        TasksDueToday,
        PlainTasks,
    };
    Q_ENUM(TasksTone)

    explicit IntegrationsFigures(QObject *parent = nullptr);

    [[nodiscard]] ModuleCatalogueState *catalogue() const { return m_catalogue; }
    void setCatalogue(ModuleCatalogueState *catalogue);
    [[nodiscard]] ClickUpState *clickUp() const { return m_clickUp; }
    void setClickUp(ClickUpState *clickUp);
    [[nodiscard]] CalendarFeatureState *calendar() const { return m_calendar; }
    void setCalendar(CalendarFeatureState *calendar);
    [[nodiscard]] LyricsState *lyrics() const { return m_lyrics; }
    void setLyrics(LyricsState *lyrics);
    [[nodiscard]] MediaState *media() const { return m_media; }
    void setMedia(MediaState *media);
    [[nodiscard]] HotKeysState *hotKeys() const { return m_hotKeys; }
    void setHotKeys(HotKeysState *hotKeys);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    [[nodiscard]] QString musicStatus() const;
    [[nodiscard]] bool mediaAvailable() const;
    [[nodiscard]] QString reloadTip() const;
    [[nodiscard]] QString lyricsStatus() const;
    [[nodiscard]] bool lyricsConnected() const;
    [[nodiscard]] QString toggleShortcut() const;
    [[nodiscard]] QString searchShortcut() const;
    [[nodiscard]] QString clickUpStatus() const;
    [[nodiscard]] QString calendarStatus() const;
    [[nodiscard]] bool calendarConnected() const;
    [[nodiscard]] QString calendarButtonTitle() const;
    [[nodiscard]] QString calendarButtonSymbol() const;

    [[nodiscard]] bool showsModuleHint() const;
    [[nodiscard]] bool scoped() const;
    [[nodiscard]] QString scopeLabel() const;
    [[nodiscard]] WorkspaceMode workspaceMode() const;
    [[nodiscard]] QString workspaceNames() const;
    [[nodiscard]] QList<SettingsChoice> workspaceOptions() const;
    [[nodiscard]] QString openTasksText() const;
    [[nodiscard]] TasksTone openTasksTone() const;
    [[nodiscard]] QString updatedText() const;
    [[nodiscard]] QList<ClickUpCardElementRow> elements() const;

    /// The ClickUp card's status for a connection and a number of tasks.
    [[nodiscard]] static QString clickUpStatus(bool connected, qsizetype tasks);
    /// The open-task summary of the tasks of the filtered workspace at `now`.
    [[nodiscard]] static QString openTasksText(const QList<ClickUpTask> &tasks, const QDateTime &now);

Q_SIGNALS:
    void catalogueChanged();
    void clickUpChanged();
    void calendarChanged();
    void lyricsChanged();
    void mediaChanged();
    void hotKeysChanged();
    void changed();

private Q_SLOTS:
    void stateTouched();

private:
    /// Recomputes everything on every change of `state`'s values.
    void watch(QObject *state, QList<QMetaObject::Connection> &connections);
    [[nodiscard]] QList<ClickUpTask> visibleTasks() const;

    QPointer<ClickUpState> m_clickUp;
    QPointer<CalendarFeatureState> m_calendar;
    QPointer<LyricsState> m_lyrics;
    QPointer<MediaState> m_media;
    QPointer<HotKeysState> m_hotKeys;
    QDateTime m_now;
    QPointer<ModuleCatalogueState> m_catalogue;
    QList<QMetaObject::Connection> m_catalogueConnections;
    QList<QMetaObject::Connection> m_clickUpConnections;
    QList<QMetaObject::Connection> m_calendarConnections;
    QList<QMetaObject::Connection> m_lyricsConnections;
    QList<QMetaObject::Connection> m_mediaConnections;
    QList<QMetaObject::Connection> m_hotKeysConnections;
};
