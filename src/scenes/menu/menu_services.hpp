#pragma once

#include <functional>

#include "shell/context.hpp"

namespace promo {
class MoreGames;
}
namespace shell {
class Analytics;
class ConsentService;
class Notifications;
class PrivacyLink;
class PrivacyNotice;
class RateDialog;
class Session;
class SoundRegistry;
}  // namespace shell

namespace scenes {

/// What the menu uses of the rest of the app. Passed and kept by value.
struct MenuServices {
    shell::Context context;
    shell::Session& session;
    shell::SoundRegistry& sounds;
    shell::Analytics& analytics;
    shell::RateDialog& rate_dialog;
    shell::Notifications& lib_notification;
    shell::ConsentService& lib_cmp;
    shell::PrivacyNotice& lib_gdpr_notice;
    shell::PrivacyLink& privacy_link;
    promo::MoreGames& lib_crosspromo_v3;

    /// Lets the host decode the pictures that the start button leads to.
    std::function<void()> expect_game;
};

}  // namespace scenes
