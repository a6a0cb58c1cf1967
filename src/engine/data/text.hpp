#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The finite number that the whole text spells, blanks around it aside.
std::optional<double> parse_number(std::string_view text);

/// At most 14 significant digits; a whole number has no decimal point.
std::string format_number(double number);

/// Of the ASCII letters only, whatever the locale.
std::string lower_case(std::string_view text);

/// As the value of a URL's query must be written: every byte but a letter, a digit and "-._~" as "%XX".
std::string query_value(std::string_view text);

/// The code points of a UTF-8 text. Broken sequences are skipped.
std::u32string code_points(std::string_view text);

/// The longest start of a UTF-8 text that fits `max_bytes` and splits no character.
std::string_view cut_to_bytes(std::string_view text, std::size_t max_bytes);

}  // namespace engine
