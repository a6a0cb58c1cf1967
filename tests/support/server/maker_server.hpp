#pragma once

#include <string>

#include "engine/data/json_fwd.hpp"
#include "support/server/loopback_server.hpp"

namespace support {

namespace endpoints {
inline constexpr const char* remote_config = "/c/tandrel_rc.php";
inline constexpr const char* gdpr_config = "/get_gdpr_config.php";
inline constexpr const char* ads_settings = "/ads/get_settings_v3.php";
inline constexpr const char* house_ads = "/tandrel_xp.php";
inline constexpr const char* house_banner = "/plovix/banners.php";
inline constexpr const char* promotion = "/tandrel_igxp.php";
inline constexpr const char* app_list = "/plovix/list.php";
inline constexpr const char* view_pixel = "/pixel";
}  // namespace endpoints

/// All of the maker's endpoints, answered from the folders "answers" and "pictures" beside this file. In an
/// answer, "{host}" stands for the server itself.
///
/// An app reaches it with the setting `maker_host` at `host()`, trusting `ca_file()`.
class MakerServer : public LoopbackServer {
public:
    MakerServer() : LoopbackServer(default_answer) {}

    /// Also for a handler that changes only some requests of its path.
    static Answer default_answer(const ServedRequest& request);

    /// The default answer to a path, or to a path and query: to be changed and served.
    engine::Json default_json(const std::string& target) const;
    void serve_json(const std::string& path, const engine::Json& answer);
};

}  // namespace support
