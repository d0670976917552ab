#pragma once

namespace engine {
class GameObject;
}

namespace frontend {

class Settings;

// A Settings on an object of its own under `canvas` (so it starts with the
// scene, shown or not), its panel of controls under `parent`, and the
// frame-rate counter and statistics overlays on `canvas`.
Settings& createSettingsPanel(engine::GameObject& canvas, engine::GameObject& parent);

}  // namespace frontend
