#pragma once

/// The details of the chosen GitLab project. It has no equality of its own, so every write of
/// the model's property counts as a change. Its members come with the delivery feature.
struct GitLabDetails {
};
