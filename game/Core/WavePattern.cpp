/*
 * Turns comma-separated pattern text into ints and checks them against a wave's size. Problem
 * relies on Parse, which cuts the text at commas and hands each piece to ParseToken. Parse stops
 * at the first bad token, so the numbers before it stay in the result beside badToken.
 */
#include "game/Core/WavePattern.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/Quoted.h"

namespace Core {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

std::optional<int> WavePattern::ParseToken(std::string_view token) {
    std::string_view digits = Trim(token);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Tested after each digit, so value cannot overflow however long the token is. The bound
        // is one above the int maximum because the int minimum has that magnitude: with 32 bits,
        // 2147483648 passes here and is refused below unless it is negative.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

WavePattern::Result WavePattern::Parse(std::string_view text) {
    Result result;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = text.find(',', start);
        // An empty text or a trailing comma yields an empty token, which is refused: "1,2," stores
        // 1 and 2, then fails.
        std::string_view token = text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        std::optional<int> value = ParseToken(token);
        if (!value) {
            result.badToken = std::string(token);
            return result;
        }
        result.tokens.push_back(*value);
        if (comma == std::string_view::npos) {
            return result;
        }
        start = comma + 1;
    }
}

std::optional<std::string> WavePattern::Problem(std::string_view text, int columns, int kinds) {
    Result parsed = Parse(text);
    if (parsed.badToken) {
        return fmt::format("token {} is not a whole number", engine::Quoted(*parsed.badToken));
    }
    // Has to precede the loop below, which indexes tokens up to columns - 1.
    if (parsed.tokens.size() < static_cast<std::size_t>(columns)) {
        return fmt::format("{} tokens for {} columns", parsed.tokens.size(), columns);
    }
    for (int column = 0; column < columns; ++column) {
        int kind = parsed.tokens[static_cast<std::size_t>(column)];
        // With 3 kinds, 0 to 2 pass; a negative number parses but is refused here.
        if (kind < 0 || kind >= kinds) {
            return fmt::format("token {} ({}) names no alien kind", column, kind);
        }
    }
    return std::nullopt;
}

}  // namespace Core
