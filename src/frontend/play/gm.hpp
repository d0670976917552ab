#pragma once
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace frontend {

// The difficulty of the running game: Safe, Euclid or Keter.
class GM : public engine::Component {
public:
    bool easy = false;
    bool normal = false;
    bool hard = false;

    // "Safe", "Euclid", "Keter", or "null" when none is set.
    const char* GetDifficuty() const { return easy ? "Safe" : normal ? "Euclid" : hard ? "Keter" : "null"; }

    // 1, 2 or 3 for the first flag set, in that order; 0 for none.
    int getDifficulty() const { return easy ? 1 : normal ? 2 : hard ? 3 : 0; }
    // The flag of that difficulty, Safe for any other value. The other two are cleared, so that a
    // loaded game never has two difficulties.
    void setDifficulty(int difficulty) {
        easy = difficulty != 2 && difficulty != 3;
        normal = difficulty == 2;
        hard = difficulty == 3;
    }
    void describeFields(engine::FieldTable& f) const override {
        f.add("difficulty", &GM::getDifficulty, &GM::setDifficulty);
    }
};

}  // namespace frontend
