#pragma once
// The drink machine's keyboard: a picture hit-tested by formula. Keys are
// cells of 28 by 29 pixels on an 800 by 480 screen, growing with the screen,
// centred on whole multiples of the cell measured from the screen's centre;
// row -1 lies just below the centre. The panel's picture is drawn from the
// same table, so what a key shows is what it types.
#include <string>

namespace devices {

inline constexpr float kZEV294ScreenWidth = 800, kZEV294ScreenHeight = 480;
inline constexpr float kZEV294KeyWidth = 28, kZEV294KeyHeight = 29;
// The keys of the picture: columns -8 to 1, rows -1 to -5 (the last one the space bar).
inline constexpr int kZEV294FirstColumn = -8, kZEV294LastColumn = 1;
inline constexpr int kZEV294TopRow = -1, kZEV294BottomRow = -5;
// The typing field's centre and size on the panel, in its 800 by 480 units from the top left.
inline constexpr float kZEV294TextX = 430, kZEV294TextY = 143, kZEV294TextWidth = 140, kZEV294TextHeight = 25;
inline constexpr int kZEV294TextFont = 20;

struct ZEV294Cell {
    int row = 0, column = 0;
};

// The cell under a pointer, in screen pixels from the lower left.
ZEV294Cell zev294CellAt(float x, float y, float centerX, float centerY, float scaleX, float scaleY);

struct ZEV294Key {
    enum class Kind { None, Append, Backspace, Enter };
    Kind kind = Kind::None;
    std::string text;  // what Append adds
};

// What a cell does; row -1 types digits and row -5 spaces in every column, inside the picture or not.
ZEV294Key zev294KeyAt(ZEV294Cell cell);
// Whether the cell is one the picture shows (a press there clicks).
bool zev294OnPanel(ZEV294Cell cell);
// What the picture writes on a key of the panel.
std::string zev294Label(ZEV294Cell cell);

}  // namespace devices
