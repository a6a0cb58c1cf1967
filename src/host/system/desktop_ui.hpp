#pragma once

#include <functional>

#include "engine/ports/native_ui.hpp"

namespace host {

class DesktopSystem;
class Journal;
class Overlay;

/// Alerts and permission requests on the overlay. What a desktop does not have is left out or only
/// journalled.
class DesktopUi final : public engine::NativeUi {
public:
    /// Answers whether it could hand the address on.
    using Browser = std::function<bool(const std::string& url)>;

    /// Without a browser, an address is only journalled.
    DesktopUi(Overlay& overlay, DesktopSystem& system, Journal& journal, Browser browser)
        : overlay_(overlay), system_(system), journal_(journal), browser_(std::move(browser)) {}

    engine::Request show_alert(engine::Alert alert, engine::Alert::Listener listener) override;
    engine::Request request_permission(engine::PermissionRequest request,
                                       engine::PermissionRequest::Listener listener) override;

    bool open_url(const std::string& address) override;
    void compose_mail(const engine::Mail& mail) override;

    void hide_status_bar() override {}
    void set_android_system_ui_visibility(std::string_view /*mode*/) override {}
    void set_app_icon_badge(int /*number*/) override {}

private:
    Overlay& overlay_;
    DesktopSystem& system_;
    Journal& journal_;
    Browser browser_;
};

}  // namespace host
