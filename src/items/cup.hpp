#pragma once
#include <memory>
#include <string>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "items/api/drink_cups.hpp"
#include "items/api/world_items.hpp"

namespace engine {
class MeshRenderer;
}

namespace items {

// A cup lying in the world, beside its item record and its saved identity: its
// drink, the drink's name and the liquid shown in it. A cup a saved game put
// back knows only its name and finds its drink when it first becomes active.
class Cup : public engine::Component, public CupService {
public:
    engine::MaterialPtr newMat;               // the liquid's own material
    engine::Handle<engine::MeshRenderer> cylinder;  // the liquid; its object goes when the cup is empty
    std::string cupName;
    std::shared_ptr<const ZEV294CupsType> cup;
    bool cupused = false;

    static constexpr const char* kEmptyCup = "Empty Cup";

    // Fills the cup with the drink under that name, or, with `empty`, leaves it an empty cup.
    void SetCup(std::shared_ptr<const ZEV294CupsType> drink, const std::string& name, bool empty);
    void SetCup(const ZEV294CupsType* drink, const std::string& name, bool empty) override;

    void start() override;

private:
    void pour(const std::string& name);
    void drain();
};

}  // namespace items
