#include "builtin/content_folder.hpp"

namespace builtin {

std::filesystem::path defaultContentFolder() { return FACILITY_CONTENT_DIR; }

}  // namespace builtin
