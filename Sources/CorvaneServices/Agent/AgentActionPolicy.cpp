#include "AgentActionPolicy.h"

using namespace Qt::StringLiterals;

namespace AgentActionPolicy {

namespace {

const QString notPermitted = u"This tool is not permitted by the computer agent."_s;
const QString schemaMismatch = u"Tool arguments do not match the installed Cua schema. Inspect and try again."_s;
const QString notInMemory = u"Only in-memory, exact-window operations are permitted."_s;
const QString badProcess = u"The agent cannot target Corvane or an invalid process."_s;
const QString observeFirst = u"Observe an exact pid and window_id before acting."_s;
const QString launchRule = u"Launch an app by bundle_id only, without URLs or file arguments."_s;
const QString tooLarge = u"Tool arguments are too large."_s;
const QString unverified = u"The window could not be verified. Observe it again before acting."_s;
const QString targetChanged =
    u"The target changed. Observe it again and propose a fresh action; any previous approval has expired."_s;
const QString staleElement = u"The referenced element is stale. Observe the window again."_s;
const QString noHandle = u"Cua returned no usable snapshot handle."_s;

const QStringList blockedKeys{u"screenshot_out_file"_s, u"debug_image_out"_s, u"output_dir"_s, u"session"_s,
                              u"target"_s, u"display_id"_s, u"from_zoom"_s};
const QStringList fingerprintKeys{u"elements"_s, u"window_bounds"_s, u"window_title"_s, u"app_name"_s,
                                  u"screenshot_width"_s, u"screenshot_height"_s, u"screenshot_scale"_s};
const QSet<QString> volatileKeys{u"snapshot_id"_s, u"element_token"_s, u"timestamp"_s, u"captured_at"_s};

std::optional<AgentError> refuse(const QString &sentence)
{
    return AgentError::failure(sentence);
}

bool isPositiveInteger(const AgentJSON &value)
{
    const std::optional<qint64> number = value.integer();
    return number && *number >= 1;
}

/// The structured content of an observation when it may be compared: a non-empty object result
/// that is not an error and holds an object "structuredContent".
const AgentJSON::Object *trustedContent(const AgentJSON &result)
{
    const AgentJSON::Object *members = result.object();
    if (!members || members->isEmpty() || result[u"isError"_s].boolean() == true)
        return nullptr;
    return result[u"structuredContent"_s].object();
}

/// The first element of `elements` whose member `key` equals `wanted` (absent counts as null).
const AgentJSON *findElement(const AgentJSON &elements, const QString &key, const AgentJSON &wanted)
{
    for (const AgentJSON &element : elements.array())
        if (element[key] == wanted)
            return &element;
    return nullptr;
}

} // namespace

const QSet<QString> &observations()
{
    static const QSet<QString> names{u"list_apps"_s, u"list_windows"_s, u"get_window_state"_s};
    return names;
}

const QSet<QString> &mutations()
{
    static const QSet<QString> names{u"launch_app"_s, u"click"_s,     u"double_click"_s,    u"right_click"_s,
                                     u"drag"_s,       u"type_text"_s, u"type_text_chars"_s, u"press_key"_s,
                                     u"hotkey"_s,     u"set_value"_s, u"scroll"_s};
    return names;
}

const QSet<QString> &allowed()
{
    static const QSet<QString> names = observations() + mutations();
    return names;
}

const QStringList &approvalWords()
{
    // The general words first, in their fixed order; then this system's terminals, privilege
    // prompts, keyrings and password managers, which the general words do not catch.
    static const QStringList words{
        u"delete"_s,    u"trash"_s,      u"purchase"_s,   u"payment"_s,    u"checkout"_s, u"send"_s,
        u"publish"_s,   u"password"_s,   u"security"_s,   u"permission"_s, u"terminal"_s, u"iterm"_s,
        u"script"_s,    u"console"_s,    u"konsole"_s,    u"xterm"_s,      u"kitty"_s,    u"alacritty"_s,
        u"wezterm"_s,   u"foot"_s,       u"tilix"_s,      u"terminator"_s, u"kgx"_s,      u"polkit"_s,
        u"pkexec"_s,    u"sudo"_s,       u"keyring"_s,    u"seahorse"_s,   u"keepass"_s,  u"bitwarden"_s,
        u"1password"_s};
    return words;
}

std::optional<AgentError> validate(const AgentCall &call, const AgentTool &tool, qint64 ownPID)
{
    const AgentJSON::Object *arguments = call.arguments.object();
    if (!allowed().contains(call.name) || !arguments)
        return refuse(notPermitted);

    const AgentJSON::Object *properties = tool.schema[u"properties"_s].object();
    for (auto it = arguments->constBegin(); it != arguments->constEnd(); ++it)
        if (!properties || !properties->contains(it.key()))
            return refuse(schemaMismatch);
    for (const AgentJSON &required : tool.schema[u"required"_s].array())
        if (const std::optional<QString> key = required.string(); key && !arguments->contains(*key))
            return refuse(schemaMismatch);

    for (const QString &key : blockedKeys)
        if (arguments->contains(key))
            return refuse(notInMemory);
    if (call.arguments.contains(u"scope"_s) && call.arguments[u"scope"_s].string() != u"window"_s)
        return refuse(notInMemory);

    if (call.arguments.contains(u"pid"_s)) {
        const std::optional<qint64> pid = call.arguments[u"pid"_s].integer();
        if (!pid || *pid < 1 || *pid == ownPID)
            return refuse(badProcess);
    }

    const bool isLaunch = call.name == u"launch_app"_s;
    if ((call.name == u"get_window_state"_s || (mutations().contains(call.name) && !isLaunch))
        && (!isPositiveInteger(call.arguments[u"pid"_s]) || !isPositiveInteger(call.arguments[u"window_id"_s])))
        return refuse(observeFirst);

    if (isLaunch) {
        const QString bundle = call.arguments[u"bundle_id"_s].string().value_or(QString()).toLower();
        if (bundle.isEmpty() || bundle.contains(u"corvane"_s) || bundle.contains(u"cuadriver"_s)
            || arguments->contains(u"urls"_s) || arguments->contains(u"name"_s) || arguments->contains(u"path"_s))
            return refuse(launchRule);
    }

    const std::optional<QByteArray> encoded = call.arguments.data();
    if (!encoded)
        return AgentError::other(u"The tool arguments hold a number that JSON cannot write."_s);
    if (encoded->size() > maxArgumentBytes)
        return refuse(tooLarge);
    return std::nullopt;
}

bool needsApproval(const AgentJSON &classification, const AgentCall &call, const QString &targetName)
{
    const AgentJSON::Object *members = classification.object();
    if (!members || members->isEmpty() || classification[u"risk"_s].string() != u"routine"_s
        || classification[u"summary"_s].string().value_or(QString()).isEmpty())
        return true;
    const QString haystack = (QString::fromUtf8(call.arguments.text()) + u' ' + targetName).toLower();
    for (const QString &word : approvalWords())
        if (haystack.contains(word))
            return true;
    return false;
}

AgentJSON clean(const AgentJSON &value)
{
    if (value.kind() == AgentJSON::Kind::Array) {
        AgentJSON::Array elements;
        elements.reserve(value.array().size());
        for (const AgentJSON &element : value.array())
            elements.append(clean(element));
        return elements;
    }
    if (const AgentJSON::Object *members = value.object()) {
        AgentJSON::Object kept;
        for (auto it = members->constBegin(); it != members->constEnd(); ++it)
            if (!volatileKeys.contains(it.key()))
                kept.insert(it.key(), clean(it.value()));
        return kept;
    }
    return value;
}

AgentJSON fingerprint(const AgentJSON &result, bool includeImage)
{
    const AgentJSON &content = result[u"structuredContent"_s];
    const bool usable = content.object() && !content.object()->isEmpty();
    AgentJSON::Object digest;
    for (const QString &key : fingerprintKeys)
        digest.insert(key, usable ? clean(content[key]) : AgentJSON());
    if (includeImage) {
        AgentJSON::Array images;
        for (const AgentJSON &item : result[u"content"_s].array())
            if (item.object() && item[u"type"_s].string() == u"image"_s)
                images.append(item);
        digest.insert(u"images"_s, images);
    }
    return digest;
}

Expected<AgentCall, AgentFailure> refreshed(const AgentCall &call, const AgentJSON &previous, const AgentJSON &current)
{
    const AgentJSON::Object *previousContent = trustedContent(previous);
    const AgentJSON::Object *currentContent = trustedContent(current);
    if (!previousContent || !currentContent)
        return AgentFailure{unverified};

    AgentJSON::Object arguments = call.arguments.object() ? *call.arguments.object() : AgentJSON::Object();
    // A coordinate is only meaningful on the same picture.
    const bool aimsAtPoint = !arguments.value(u"x"_s).isNull() || !arguments.value(u"from_x"_s).isNull();
    if (fingerprint(previous, aimsAtPoint) != fingerprint(current, aimsAtPoint))
        return AgentFailure{targetChanged};

    const bool hasToken = arguments.contains(u"element_token"_s);
    if (!hasToken && !arguments.contains(u"element_index"_s))
        return call;

    const AgentJSON &previousElements = previous[u"structuredContent"_s][u"elements"_s];
    const AgentJSON *seen = hasToken ? findElement(previousElements, u"element_token"_s, arguments.value(u"element_token"_s))
                                     : findElement(previousElements, u"element_index"_s, arguments.value(u"element_index"_s));
    if (!seen)
        return AgentFailure{staleElement};
    const AgentJSON &currentStructured = current[u"structuredContent"_s];
    const AgentJSON *fresh = findElement(currentStructured[u"elements"_s], u"element_index"_s, (*seen)[u"element_index"_s]);
    if (!fresh)
        return AgentFailure{staleElement};

    if (const std::optional<QString> token = (*fresh)[u"element_token"_s].string()) {
        arguments.insert(u"element_token"_s, *token);
        arguments.remove(u"element_index"_s);
        arguments.remove(u"snapshot_id"_s);
    } else if (const std::optional<QString> snapshot = currentStructured[u"snapshot_id"_s].string()) {
        arguments.insert(u"element_index"_s, (*fresh)[u"element_index"_s]);
        arguments.insert(u"snapshot_id"_s, *snapshot);
    } else {
        return AgentFailure{noHandle};
    }
    return AgentCall{call.name, arguments, call.id};
}

} // namespace AgentActionPolicy
