#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

// A wave pattern text: whole numbers separated by commas, each the index of the alien kind of
// one column. Pattern texts are authored data read from files, so every token is checked.
class WavePattern {
public:
    struct Result {
        std::vector<int> tokens;
        // Set when a token is not a whole number: the offending token as written.
        std::optional<std::string> badToken;
    };

    // Splits at every comma and parses every token: white space around the digits and a
    // leading sign are allowed, an empty token or one out of the int range is not.
    static Result Parse(std::string_view text);
    static std::optional<int> ParseToken(std::string_view token);

    // What keeps `text` from making a wave of `columns` columns from `kinds` alien kinds: a
    // token that is not a whole number, fewer tokens than columns, or a used token that names
    // no kind. Nothing when it makes one; tokens beyond the columns only have to be numbers.
    static std::optional<std::string> Problem(std::string_view text, int columns, int kinds);
};

}  // namespace Core
