#pragma once

#include "CorvaneDashboardUI/Search/DashboardSearchDestination.h"
#include "CorvaneModels/Modules/Module.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class DashboardSearchHits;
class FeatureRegistry;
Q_MOC_INCLUDE("CorvaneFeatures/FeatureRegistry.h")
Q_MOC_INCLUDE("CorvaneDashboardUI/Search/DashboardSearchHits.h")

/// What the Dashboard window's frame reads and changes: the page shown, the remembered Studio
/// sub-page, the settings search and its hits, and the sidebar's media status. The page (the
/// Dashboard navigation feature's), the pending module editor, the installed modules and the
/// media status are the features' when they are given (so any part of the application
/// can turn the Dashboard to a page); without one they are kept here, for views shown on their
/// own.
class DashboardNavigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The application's features, which the pages read; null for views shown on their own.
    Q_PROPERTY(FeatureRegistry *features READ features WRITE setFeatures NOTIFY featuresChanged FINAL)
    /// The page shown, by its raw value ("Overview", "Studio", ...); empty when none is chosen,
    /// which shows the Overview with no sidebar row highlighted.
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY sectionChanged FINAL)
    /// The Studio sub-page ("layout", "appearance", "behavior"), kept across page changes.
    Q_PROPERTY(QString studioSection READ studioSection WRITE setStudioSection NOTIFY studioSectionChanged FINAL)
    /// The text of the search field.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    /// The query holds more than blanks: the search results take the page's place.
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged FINAL)
    Q_PROPERTY(DashboardSearchHits *hits READ hits CONSTANT FINAL)
    /// The module whose editor the Extensions page opens next; None for none.
    Q_PROPERTY(Module::ID pendingModuleEditor READ pendingModuleEditor NOTIFY pendingModuleEditorChanged FINAL)
    /// Module.ID values (QML has no list of an enumeration); the features' when they are given.
    Q_PROPERTY(QList<int> installedModules READ installedModules WRITE setInstalledModules NOTIFY installedModulesChanged FINAL)
    /// Something is playing that the Dashboard can show; the features' when they are given.
    Q_PROPERTY(bool mediaAvailable READ mediaAvailable WRITE setMediaAvailable NOTIFY mediaAvailableChanged FINAL)

public:
    explicit DashboardNavigation(QObject *parent = nullptr);
    ~DashboardNavigation() override;

    [[nodiscard]] FeatureRegistry *features() const { return m_features; }
    void setFeatures(FeatureRegistry *features);

    [[nodiscard]] std::optional<DashboardSection> currentSection() const;
    [[nodiscard]] QString section() const;
    /// Choosing the page already shown is no change: the query stays.
    void setSection(const QString &section);
    [[nodiscard]] WorkspaceSection currentStudioSection() const { return m_studioSection; }
    [[nodiscard]] QString studioSection() const;
    void setStudioSection(const QString &section);
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] bool searching() const { return m_searching; }
    [[nodiscard]] DashboardSearchHits *hits() const { return m_hits; }
    [[nodiscard]] Module::ID pendingModuleEditor() const;
    [[nodiscard]] QList<ModuleID> installedModuleList() const;
    [[nodiscard]] QList<int> installedModules() const;
    /// Numbers that are no module are left out.
    void setInstalledModules(const QList<int> &modules);
    [[nodiscard]] bool mediaAvailable() const;
    void setMediaAvailable(bool available);

    /// Leads to a hit's destination and leaves the search: a Studio hit chooses the sub-page
    /// first, a module hit asks the Extensions page for the module's editor when the module is
    /// installed; the query is cleared even when the page does not change.
    void openSearchResult(const DashboardSearchDestination &destination);
    /// Opens the hit in `row` of `hits`; nothing for a row that is not there. A hit of a page
    /// or a Studio sub-page then asks for its section with sectionRequested().
    Q_INVOKABLE void openResult(int row);
    /// Opens the best hit; false when there is none.
    Q_INVOKABLE bool openFirstResult();

    /// The localised title and the symbol of a page, by raw value.
    Q_INVOKABLE [[nodiscard]] static QString sectionTitle(const QString &section);
    Q_INVOKABLE [[nodiscard]] static QString sectionSymbol(const QString &section);
    /// The title, symbol and header subtitle of a Studio sub-page, by raw value.
    Q_INVOKABLE [[nodiscard]] static QString studioTitle(const QString &section);
    Q_INVOKABLE [[nodiscard]] static QString studioSymbol(const QString &section);
    Q_INVOKABLE [[nodiscard]] static QString studioSubtitle(const QString &section);

signals:
    void featuresChanged();
    void sectionChanged();
    void studioSectionChanged();
    void queryChanged();
    void searchingChanged();
    void pendingModuleEditorChanged();
    void installedModulesChanged();
    void mediaAvailableChanged();
    /// A search hit opened its page: the page is to show the section headed `title`.
    void sectionRequested(const QString &title);

private:
    void writeSection(std::optional<DashboardSection> section);
    void sectionWasChanged();
    void refreshHits();

    FeatureRegistry *m_features = nullptr;
    QList<QMetaObject::Connection> m_featureConnections;
    std::optional<DashboardSection> m_section = DashboardSection::overview;
    WorkspaceSection m_studioSection = WorkspaceSection::layout;
    QString m_query;
    bool m_searching = false;
    DashboardSearchHits *m_hits;
    std::optional<ModuleID> m_pendingModuleEditor;
    QList<ModuleID> m_installedModules;
    bool m_mediaAvailable = false;
};
