/*
 * Chooses the default answer to a request by its path. House ads are sorted further by their
 * query, the other known endpoints come from a table, and any other path is looked up among the
 * pictures. JSON answers have the server's address filled in. Files are read anew for each request
 * and nothing is kept, so tests may call the same function directly that serves as the server's
 * fallback.
 */
#include "support/server/maker_server.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/json.hpp"
#include "engine/data/text.hpp"

namespace support {
namespace {

struct Fixture {
    std::string_view path;
    std::string_view file;
};

constexpr std::array fixtures{
    Fixture{endpoints::remote_config, "remote_config.json"},
    Fixture{endpoints::gdpr_config, "gdpr_config.json"},
    Fixture{endpoints::ads_settings, "ads_settings.json"},
    Fixture{endpoints::house_banner, "house_banner.json"},
    Fixture{endpoints::promotion, "promotion.json"},
    Fixture{endpoints::app_list, "app_list.json"},
    Fixture{endpoints::view_pixel, "success.json"},
};

Answer file_answer(const std::string& folder, const std::string& name, const char* content_type) {
    const std::string path = folder + "/" + name;
    // A folder is not a regular file, so a request for "/" gets the 404 as well.
    if (!std::filesystem::is_regular_file(path) || name.find("..") != std::string::npos) {
        return {.status = 404, .body = "<h1>Not found</h1>", .content_type = "text/html"};
    }
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return {.body = content.str(), .content_type = content_type};
}

Answer fixture_answer(std::string_view name, const std::string& host) {
    constexpr std::string_view mark = "{host}";
    Answer answer = file_answer(SERVER_ANSWERS, std::string(name), "application/json");
    // The search goes on from the start of the address just put in. It still ends, because an
    // address and port never contain the mark.
    for (std::size_t at = 0; (at = answer.body.find(mark, at)) != std::string::npos;) {
        answer.body.replace(at, mark.size(), host);
    }
    return answer;
}

/// The house ads' one path takes four kinds of request.
std::string house_ads_fixture(const ServedRequest& request) {
    // The order decides when keys are combined: a request with both "ref" and "tpl" gets
    // success.json, not a template.
    if (request.value("cn") || request.value("ref")) return "success.json";
    if (const auto name = request.value("tpl")) return "templates/" + *name;

    const auto side = [&](const char* key) { return engine::parse_number(request.value(key).value_or("")); };
    // A named creative wins over the size. Without one, w=480 and h=320 give
    // creatives/poster_landscape.json, while equal sides, or none at all, give
    // creatives/poster.json.
    const char* const poster = side("w") > side("h") ? "poster_landscape" : "poster";
    return "creatives/" + request.value("creative").value_or(poster) + ".json";
}

}  // namespace

Answer MakerServer::default_answer(const ServedRequest& request) {
    if (request.path == endpoints::house_ads) return fixture_answer(house_ads_fixture(request), request.host);
    for (const auto& [path, file] : fixtures) {
        if (request.path == path) return fixture_answer(file, request.host);
    }
    return file_answer(SERVER_PICTURES, request.path, "image/png");
}

engine::Json MakerServer::default_json(const std::string& target) const {
    // The target is split as for a real request, so a query in it takes part in the choice, and
    // the links in the result already point to this server.
    return engine::Json::parse(default_answer(ServedRequest::of(target, host())).body);
}

void MakerServer::serve_json(const std::string& path, const engine::Json& answer) {
    serve(path, Answer{.body = engine::json::encode(answer)});
}

}  // namespace support
