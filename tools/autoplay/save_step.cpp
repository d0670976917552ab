#include "save_step.hpp"

#include "driver.hpp"
#include "engine/input/key_code.hpp"
#include "reading.hpp"
#include "survival.hpp"

namespace autoplay {

namespace {

// Frames an Escape is given to open the pause menu before it is pressed again.
constexpr int kMenuAnswerFrames = 30;
constexpr int kLoseSightFrames = 120;

class SaveGame : public Step {
public:
    std::string what() const override { return "save from the pause menu"; }
    void again() override { *this = SaveGame(); }

    Progress tick(const Reading& sight, Driver& hands) override {
        const bool open = sight.shownWidget("PauseMenu/SaveButton") != nullptr;
        if (phase_ == Phase::Open) {
            if (open) {
                phase_ = Phase::Save;
                return Progress::going();
            }
            const auto pose = sight.player();
            // The statue's sight of the player is known twice a second, and a door shuts in
            // a second or so: it is given a moment to lose it.
            if (pose && statueCouldReach(sight, *pose))
                return ++watched_ > kLoseSightFrames ? Progress::done("not saved: the statue is in sight") : Progress::going();
            if (--escapeIn_ <= 0) {
                hands.press(engine::KeyCode::Escape);
                escapeIn_ = kMenuAnswerFrames;
            }
            return Progress::going();
        }
        if (phase_ == Phase::Save) {
            if (!open) return Progress::stuck("the pause menu closed before the save");
            const std::string label = sight.widgetText("PauseMenu/SaveButton");
            if (!clicked_) {
                hands.click(*sight.widgetMiddle("PauseMenu/SaveButton"));
                clicked_ = true;
                return Progress::going();
            }
            answer_ = label;
            hands.click(*sight.widgetMiddle("PauseMenu/ResumeButton"));
            phase_ = Phase::Resume;
            return Progress::going();
        }
        if (open) return Progress::going();
        return answer_ == "Saved" ? Progress::done("saved") : Progress::done("not saved: the menu says \"" + answer_ + "\"");
    }

private:
    enum class Phase { Open, Save, Resume };
    Phase phase_ = Phase::Open;
    int escapeIn_ = 0;
    int watched_ = 0;
    bool clicked_ = false;
    std::string answer_;
};

}  // namespace

std::unique_ptr<Step> saveFromThePauseMenu() { return std::make_unique<SaveGame>(); }

}  // namespace autoplay
