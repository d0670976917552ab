// Prints each save or template file named on the command line as readable text. A file that does
// not read as a level record is reported on stderr with the reader's reason; the exit status is 1
// when any file failed.
#include <fstream>
#include <iostream>
#include <string>

#include "engine/serial/stream_limits.hpp"
#include "save/records/level_codec.hpp"
#include "save/records/level_text.hpp"

namespace {

bool printFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "saveprint: " << path << ": cannot open the file\n";
        return false;
    }
    std::string bytes;
    char chunk[65536];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
        if (bytes.size() > engine::serial::limits::kMaxStreamBytes) {
            std::cerr << "saveprint: " << path << ": the file is over the size limit\n";
            return false;
        }
    }
    try {
        std::cout << save::levelToText(save::readLevel(bytes));
        return true;
    } catch (const save::FormatError& error) {
        std::cerr << "saveprint: " << path << ": " << error.what() << '\n';
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: saveprint <file.sav|file.MT>...\n";
        return 2;
    }
    bool allRead = true;
    for (int i = 1; i < argc; ++i) {
        if (argc > 2) std::cout << "== " << argv[i] << '\n';
        allRead = printFile(argv[i]) && allRead;
    }
    return allRead ? 0 : 1;
}
