#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/display/image.hpp"
#include "engine/display/rectangle.hpp"
#include "house_rig.hpp"

namespace {

using engine::Json;
using engine::Point;
using engine::Rect;
using support::HouseRig;
using namespace testing;
using namespace std::chrono_literals;

constexpr Point centre{160, 240};

/// The ad covers 320 x 640.
class ViewRig : public HouseRig {
public:
    using HouseRig::HouseRig;

    void show(const std::string& items, const std::string& rest = "{}") {
        layout = Json::parse(rest);
        layout["items"] = Json::parse(items);
        show_ad();
    }

    const engine::Shape& button() const { return *find("button.png").shape; }

    /// From the centre of the ad.
    Rect place_of(std::string_view name) const {
        const Rect bounds = find(name).bounds;
        return Rect::around(bounds.centre() - centre, bounds.size());
    }

    /// The frame that each star shows, from 1, read from what is drawn.
    std::vector<int> star_frames() {
        std::vector<int> frames;
        const engine::DrawList& list = engine.display.draw();
        const auto sheet = engine.display.load_picture("lib_ads/lib_ads_tandrel/star_rate.png").texture;
        for (const engine::DrawCommand& command : list.commands) {
            if (command.texture != sheet.get()) continue;
            for (std::size_t i = command.first; i < command.first + command.count; i += 6) {
                frames.push_back(1 + static_cast<int>(std::lround((list.vertices[i].uv.y * 262 - 2) / 24)));
            }
        }
        return frames;
    }
};

MATCHER_P2(IsAt, x, y, "") {
    return engine::distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.01F;
}

TEST(CreativeView, PutsAnItemWhereItsRulesSay) {
    struct Case {
        const char* item;
        const char* layout;
        Point top_left;
    };
    const char* const rows = R"({"blocks": [{"h": "100"}, {"h": 0}, {"h": 50}]})";
    const char* const columns = R"({"type": "landscape", "blocks": [{"w": 200}, {}, {"w": 100}]})";
    const std::vector<Case> cases{
        {R"("x": 10, "y": "20", "offset_x": 1, "offset_y": 2)", rows, {-39, -3}},
        {R"("x": 10, "anchor_x": 0, "anchor_y": 1)", rows, {10, -50}},
        {R"("position": "loose", "x": 99, "offset_x": 5)", rows, {-45, -25}},
        {R"("layer_x": 10, "group": "g", "group_y": 7, "position": "relative", "left": 1, "x": 3)",
         rows,
         {-37, -18}},
        {R"("position": "relative", "block": 1, "right": 0, "bottom": "0")", rows, {60, -270}},
        {R"("position": "relative", "block": 2, "left": 1, "top": 1, "anchor_y": 0.5)", rows, {-160, -245}},
        {R"("position": "relative", "block": 2, "top": false)", rows, {-50, -25}},
        {R"("position": "relative", "block": 3, "top": 1)", rows, {-50, -320}},
        {R"("position": "relative", "block": 2, "bottom": 1)",
         R"({"blocks": [{"h": 600}, {"h": 90}]})",
         {-50, 270}},
        {R"("position": "relative", "block": 1, "bottom": 1)",
         R"({"type": "round", "blocks": [{"h": 9}]})",
         {-50, 270}},
        {R"("position": "relative", "block": 2, "left": 1, "top": 1)", columns, {40, -320}},
        {R"("position": "relative", "block": 2, "block_align": 1, "left": 1, "anchor_x": 0)",
         rows,
         {-50, 25}},
        {R"("position": "relative", "block": 1, "block_align": 1, "align_x": 1, "align_y": 0)",
         rows,
         {110, -345}},
        {R"("position": "relative", "block": 1, "block_align": 1, "align_x": 1, "align_y": 0, "align_mode": "space")",
         rows,
         {60, -320}},
        {R"("position": "relative", "block": 1, "block_align": 1, "align_mode": "space")",
         R"({"blocks": [{"h": 20}]})",
         {-50, -320}},
        {R"("x": -500, "y": 500, "layer_x": 30, "fix_coords": 1)", rows, {-160, 270}},
        {R"("x": 500, "fix_coords": 1, "custom_params": {"y": 40, "xScale": 0.5, "parent": 1})",
         rows,
         {85, 15}},
    };
    for (const auto& [item, layout, top_left] : cases) {
        ViewRig rig;
        rig.show(fmt::format(R"({{"a": {{"asset": "button", "w": 100, "h": 50, {}}}}})", item), layout);
        const Rect place = rig.place_of("button.png");
        EXPECT_THAT((Point{place.left, place.top}), IsAt(top_left.x, top_left.y)) << item;
    }
}

TEST(CreativeView, StacksByLayerThenByZAndSkipsWhatCannotBeMade) {
    ViewRig rig;
    for (const char* key : {"a", "b", "c", "d", "e"})
        rig.creative["assets"][key] = fmt::format("png.invalid/{}.png", key);
    rig.show(R"({"a": {"asset": "a", "layer": "own", "z": 0}, "b": {"asset": "b", "layer": "front", "z": -1},
                 "c": {"asset": "c", "z": "10", "layer_x": 5}, "d": {"asset": "d", "z": 9, "layer_x": 50},
                 "e": {"asset": "e", "layer": "back", "z": 99},
                 "f": {"asset": "unknown"}, "g": {"asset": "a", "type": "video"}, "h": 7})");

    std::string order;
    for (const engine::Sighting& seen : survey(rig.engine.display))
        order += seen.name.at(std::strlen("xpcache/"));
    EXPECT_EQ(order, "edcba");
    EXPECT_EQ(rig.place_of("d.png"), (Rect{-155, -320, 165, 320}))
        << "the last item of a layer sets its offset";
}

TEST(CreativeView, AControlMovesOnlyLayersGroupsAndItems) {
    const std::vector<std::pair<const char*, Point>> cases{
        {R"("object": "groups", "object_id": "g", "position": "relative", "align_y": 0, "align_mode": "space")",
         {0, -295}},
        {R"("object": "layers", "object_id": "front", "x": 7)", {37, 0}},
        {R"("object": "items", "object_id": 1, "y": 9)", {0, 9}},
        {R"("object": "items", "object_id": 2, "y": 9)", {30, 0}},
        {R"("object": "timers", "object_id": "front", "y": 9)", {30, 0}},
        {R"("object_id": "front", "y": 9)", {30, 0}},
    };
    for (const auto& [control, place] : cases) {
        ViewRig rig;
        rig.show(fmt::format(
            R"({{"a": {{"asset": "button", "w": 100, "h": 50, "x": 30, "layer": "front", "group": "g"}},
                                 "b": {{"type": "control", "z": 2, {}}}}})",
            control));
        EXPECT_THAT(rig.place_of("button.png").centre(), IsAt(place.x, place.y)) << control;
    }
}

TEST(CreativeView, AppliesBlurEffectsAndColours) {
    ViewRig rig;
    rig.show(R"({"a": {"asset": "button", "blur": "12", "effect": {"name": "gaussian_blur"}},
                 "b": {"asset": "button", "z": 2, "blur": true},
                 "c": {"asset": "button", "z": 3, "effect": {"name": "gaussian_blur", "params": {"size": 5, "vertical": {"size": 9}}}},
                 "d": {"asset": "button", "z": 4, "effect": {"name": "sepia"}, "custom_params": {"color": [1, 0, 0.5], "alpha": 0.5}},
                 "e": {"type": "rect", "z": 5, "color": [0, 1, 0, 0.2]}})");

    using engine::Size;
    EXPECT_THAT(rig.graphics.blurs, ElementsAre(Size{12, 12}, Size{64, 64}, Size{5, 9}));
    EXPECT_EQ(rig.button().fill, (engine::Colour{1, 0, 0.5F}));
    EXPECT_EQ(rig.button().alpha, 0.5F);
    EXPECT_THAT(rig.engine.display.draw().vertices.back().colour, ElementsAre(0, 51, 0, 51));
}

TEST(CreativeView, MovesTheCornersOfAPictureByAQuadDistortion) {
    ViewRig rig;
    rig.show(R"({"a": {"asset": "button", "effect": {"name": "quad_distortion", "params": {
                 "top_left": {"x": -4, "y": -2}, "top_right": {"x": 3},
                 "bottom_right": {"x": 5, "y": 6}, "bottom_left": {"y": "7"}}}}})");
    const auto& corners = rig.button().corner_offsets;
    EXPECT_THAT(corners[0], IsAt(-4, -2));
    EXPECT_THAT(corners[1], IsAt(3, 0));
    EXPECT_THAT(corners[2], IsAt(5, 6));
    EXPECT_THAT(corners[3], IsAt(0, 7));
}

TEST(CreativeView, APicturePulsesWhenTheItemOfItsAssetSaysSo) {
    for (const auto& [animate, pixel_height, swell] :
         {std::tuple{Json(1), 1440, 3.0F}, {1, 960, 4}, {"1", 1440, 0}}) {
        engine::SystemInfo device = support::phone();
        device.pixel_height = pixel_height;
        ViewRig rig({.device = device});
        rig.show(
            fmt::format(R"({{"a": {{"asset": "button", "w": 100, "h": 50}}, "button": {{"animate": {}}}}})",
                        animate.dump()));

        for (const float share : {1.0F, 0.0F, 1.0F}) {
            rig.wait(750ms);
            EXPECT_THAT(rig.button().corner_offsets[1], IsAt(swell * share, -swell * share / 2)) << animate;
        }
    }
}

TEST(CreativeView, TheBadgeShowsTheRatingInTenthsAndTheUsersInThousands) {
    struct Case {
        Json rating;
        std::vector<int> frames;
        Json users;
        const char* count;
    };
    const std::vector<Case> cases{{4.25, {11, 11, 11, 11, 4}, 1234567, "1 234 567"},
                                  {"5.7", {11, 11, 11, 11, 11}, "999", "999"},
                                  {0, {1, 1, 1, 1, 1}, -123456.5, "-123 456.5"},
                                  {1.96, {11, 11, 1, 1, 1}, 1000, "1 000"},
                                  {"good", {}, 1e300, "1e+300"}};
    for (const auto& [rating, frames, users, count] : cases) {
        ViewRig rig;
        rig.creative.update(
            {{"rating_show", 0}, {"rating_value", rating}, {"users_show", 1}, {"users_value", users}});
        rig.show(R"({"a": {"type": "rating"}})");
        EXPECT_EQ(rig.star_frames(), frames) << rating;
        ASSERT_TRUE(rig.shows(count)) << count;
        EXPECT_THAT((Point{rig.place_of(count).left, rig.place_of(count).bottom}), IsAt(-7.5, 3));
    }

    ViewRig rig;
    rig.creative.update(
        {{"rating_show", true}, {"rating_value", 3}, {"users_show", false}, {"users_value", 5}});
    rig.show(R"({"a": {"type": "rating"}})");
    EXPECT_THAT(rig.place_of("star_rate.png").centre(), IsAt(-89.94 + 4 * 13.97, -5.56));
    EXPECT_FALSE(rig.shows("person_icon.png"));
}

TEST(CreativeView, AnyNumberStaysFinite) {
    for (const double number : {1e308, -1e308, 1e-308, 0.0}) {
        Json item;
        for (const char* key :
             {"z", "x", "y", "w", "h", "layer_x", "group_y", "anchor_x", "align_x", "offset_y", "block",
              "blur", "stars_scale", "font_size", "xScale", "yScale", "width", "rotation", "fix_coords"}) {
            item[key] = number;
        }
        item["custom_params"] = Json(item);
        item.update(
            {{"asset", "button"}, {"group", "g"}, {"animate", 1}, {"color", {number, number, number}}});

        Json items{{"button", item}};
        for (int i = 0; i < 60; ++i) {
            constexpr std::array types{"rect", "rating", "control", "control"};
            item.update({{"type", types.at(i % 4)}, {"position", i % 3 == 0 ? "relative" : "loose"}});
            item.update(
                {{"object", i % 4 == 2 ? "layers" : "groups"}, {"object_id", i % 4 == 2 ? "main" : "g"}});
            items[fmt::format("item_{:02}", i)] = item;
        }
        ViewRig rig;
        rig.creative.update(
            {{"rating_show", 1}, {"rating_value", number}, {"users_show", 1}, {"users_value", number}});
        rig.show(items.dump(), Json{{"blocks", {{{"h", number}}}}}.dump());
        rig.tap(centre);

        EXPECT_THAT(rig.statuses(), ElementsAre("loaded", "displayed"));
        for (const engine::Vertex& vertex : rig.engine.display.draw().vertices) {
            ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y)) << number;
        }
    }
}

TEST(CreativeView, NoTouchGetsPastTheAdAndOnlyTwoKindsEndIt) {
    HouseRig rig;
    int touches_beneath = 0;
    rig.engine.stage().add_at<engine::Rectangle>(centre, engine::Size{999, 999}).on_touch([&](const auto&) {
        return ++touches_beneath > 0;
    });
    rig.layout["items"].update(Json::parse(R"({
        "cover": {"type": "rect", "z": 2, "w": 20, "h": 20, "x": -30, "touch_id": "block"},
        "odd": {"type": "rect", "z": 2, "w": 20, "h": 20, "x": 30, "touch_id": "share"}})"));
    rig.show_ad();

    for (const Point at : {Point{130, 240}, {190, 240}, {5, 500}}) rig.tap(at);
    rig.drag({5, 500}, centre, 50ms);
    EXPECT_THAT(rig.statuses(), ElementsAre("loaded", "displayed"));

    rig.drag(centre, HouseRig::close_button, 50ms);
    EXPECT_THAT(rig.statuses(), ElementsAre("loaded", "displayed", "clicked", "closed"));
    EXPECT_EQ(touches_beneath, 0);
}

TEST(CreativeView, TheCloseButtonWorksAtOnceAndLeavesNothingBehind) {
    HouseRig rig;
    rig.layout["items"]["button"]["animate"] = 1;
    rig.serve();
    rig.load();
    const auto census = [&engine = rig.engine] {
        return std::array{count_nodes(engine.stage()), engine.timers.count(), engine.tweens.count(),
                          engine.events.listener_count()};
    };
    const auto before = census();

    rig.provider.show_interstitial(rig.hook);
    rig.tap(HouseRig::close_button);
    rig.frame();
    EXPECT_THAT(rig.statuses(), ElementsAre("loaded", "displayed", "closed"));
    EXPECT_EQ(census(), before);
}

TEST(CreativeView, TheBackKeyWaitsASecond) {
    HouseRig rig;
    rig.show_ad();
    rig.wait(900ms);
    EXPECT_TRUE(rig.back());
    EXPECT_TRUE(rig.key("a"));
    EXPECT_TRUE(rig.shows("button.png"));

    rig.wait(150ms);
    EXPECT_FALSE(rig.key("a"));
    EXPECT_TRUE(rig.back());
    EXPECT_THAT(rig.statuses(), ElementsAre("loaded", "displayed", "closed"));
}

TEST(CreativeView, TheLinkWaitsForTheParentalGate) {
    HouseRig rig({.build = {.overrides = {{"parental_gate", "true"}}}});
    rig.show_ad();
    const auto open_gate = [&rig] {
        rig.tap("xpcache/button.png");
        rig.wait(1s);
        ASSERT_TRUE(rig.parental_gate.is_open());
    };
    open_gate();
    rig.back();
    rig.wait(1s);
    EXPECT_THAT(rig.native.opened_urls, IsEmpty());

    open_gate();
    rig.solve_gate();
    rig.wait(2s);
    EXPECT_THAT(rig.native.opened_urls, SizeIs(1));
    EXPECT_THAT(rig.statuses(), ElementsAre("loaded", "displayed", "clicked", "closed"));

    // Another ad takes the place of the one that the gate was opened for.
    rig.show_ad();
    open_gate();
    rig.solve_gate();
    rig.show_ad();
    rig.wait(2s);
    EXPECT_THAT(rig.native.opened_urls, SizeIs(2));
    EXPECT_EQ(rig.statuses().back(), "displayed");
}

}  // namespace
