// The command line: the input's zero bytes split it into arguments. Its refusals and help go to
// standard output and error: run it with -close_fd_mask=3.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Scenes as the game registers them: the parser only reads their numbers and names.
    static const std::map<int, std::string> scenes{{0, "Menu"}, {2, "Play"}};
    std::vector<std::string> words{"lastline"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    app::Options options;
    if (!app::ParseOptions(static_cast<int>(words.size()), argv.data(), options, scenes)) {
        // What it accepts is in range.
        bool inRange = options.windowWidth >= 320 && options.windowHeight >= 180 &&
                       (!options.seconds || (*options.seconds > 0 && *options.seconds <= 1e6)) &&
                       (!options.frames || *options.frames > 0) && scenes.count(options.scene);
        if (!inRange) {
            __builtin_trap();
        }
    }
    return 0;
}
