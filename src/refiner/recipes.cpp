/*
 * Holds the recipe table as code: refine() picks a function by setting, and that function runs
 * through independent if rows that compare the item's name and write into one Rows. No row ends
 * the walk, so a name matching two rows would get both outputs. Except at settings 0 and 1, an
 * item that matches no row leaves consumesInput false and is kept. Chance enters only through the
 * Draw passed in, so a fixed Draw gives repeatable results.
 */
#include "refiner/recipes.hpp"

#include <initializer_list>

namespace refiner {
namespace {

bool oneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (name == n) return true;
    return false;
}

// On a shorter name substr returns what there is, so this can't throw; a document missing from
// kDocuments counts too.
bool isDocument(std::string_view name) { return name.substr(0, 3) == "doc"; }
bool isKeycard(std::string_view name) { return oneOf(name, {"key1", "key2", "key3", "key4", "key5", "key6"}); }
bool isCard(std::string_view name) { return oneOf(name, {"mastercard", "playingcard"}); }
bool is148(std::string_view name) { return oneOf(name, {"zev148", "zev148ingot"}); }
bool isPill(std::string_view name) { return oneOf(name, {"pill", "zev500", "zev500death"}); }
bool isBattery(std::string_view name) { return oneOf(name, {"bat", "18vbat", "killbat"}); }
bool isGoggles(std::string_view name) { return oneOf(name, {"nvgoggles", "finenvgoggles", "supernv"}); }
bool isFirstAid(std::string_view name) { return oneOf(name, {"firstaid", "firstaid2"}); }
bool isGasMask(std::string_view name) { return oneOf(name, {"gasmask", "supergasmask"}); }
bool isMask1499(std::string_view name) { return oneOf(name, {"zev1499", "super1499"}); }
bool isCigarette(std::string_view name) { return oneOf(name, {"420", "cigarette"}); }

// What a setting's rows fill in: every output made consumes the input.
struct Rows {
    Refinement out;
    void make(std::string name) {
        out.made.push_back(std::move(name));
        out.consumesInput = true;
    }
    void consume() { out.consumesInput = true; }
};

// A cell with odds: a 1 on the draw gives the rare output, anything else the usual one.
std::string odds(const Draw& draw, int n, const char* rare, const char* usual) { return draw(n) == 1 ? rare : usual; }

// The keycard cells that differ by difficulty: each flag that is set, in the
// order easy, normal, hard, adds its own column's output (0, 1, 2).
template <class Cell>
void byDifficulty(Rows& rows, const Difficulty& difficulty, Cell cell) {
    // The flags aren't exclusive: easy and hard together make two outputs from one card, and no
    // flag makes none.
    if (difficulty.easy) rows.make(cell(0));
    if (difficulty.normal) rows.make(cell(1));
    if (difficulty.hard) rows.make(cell(2));
}

int longOdds(int column) { return column == 0 ? 9 : column == 1 ? 14 : 19; }

// The wearable a zev148 is worked into names the output.
const char* combined(std::string_view wearable) {
    // The last return takes hazmat and hazmat2, the only names of isWearable() left by then. A
    // wearable added there needs its own line here, or it comes out as heavyhazmat.
    if (isGasMask(wearable)) return "heavygasmask";
    if (wearable == "vest") return "finevest";
    return "heavyhazmat";
}

void zev148Row(Rows& rows, std::string_view name, const IntakeContext& context) {
    if (!is148(name)) return;
    // A wearable takes precedence: an ingot beside a vest becomes finevest, and consumesWearable
    // has the caller destroy the vest. Without one the ingot turns back into zev148, while a plain
    // zev148 matches nothing and is kept.
    if (!context.wearable.empty()) {
        rows.make(combined(context.wearable));
        rows.out.consumesWearable = true;
    } else if (name == "zev148ingot") {
        rows.make("zev148");
    }
}

// Setting 3's cards: one in five comes out a playing card, the rest by the card and the difficulty.
void cardsFine(Rows& rows, std::string_view name, const IntakeContext& context, const Draw& draw) {
    rows.consume();
    // This draw comes before every other, so the odds below apply to the remaining four fifths:
    // key2 on normal becomes mastercard with 4/5 times 1/3, or 4 times in 15.
    if (draw(5) == 1) {
        rows.make("playingcard");
        return;
    }
    const Difficulty& d = context.difficulty;
    // One level up; a master card instead at the odds of the column (never when easy).
    auto upOrMastercard = [&](const char* up, int normalOdds, int hardOdds) {
        // Column 0 returns before any draw. For key2 the hard odds of 2 mean an even chance
        // between mastercard and key3.
        byDifficulty(rows, d, [&](int column) -> std::string {
            if (column == 0) return up;
            return odds(draw, column == 1 ? normalOdds : hardOdds, "mastercard", up);
        });
    };
    if (name == "key1") {
        byDifficulty(rows, d, [&](int column) -> std::string {
            if (column == 0) return "key2";
            // On normal a key1 that misses the one-in-four mastercard stays key1, while on hard a
            // miss still rises to key2; upOrMastercard can't express that difference.
            return column == 1 ? odds(draw, 4, "mastercard", "key1") : odds(draw, 3, "mastercard", "key2");
        });
    } else if (name == "key2") {
        upOrMastercard("key3", 3, 2);
    } else if (name == "key3") {
        // Unlike its neighbours, key3 usually drops: on hard, 18 of 19 draws here give
        // playingcard.
        byDifficulty(rows, d, [&](int column) { return odds(draw, longOdds(column), "key4", "playingcard"); });
    } else if (name == "key4") {
        upOrMastercard("key5", 3, 2);
    } else if (name == "key5") {
        upOrMastercard("key6", 3, 2);
    } else if (name == "key6") {
        rows.make("key6");
    } else {
        rows.make("key2");
    }
}

// Setting 4's keycards: an omni card at long odds by difficulty, else a master card.
void keycardsVeryFine(Rows& rows, const IntakeContext& context, const Draw& draw) {
    rows.consume();
    // Which key went in makes no difference. On easy one draw in 9 gives key6, and the other 8
    // give mastercard.
    byDifficulty(rows, context.difficulty, [&](int column) { return odds(draw, longOdds(column), "key6", "mastercard"); });
}

void rough(Rows& rows, std::string_view name, bool setting1) {
    if (name == "veryfinesyringe") rows.make("electronics");
    if (setting1 && name == "finesyringe") rows.make("firstaid");
    // No output is made for zev513; the flag leaves the effect to the caller, and consume() below
    // takes the item.
    if (name == "zev513") rows.out.ringsBell = true;
    if (is148(name)) rows.make("zev148ingot");
    // Nothing leaves these settings but what a row made.
    rows.consume();
}

void oneToOne(Rows& rows, std::string_view name, const IntakeContext& context, const Draw& draw) {
    static constexpr const char* kDocuments[] = {"doc106", "doc079", "doc173", "doc895", "doc682", "doc860"};
    if (name == "veryfinesyringe") rows.make("electronics");
    if (name == "finesyringe") rows.make("firstaid2");
    if (name == "syringe") rows.make("finefirstaid");
    if (isBattery(name)) rows.make("18vbat");
    // Both rows test the input's name, not the output, so a hand that became hand2 is not turned
    // back by the next row.
    if (name == "hand") rows.make("hand2");
    if (name == "hand2") rows.make("hand");
    // A draw of 1 to 6 less 1 gives index 0 to 5, so the 6 must change with the length of
    // kDocuments. The document put in may come out again.
    if (isDocument(name)) rows.make(kDocuments[draw(6) - 1]);
    if (isPill(name)) rows.make("pill");
    zev148Row(rows, name, context);
    if (isKeycard(name)) rows.make("playingcard");
    if (isCard(name)) rows.make("key1");
    if (isFirstAid(name)) rows.make(odds(draw, 2, "firstaid2", "firstaid"));
    if (isMask1499(name)) rows.make("gasmask");
    if (isGasMask(name)) rows.make("gasmask");
    if (isCigarette(name)) rows.make("cigarette");
}

void fine(Rows& rows, std::string_view name, const IntakeContext& context, const Draw& draw) {
    if (isGoggles(name)) rows.make("finenvgoggles");
    if (name == "veryfinesyringe") rows.make("electronics");
    if (name == "finesyringe") rows.make("veryfinesyringe");
    if (name == "syringe") rows.make("finesyringe");
    if (name == "vest") rows.make("finevest");
    if (isBattery(name)) rows.make("killbat");
    if (name == "hand") rows.make("hand2");
    if (name == "hand2") rows.make("hand");
    if (isDocument(name)) rows.make("origami");
    if (isPill(name)) {
        // A pill makes zev427 unless the intake already holds one; then it makes zev500death and
        // uses that zev427 up.
        rows.make(context.zev427 ? "zev500death" : "zev427");
        rows.out.consumesZev427 = context.zev427;
    }
    zev148Row(rows, name, context);
    if (isCigarette(name)) rows.make("420s");
    if (isGasMask(name)) rows.make("supergasmask");
    if (isMask1499(name)) rows.make("super1499");
    if (isKeycard(name) || isCard(name)) cardsFine(rows, name, context, draw);
    if (isFirstAid(name)) rows.make("finefirstaid");
}

void veryFine(Rows& rows, std::string_view name, const IntakeContext& context, const Draw& draw) {
    if (isGoggles(name)) rows.make("supernv");
    // The radio itself comes out beside what it made.
    if (name == "radio") rows.out.made.push_back("veryfineradio");
    // These two have no output at this setting; without consume() they would be carried over
    // unchanged.
    if (name == "veryfineradio" || name == "veryfinesyringe") rows.consume();
    if (name == "finesyringe" || name == "syringe") rows.make("veryfinesyringe");
    if (name == "vest") rows.make("veryfinevest");
    if (isBattery(name)) rows.make("killbat");
    if (name == "hand") rows.make("hand2");
    if (name == "hand2") rows.make("hand");
    if (isDocument(name)) rows.make("origami");
    if (isPill(name)) rows.make("zev500death");
    zev148Row(rows, name, context);
    if (isCigarette(name)) rows.make("420sj");
    if (isGasMask(name)) rows.make("supergasmask");
    if (isMask1499(name)) rows.make("super1499");
    if (isKeycard(name)) keycardsVeryFine(rows, context, draw);
    // Unlike setting 3, there is no draw here: either card gives key2.
    if (isCard(name)) rows.make("key2");
    if (isFirstAid(name)) rows.make("veryfinefirstaid");
}

}  // namespace

bool isWearable(std::string_view name) { return oneOf(name, {"gasmask", "supergasmask", "vest", "hazmat", "hazmat2"}); }

Refinement refine(int setting, std::string_view name, const IntakeContext& context, const Draw& draw) {
    Rows rows;
    switch (setting) {
        case 0: rough(rows, name, false); break;
        case 1: rough(rows, name, true); break;
        case 2: oneToOne(rows, name, context, draw); break;
        case 3: fine(rows, name, context, draw); break;
        case 4: veryFine(rows, name, context, draw); break;
        default: break;
    }
    return rows.out;
}

}  // namespace refiner
