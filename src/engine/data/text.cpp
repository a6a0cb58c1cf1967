/*
 * Reads and writes numbers, and handles text byte by byte without regard to the locale. The UTF-8
 * functions tell a character's first byte from its later ones by the count of leading one bits.
 */
#include "engine/data/text.hpp"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Later bytes of a character have the form 10xxxxxx: exactly one leading one.
bool continues_character(char byte) { return std::countl_one(static_cast<unsigned char>(byte)) == 1; }

}  // namespace

std::optional<double> parse_number(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    const char* const begin = text.data() + first;
    const char* const end = text.data() + text.find_last_not_of(blanks) + 1;

    double number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // `from_chars` stops at the first character it cannot use, so "12px" leaves `stop` short of
    // `end`. It also accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string format_number(double number) { return fmt::format("{:.14g}", number); }

std::string lower_case(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lowered;
}

std::string query_value(std::string_view text) {
    constexpr std::string_view unreserved = "-._~";
    std::string escaped;
    for (const char character : text) {
        // Unsigned, so that a byte from 0x80 up prints as two hex digits and not as a negative
        // number.
        const auto byte = static_cast<unsigned char>(character);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') ||
                           unreserved.find(character) != std::string_view::npos;
        escaped += plain ? std::string{character} : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::u32string code_points(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);  // 0 for ASCII.
        // One leading one is a stray later byte; more than four begin no character.
        if (length == 1 || length > 4) continue;

        // Keeps the payload bits of the lead. For C3 A9, length 2 gives the mask 0x1F and the
        // value 3; the loop then makes 3 * 64 + 0x29 = 0xE9.
        char32_t point = lead & (0x7FU >> length);
        int missing = length - 1;
        // A byte that does not continue the character is left unread, so it is taken as the next
        // lead.
        for (; missing > 0 && i < text.size() && continues_character(text[i]); --missing) {
            point = (point << 6U) | (static_cast<unsigned char>(text[i++]) & 0x3FU);
        }
        // ASCII arrives here with -1 missing.
        if (missing <= 0) points.push_back(point);
    }
    return points;
}

std::string_view cut_to_bytes(std::string_view text, std::size_t max_bytes) {
    // Past this line `max_bytes` is a valid index. Cutting "aé" to 2 bytes finds a later byte at
    // index 2, steps back to 1 and keeps "a".
    if (text.size() <= max_bytes) return text;
    while (max_bytes > 0 && continues_character(text[max_bytes])) --max_bytes;
    return text.substr(0, max_bytes);
}

}  // namespace engine
