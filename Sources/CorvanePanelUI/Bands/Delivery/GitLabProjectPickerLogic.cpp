/*
 * Builds the project picker's content from the delivery state: the flags and the error first, then
 * a menu if the project list is loaded, or else a caption. Menu values are project identifiers
 * written as text, with "0" for no choice.
 */
#include "GitLabProjectPickerLogic.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString savedProject(qint64 id)
{
    return GitLabProjectPickerLogic::tr("Saved project #%1").arg(id);
}

} // namespace

GitLabProjectPickerContent GitLabProjectPickerLogic::content(const DeliveryState *state)
{
    if (!state)
        return {};
    const qint64 followed = state->deliveryGitLabProjectID();
    const std::optional<QList<GitLabProject>> &projects = state->deliveryGitLabProjects();
    GitLabProjectPickerContent content{
        .canLoad = !state->deliveryGitLabProjectsLoading() && state->deliveryGitLabTokenSaved(),
        .loaded = projects.has_value(),
        .empty = projects && projects->isEmpty(),
        .error = state->deliveryProjectError().value_or(QString()),
    };
    if (projects) {
        content.options.append({.value = u"0"_s, .label = tr("Choose a project")});
        const bool listed = std::any_of(projects->cbegin(), projects->cend(),
                                        [followed](const GitLabProject &project) { return project.id == followed; });
        // Keeps the current choice in the menu: project 7, missing from the loaded list, appears
        // as "Saved project #7" before the loaded ones. Identifiers below 1 count as no project
        // here and in the caption.
        if (followed > 0 && !listed)
            content.options.append({.value = QString::number(followed), .label = savedProject(followed)});
        for (const GitLabProject &project : *projects)
            content.options.append({.value = QString::number(project.id), .label = project.name_with_namespace});
    } else if (followed < 1) {
        content.caption = tr("Load projects from your saved GitLab connection.");
    } else {
        content.caption = savedProject(followed) + tr(". Load projects to change it.");
    }
    return content;
}
