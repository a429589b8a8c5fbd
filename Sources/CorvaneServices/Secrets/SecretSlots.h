#pragma once

#include "SecretSlot.h"

/// Every secret the application keeps, one row each: the keyring service, the account within
/// it (none: one item per account of the integration) and how the settings name it. The
/// service and account texts are those the users' items were saved under: changing one loses
/// their secrets.
namespace SecretSlots {

using Empty = SecretSlot::EmptyText;

// The app stores: one private key or service-account key per account.
inline constexpr SecretSlot appStoreConnect{u"com.corvane.native.asc", {}, u"App Store Connect private key"};
inline constexpr SecretSlot googlePlay{u"com.corvane.native.googleplay", {}, u"Google Play service-account key"};
inline constexpr SecretSlot appGallery{u"com.corvane.native.huawei", {}, u"AppGallery client secret"};
inline constexpr SecretSlot firebase{u"com.corvane.native.firebase", {}, u"Firebase service-account key"};

// The business integrations' one token each.
inline constexpr SecretSlot googleAnalytics{u"com.corvane.native.google-analytics",
                                            u"secret-6A1B8C2E-4F3D-4E5A-9B7C-1D2E3F4A5B6C",
                                            u"Google Analytics service-account key"};
inline constexpr SecretSlot polar{u"com.corvane.native.polar", u"secret-3C5D7E9F-1A2B-4C3D-8E9F-0A1B2C3D4E5F",
                                  u"Polar access token"};
inline constexpr SecretSlot metaAds{u"com.corvane.native.meta-ads", u"secret-9B0C1D2E-3F4A-4B5C-8D6E-7F8A9B0C1D2E",
                                    u"Meta access token"};
inline constexpr SecretSlot cloudflare{u"com.corvane.native.cloudflare",
                                       u"secret-0C5D3C3E-0A2F-5A7A-3B7F-3F1E5B2A0E7E", u"Cloudflare API token"};

// The smart-home cloud's client and the television.
inline constexpr SecretSlot tuyaClientID{u"com.corvane.native.tuya", u"secret-5A1C7E20-3B4D-4F6A-8C9E-0D1F2A3B4C5D",
                                         u"Tuya access ID"};
inline constexpr SecretSlot tuyaClientSecret{u"com.corvane.native.tuya",
                                             u"secret-5A1C7E21-3B4D-4F6A-8C9E-0D1F2A3B4C5D", u"Tuya access secret"};
inline constexpr SecretSlot tvRemote{u"com.corvane.native.tv-remote", u"secret-7A3E54C1-2B9D-4F0E-9C61-5D8B2E6F1A04",
                                     u"TV pre-shared key"};

// The computer-use agent and the hook server of the coding agents.
inline constexpr SecretSlot agentModelKey{u"com.corvane.native.agent", u"gemini", u"API key"};
inline constexpr SecretSlot agentRiskToken{u"com.corvane.native.agent", u"jev", u"Jev token"};
inline constexpr SecretSlot agentHooks{u"com.corvane.agent-hooks", u"secret-3F6F6E7B-9C6E-3C8D-4E3A-8A3B1E9F6E1E",
                                       u"hook token"};

// The delivery and ClickUp credentials, each under its plain account name.
inline constexpr SecretSlot gitHub{u"com.corvane.native.delivery", u"github", u"GitHub access token", Empty::stored};
inline constexpr SecretSlot gitLab{u"com.corvane.native.delivery", u"gitlab", u"GitLab access token", Empty::stored};
inline constexpr SecretSlot jiraEmail{u"com.corvane.native.delivery", u"jiraEmail", u"Jira account e-mail",
                                      Empty::stored};
inline constexpr SecretSlot jiraToken{u"com.corvane.native.delivery", u"jiraToken", u"Jira API token", Empty::stored};
inline constexpr SecretSlot clickUp{u"com.corvane.native.delivery", u"clickup", u"ClickUp API token", Empty::stored};

} // namespace SecretSlots
