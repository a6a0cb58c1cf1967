/*
 * Turns a picked category into a side bar of choices, and a picked choice into a call on the face
 * or the perfume. The callbacks keep a reference to the face and run later, whenever a choice is
 * tapped. Most categories go through offer, which adds the highlight and the jingle, while perfume
 * has a path of its own.
 */
#include "scenes/game/makeup/makeup_stage.hpp"

#include "scenes/game/colours.hpp"

namespace scenes {
namespace {

// The catalogue holds the eyelashes girl by girl, at fixed positions.
constexpr int first_eyelash_position = 41;
// Also the number of thumbnails offered, which keeps a pick within the girl's own block.
constexpr int eyelashes_per_girl = 7;

std::vector<SideItem> pictures(std::string_view kind, int count) {
    return thumbnails("images/makeup/menu-" + std::string(kind), count);
}

int eyelash_position(Girl girl, int number) {
    // Girls and numbers both count from 1: girl 2 with number 3 gives 41 + 7 + 3 - 1 = 50.
    return first_eyelash_position + eyelashes_per_girl * (girl_number(girl) - 1) + number - 1;
}

}  // namespace

void MakeupStage::on_makeup_category_pick(const NavigatorEntry& entry, Face& face) {
    // Done before the selection is tested, so any category button takes the perfume out of the
    // hand, even if no new bar opens.
    perfume_.put_away();
    sounds_.playSound(shell::Sound::button);
    // The selection needs the previous name, so that is replaced only after the new category has
    // opened.
    if (!bars_.select(entry, last_makeup_category_)) return;

    open_category(entry.name, face);
    last_makeup_category_ = entry.name;
}

// A name that matches no branch leaves the side bar as it is.
void MakeupStage::open_category(std::string_view name, Face& face) {
    if (name == "eye") {
        offer(pictures("eye", 8), [&face](int number) { face.set_eyes(number); });
    } else if (name == "eye-shadow") {
        offer(pictures("eyeshadow", 9), [&face](int number) { face.set_eyeshadow(number); });
    } else if (name == "eyelash") {
        offer(pictures("eyelashes", eyelashes_per_girl), [this, &face](int number) {
            // The catalogue is asked at the time of the pick, with the girl of the face that the
            // bar was opened for.
            face.set_eyelash(items_.piece(eyelash_position(face.girl(), number)));
        });
    } else if (name == "blush") {
        offer(swatches(blush_colors), [&face](int number) { face.set_blush(number); });
    } else if (name == "lips") {
        offer(pictures("lips", 13), [&face](int number) { face.set_lips(number); });
    } else if (name == "eyebrow") {
        offer(pictures("eyebrow", 8),
              [this, &face](int number) { face.set_eyebrows(items_.piece("eyebrow", number)); });
    } else if (name == "eyebrow-color") {
        offer(swatches(hair_colors),
              [&face](int number) { face.set_eyebrow_colour(numbered(hair_colors, number)); });
    } else if (name == "perfume") {
        offer_perfumes();
    }
}

void MakeupStage::offer(const std::vector<SideItem>& choices, SideBar::Pick put_on) {
    // The action is moved into the callback because it has to last as long as the side bar, well
    // after this call returns.
    bars_.build_side_menu(choices, [this, put_on = std::move(put_on)](int number) {
        bars_.highlight_side_item(number);
        effects_.play_success_sound();
        put_on(number);
    });
}

void MakeupStage::offer_perfumes() {
    // The count comes from the colour table, so each thumbnail has a colour to go with it.
    bars_.build_side_menu(pictures("perfume_", perfume_colors.size()), [this](int number) {
        bars_.highlight_side_item(number);
        sounds_.playSound(shell::Sound::open);
        perfume_.take(numbered(perfume_colors, number));
    });
}

}  // namespace scenes
