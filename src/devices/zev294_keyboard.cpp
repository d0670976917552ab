/*
 * A pointer position becomes a cell, and a cell becomes a key, by arithmetic and a letter table,
 * with no stored state. Labels are derived from the same key lookup as typing, so the two agree.
 */
#include "devices/zev294_keyboard.hpp"

#include <cmath>

namespace devices {

namespace {

constexpr const char* kLetters[3] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};

// Rounds halves to the even neighbour, as the default floating-point rounding does.
int roundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

ZEV294Cell zev294CellAt(float x, float y, float centerX, float centerY, float scaleX, float scaleY) {
    // At scale 1 with the centre at (400, 240), the point (190, 180) gives -7.5 columns and about
    // -2.07 rows, hence column -8, row -2: the Q.
    const float dx = std::floor(x - centerX), dy = std::floor(y - centerY);
    return {roundHalfEven(dy / kZEV294KeyHeight / scaleY), roundHalfEven(dx / kZEV294KeyWidth / scaleX)};
}

bool zev294OnPanel(ZEV294Cell cell) {
    return cell.column >= kZEV294FirstColumn && cell.column <= kZEV294LastColumn && cell.row >= kZEV294BottomRow &&
           cell.row <= kZEV294TopRow;
}

ZEV294Key zev294KeyAt(ZEV294Cell cell) {
    using Kind = ZEV294Key::Kind;
    const int c = cell.column;
    // Columns -8 to 0 give 1 to 9, and column 1 gives 0.
    if (cell.row == -1) return {Kind::Append, std::to_string((c + 9) % 10)};
    if (cell.row == -5) return {Kind::Append, " "};
    if (cell.row < -4 || cell.row > -2 || c < kZEV294FirstColumn || c > kZEV294LastColumn) return {};
    const int i = c - kZEV294FirstColumn;
    // Enter and the three cells of row -4 below must be handled before the table is read: their
    // letter rows are too short for those columns.
    if (cell.row == -3 && c == 1) return {Kind::Enter, ""};
    if (cell.row == -4) {
        if (c == -1) return {Kind::Append, "-"};
        if (c == 0) return {Kind::Append, " "};
        if (c == 1) return {Kind::Backspace, ""};
    }
    return {Kind::Append, std::string(1, kLetters[-2 - cell.row][i])};
}

std::string zev294Label(ZEV294Cell cell) {
    const ZEV294Key key = zev294KeyAt(cell);
    switch (key.kind) {
        case ZEV294Key::Kind::Enter: return "ENTER";
        case ZEV294Key::Kind::Backspace: return "DEL";
        case ZEV294Key::Kind::Append: return key.text == " " ? "SPACE" : key.text;
        case ZEV294Key::Kind::None: break;
    }
    return "";
}

}  // namespace devices
