#pragma once

#include "GitLabJob.h"
#include "GitLabPipeline.h"
#include "GitLabTodo.h"
#include "GitLabWork.h"

#include <QtCore/QList>

#include <optional>

/// The details of the followed GitLab project and the user's open work on that GitLab. A part
/// is absent when it was not asked for or its request failed, and an empty list when the
/// server has nothing, so a fresh value (every part absent) differs from a loaded project with
/// empty lists. The model's property notifies on every write all the same; the views' copies
/// compare.
struct GitLabDetails {
    std::optional<QList<GitLabPipeline>> pipelines; ///< the latest pipeline: at most one
    std::optional<QList<GitLabJob>> failedJobs;     ///< failed jobs of that pipeline, at most 20
    std::optional<QList<GitLabWork>> reviews;       ///< merge requests waiting for the user's review
    std::optional<QList<GitLabWork>> issues;        ///< open issues assigned to the user
    std::optional<QList<GitLabTodo>> todos;         ///< pending to-do items

    friend bool operator==(const GitLabDetails &, const GitLabDetails &) = default;
};
