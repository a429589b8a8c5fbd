#include "GitLabProjectPickerLogic.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString savedProject(qint64 id)
{
    return GitLabProjectPickerLogic::tr("Saved project #%1").arg(id);
}

QVariantMap option(qint64 value, const QString &label)
{
    return {{u"value"_s, value}, {u"label"_s, label}};
}

} // namespace

QVariantMap GitLabProjectPickerLogic::content(GitLabProjectPickerState *state)
{
    if (!state)
        return {};
    const qint64 followed = state->deliveryGitLabProjectID();
    const std::optional<QList<GitLabProject>> &projects = state->deliveryGitLabProjects();
    QVariantList options;
    QString caption;
    if (projects) {
        options.append(option(0, tr("Choose a project")));
        const bool listed = std::any_of(projects->cbegin(), projects->cend(),
                                        [followed](const GitLabProject &project) { return project.id == followed; });
        if (followed > 0 && !listed)
            options.append(option(followed, savedProject(followed)));
        for (const GitLabProject &project : *projects)
            options.append(option(project.id, project.name_with_namespace));
    } else if (followed < 1) {
        caption = tr("Load projects from your saved GitLab connection.");
    } else {
        caption = savedProject(followed) + tr(". Load projects to change it.");
    }
    return {{u"canLoad"_s, !state->deliveryGitLabProjectsLoading() && state->deliveryGitLabTokenSaved()},
            {u"loaded"_s, projects.has_value()},
            {u"empty"_s, projects && projects->isEmpty()},
            {u"caption"_s, caption},
            {u"error"_s, state->deliveryProjectError().value_or(QString())},
            {u"options"_s, options}};
}
