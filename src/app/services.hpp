#pragma once

#include "promo/icon/icon_promotion.hpp"
#include "promo/more_games/more_games.hpp"
#include "shell/analytics/attribution.hpp"
#include "shell/notifications/notifications.hpp"
#include "shell/privacy/consent_service.hpp"
#include "shell/privacy/parental_gate.hpp"
#include "shell/privacy/privacy_link.hpp"
#include "shell/privacy/privacy_notice.hpp"
#include "shell/settings/remote_config.hpp"
#include "shell/sound/sound_registry.hpp"
#include "shell/storage/session.hpp"
#include "shell/system/rate_dialog.hpp"
#include "shell/system/system_ui.hpp"
#include "shell/ui/back_key.hpp"

namespace app {

/// What the player never sees. Making it restores the session and sets the others going.
struct Backstage {
    Backstage(shell::Context context, plugins::Plugins& plugins, shell::Analytics& analytics);

    shell::Session session;
    shell::Attribution lib_singular;
    plugins::NativeBridge* tandrelLib = nullptr;  ///< Null but on iOS, unless an ad network brings its own.
    shell::RemoteConfig lib_remote_config;
};

/// What the player hears, presses and is asked. Making it starts the music.
struct FrontOfHouse {
    FrontOfHouse(shell::Context context, plugins::Plugins& plugins, Backstage& backstage,
                 shell::Analytics& analytics, shell::SystemUi& system_ui,
                 shell::PrivacyNotice::Banner banner);

    shell::SoundRegistry sounds;
    shell::BackKey back_key;
    shell::ConsentService lib_cmp;
    shell::ParentalGate parental_gate;
    shell::PrivacyLink privacy_link;
    shell::PrivacyNotice lib_gdpr_notice;
    shell::RateDialog rate_dialog;
    shell::Notifications lib_notification;
    promo::MoreGames lib_crosspromo_v3;
    promo::IconPromotion lib_crosspromo_icon;
};

}  // namespace app
