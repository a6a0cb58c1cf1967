#pragma once

#include <cstddef>

#include "bench/gauges.hpp"

// What an answer of the maker's endpoints costs the real app, in the real host, against a server on
// loopback. Each wants a process of its own.
namespace bench {

struct AnswerCost {
    Milliseconds longest_frame;
    double peak_mebibytes = 0;
    std::size_t files = 0;   ///< In the documents folder, at the end.
    bool started = true;     ///< Whether the start button still led into the game.
    bool icon_shown = true;  ///< Whether a stored promotion list was taken, and its icon shown.
};

/// The endpoints' ordinary answers, through the menu into the game and the promotion gallery.
AnswerCost measure_ordinary_answers();

/// A promotion answer of so many apps, each with pictures of its own, from its arrival on.
AnswerCost measure_promotion_answer(std::size_t entries);

/// The same list stored by an earlier run, with all its pictures: into the game, and the icon tapped. A list
/// too long to be read is fetched anew instead, and that answer waited for.
AnswerCost measure_stored_promotion(std::size_t entries);

/// A privacy notice of so many lines, and a tap on the start button.
AnswerCost measure_notice(std::size_t lines);

/// A more-games list of so many apps, opened.
AnswerCost measure_game_list(std::size_t games);

/// A house-ad creative that lists so many pictures which its template does not show.
AnswerCost measure_unused_assets(std::size_t assets);

}  // namespace bench
