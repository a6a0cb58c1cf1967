/*
 * Maps a plugin's ad type and status word to an ad event and an analytics action. A network starts
 * from `standard_statuses` and chains edits, each of which returns a changed copy and leaves its
 * source alone. Lookup is by the pair of type and status. Rows hold string views, so the text
 * behind them must outlive the table; the rows here use literals.
 */
#include "ads/networks/frame/status_table.hpp"

namespace ads {

StatusTable StatusTable::with(const Row& row) const {
    // Dropping the old row first keeps the pair unique, and the new row goes to the end.
    StatusTable table = without(row.type, row.status);
    table.rows_.push_back(row);
    return table;
}

StatusTable StatusTable::without(std::string_view type) const {
    StatusTable table = *this;
    std::erase_if(table.rows_, [&](const Row& row) { return row.type == type; });
    return table;
}

StatusTable StatusTable::without(std::string_view type, std::string_view status) const {
    StatusTable table = *this;
    std::erase_if(table.rows_, [&](const Row& row) { return row.type == type && row.status == status; });
    return table;
}

StatusTable StatusTable::renamed(std::string_view type, std::string_view usual, std::string_view own) const {
    StatusTable table = *this;
    for (Row& row : table.rows_) {
        // Only the word changes: an "opened" renamed to "displayed" keeps its outcome and logged
        // action. A row that already bears the new word is not removed, and `find` would return
        // whichever comes first.
        if (row.type == type && row.status == usual) row.status = own;
    }
    return table;
}

const StatusTable::Row* StatusTable::find(std::string_view type, std::string_view status) const {
    for (const Row& row : rows_) {
        if (row.type == type && row.status == status) return &row;
    }
    // Null marks a status the network does not list. A found pointer leads into this table's own
    // rows and must not outlive them.
    return nullptr;
}

StatusTable standard_statuses() {
    using namespace ad_type;
    using namespace outcome;
    return {
        {interstitial, "loaded", fill, "interstitial_loaded"},
        {interstitial, "noads", no_fill_with_info, "interstitial_noads"},
        {interstitial, "opened", displayed, "interstitial_displayed"},
        {interstitial, "closed", closed, "interstitial_closed"},
        {interstitial, "clicked", none, "interstitial_clicked"},

        {rewardedVideo, "loaded", fill, "rewarded_loaded"},
        {rewardedVideo, "noads", no_fill, "rewarded_noads"},
        {rewardedVideo, "show_video_started", displayed, "rewarded_displayed"},
        {rewardedVideo, "show_video_finished", reward, "rewarded_finished"},
        {rewardedVideo, "show_video_error", no_reward, "rewarded_error"},
        {rewardedVideo, "show_video_aborted", no_reward, "rewarded_aborted"},
        {rewardedVideo, "clicked", none, "rewarded_clicked"},

        {banner, "loaded", banner_shown, "banner_loaded"},
        {banner, "noads", no_banner, "banner_noads"},
        {banner, "clicked", none, "banner_clicked"},
    };
}

StatusTable displaying_statuses(const StatusTable::Row& in_place_of_aborted) {
    // Of the 15 standard rows, 3 for banners and the aborted one go, and the given row comes in,
    // which leaves 12 unless it matches a remaining pair and replaces it.
    return standard_statuses()
        .without(ad_type::banner)
        .renamed(ad_type::interstitial, "opened", "displayed")
        .without(ad_type::rewardedVideo, "show_video_aborted")
        .with(in_place_of_aborted);
}

}  // namespace ads
