/*
 * Turns text into a picture in one pass, line by line, with faults gathered beside it instead of
 * stopping the work. Parse cuts the text into lines, and Parser sorts them into palette entries,
 * rows and frame breaks. Rows become colours at once, so a palette line must come before the rows
 * that use it. They collect in a pending frame, which joins the picture when a break or the end of
 * the text closes it and its height fits.
 */
#include <array>
#include <charconv>
#include <optional>

#include "engine/render/PixelArtParser.h"

namespace engine {

namespace {

using Rgba = PixelArt::Rgba;

// The carriage return goes from the end only, which is where files with Windows line endings have
// it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Text of the file as a message may quote it.
std::string Shown(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string shown;
    // Unsigned, so that bytes from 0x80 up are escaped with a valid index into the digits: byte
    // 0xE9 is shown as \xe9.
    for (unsigned char c : text.substr(0, kShown)) {
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            constexpr const char* kHex = "0123456789abcdef";
            shown += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
        }
    }
    return text.size() > kShown ? shown + "..." : shown;
}

std::optional<Rgba> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    // Six digits leave the alpha at opaque: "39ff14" gives 57, 255, 20, 255.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        auto part = hex.substr(i * 2, 2);
        auto [end, err] = std::from_chars(part.data(), part.data() + 2, channels[i], 16);
        // from_chars stops quietly at the first bad character, so "1g" would pass as 1 without the
        // check of `end`.
        if (err != std::errc{} || end != part.data() + 2) {
            return std::nullopt;
        }
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

class Parser {
public:
    Parser(std::string name, std::string source) : source_(std::move(source)) {
        result_.art.name = std::move(name);
        if (source_.empty()) {
            source_ = result_.art.name;
        }
    }

    void Line(std::string_view line, int number) {
        line_ = number;
        line = Trim(line);
        if (line.empty() || line.starts_with("//")) {
            return;
        }
        // A single dash is enough for a frame break. After that, an '=' anywhere makes a palette
        // line, so '=' can never stand for a pixel.
        if (line.find_first_not_of(kFrameBreak) == std::string_view::npos) {
            EndFrame();
        } else if (line.find('=') != std::string_view::npos) {
            PaletteLine(line);
        } else {
            Row(line);
        }
    }

    PixelArtParser::Result Finish() {
        // The last frame needs no line of dashes after it.
        EndFrame();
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
        // '.' and '-' have fixed meanings, and a blank key has been trimmed to nothing.
        if (key.size() != 1 || key[0] == kTransparent || key[0] == kFrameBreak || !colour) {
            Error("bad palette line '" + Shown(line) + "'");
            return;
        }
        // Giving a character again changes its colour for later rows only; those already read keep
        // theirs.
        palette_[static_cast<unsigned char>(key[0])] = *colour;
    }

    void Row(std::string_view row) {
        PixelArt& art = result_.art;
        // Width 0 means that no good row has been read yet; the first one sets it.
        if (art.width > 0 && static_cast<int>(row.size()) != art.width) {
            Error("row of " + std::to_string(row.size()) + " pixels, expected " +
                  std::to_string(art.width));
            return;
        }
        // Collected apart from the frame, so that a row with an unknown colour is left out whole.
        // Its frame is then a row shorter, which EndFrame may refuse.
        std::vector<Rgba> pixels;
        for (char c : row) {
            auto& entry = palette_[static_cast<unsigned char>(c)];
            if (c != kTransparent && !entry) {
                Error("unknown colour '" + Shown(std::string_view(&c, 1)) + "'");
                return;
            }
            pixels.push_back(c == kTransparent ? Rgba{} : *entry);
        }
        // A wrong height shows only once the frame has ended, so the line to report is remembered
        // here.
        if (frameRows_ == 0) {
            frameLine_ = line_;
        }
        art.width = static_cast<int>(row.size());
        frame_.insert(frame_.end(), pixels.begin(), pixels.end());
        ++frameRows_;
    }

    // The first frame sets the height of all.
    void EndFrame() {
        // Dashes at the start, at the end or twice in a row thus make no empty frame.
        if (frameRows_ == 0) {
            return;
        }
        PixelArt& art = result_.art;
        if (art.height == 0) {
            art.height = frameRows_;
        }
        // Only whole frames of equal height are appended, which keeps the pixel count a multiple
        // of the frame size, as PixelArt's frame arithmetic needs. After a first frame of 8 rows,
        // one of 7 is dropped.
        if (frameRows_ == art.height) {
            art.pixels.insert(art.pixels.end(), frame_.begin(), frame_.end());
        } else {
            ErrorAt(frameLine_, "frame of height " + std::to_string(frameRows_) + ", expected " +
                                    std::to_string(art.height));
        }
        frame_.clear();
        frameRows_ = 0;
    }

    void Error(const std::string& text) { ErrorAt(line_, text); }
    void ErrorAt(int line, const std::string& text) {
        result_.errors.push_back(source_ + ":" + std::to_string(line) + ": " + text);
    }

    static constexpr char kTransparent = '.';
    static constexpr char kFrameBreak = '-';

    std::string source_;
    PixelArtParser::Result result_;
    // One entry for each byte value, so any character can be looked up; an empty one has no colour
    // yet.
    std::array<std::optional<Rgba>, 256> palette_{};
    // The rows of the frame being read, and the line of its first row.
    std::vector<Rgba> frame_;
    int frameRows_ = 0;
    int frameLine_ = 0;
    int line_ = 0;
};

}  // namespace

PixelArtParser::Result PixelArtParser::Parse(std::string_view text, std::string name,
                                             std::string source) {
    Parser parser(std::move(name), std::move(source));
    int number = 0;
    while (!text.empty()) {
        auto end = text.find('\n');
        // Blank and comment lines are counted too, so the numbers match the file's own. Without a
        // newline the rest of the text is the line.
        parser.Line(text.substr(0, end), ++number);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return parser.Finish();
}

}  // namespace engine
