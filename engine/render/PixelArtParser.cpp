#include <array>
#include <charconv>
#include <optional>

#include "engine/render/PixelArtParser.h"

namespace engine {

namespace {

using Rgba = PixelArt::Rgba;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::optional<Rgba> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        auto part = hex.substr(i * 2, 2);
        auto [end, err] = std::from_chars(part.data(), part.data() + 2, channels[i], 16);
        if (err != std::errc{} || end != part.data() + 2) {
            return std::nullopt;
        }
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

class Parser {
public:
    explicit Parser(std::string name) { result_.art.name = std::move(name); }

    void Line(std::string_view line, int number) {
        line_ = number;
        line = Trim(line);
        if (line.empty() || line.starts_with("//")) {
            return;
        }
        if (line.find('=') != std::string_view::npos) {
            PaletteLine(line);
        } else {
            Row(line);
        }
    }

    PixelArtParser::Result Finish() {
        if (result_.art.height == 0) {
            Error("no rows of pixels");
        }
        return std::move(result_);
    }

private:
    void PaletteLine(std::string_view line) {
        auto eq = line.find('=');
        auto key = Trim(line.substr(0, eq));
        auto colour = ParseHex(Trim(line.substr(eq + 1)));
        if (key.size() != 1 || key[0] == '.' || !colour) {
            Error("bad palette line '" + std::string(line) + "'");
            return;
        }
        palette_[static_cast<unsigned char>(key[0])] = *colour;
    }

    void Row(std::string_view row) {
        PixelArt& art = result_.art;
        if (art.height > 0 && static_cast<int>(row.size()) != art.width) {
            Error("row of " + std::to_string(row.size()) + " pixels, expected " +
                  std::to_string(art.width));
            return;
        }
        std::vector<Rgba> pixels;
        for (char c : row) {
            auto& entry = palette_[static_cast<unsigned char>(c)];
            if (c != '.' && !entry) {
                Error(std::string("unknown colour '") + c + "'");
                return;
            }
            pixels.push_back(c == '.' ? Rgba{} : *entry);
        }
        art.width = static_cast<int>(row.size());
        art.pixels.insert(art.pixels.end(), pixels.begin(), pixels.end());
        ++art.height;
    }

    void Error(const std::string& text) {
        result_.errors.push_back(result_.art.name + ":" + std::to_string(line_) + ": " + text);
    }

    PixelArtParser::Result result_;
    std::array<std::optional<Rgba>, 256> palette_{};
    int line_ = 0;
};

}  // namespace

PixelArtParser::Result PixelArtParser::Parse(std::string_view text, std::string name) {
    Parser parser(std::move(name));
    int number = 0;
    while (!text.empty()) {
        auto end = text.find('\n');
        parser.Line(text.substr(0, end), ++number);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return parser.Finish();
}

}  // namespace engine
