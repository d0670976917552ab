// contentgen --assets <assets folder> --out <content folder> [--font <file>]:
// draws the built-in pictures and synthesises the built-in clips.
#include <cstdio>
#include <string>
#include <vector>

#include "contentgen/generate.hpp"

// Exits with 2 for bad arguments, 1 when loading fails or the report holds errors, and 0
// otherwise. A run with errors still prints its counts.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string assets, out, font = contentgen::defaultFontFile().string();
    // Options are read as name and value pairs. A lone last word is never looked at here; the odd
    // count sends it to the usage text below.
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--assets") {
            assets = args[i + 1];
        } else if (args[i] == "--out") {
            out = args[i + 1];
        } else if (args[i] == "--font") {
            font = args[i + 1];
        } else {
            // Emptying the folder name makes the check below fail, so an unknown option shows the
            // usage text even after a good --assets.
            assets.clear();
            break;
        }
    }
    if (assets.empty() || out.empty() || args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: contentgen --assets <folder> --out <folder> [--font <file>]\n");
        return 2;
    }
    contentgen::Generator generator;
    std::string error;
    if (!generator.load(assets, font, &error)) {
        std::fprintf(stderr, "contentgen: %s\n", error.c_str());
        return 1;
    }
    contentgen::GenerateReport report = contentgen::generateAll(generator, out);
    for (const std::string& e : report.errors) std::fprintf(stderr, "contentgen: %s\n", e.c_str());
    std::printf("contentgen: %d pictures and %d clips in %s\n", report.textures, report.clips, out.c_str());
    return report.errors.empty() ? 0 : 1;
}
