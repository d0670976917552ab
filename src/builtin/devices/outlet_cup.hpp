#pragma once
#include "devices/zev294.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"

namespace builtin {

// Puts the drink machine's cup at its outlet when the machine is made: the
// machine pours copies of that cup, and only an object made from a template
// can be copied.
class OutletCup : public engine::Component {
public:
    engine::TemplatePtr cup;
    engine::Handle<devices::ZEV294> machine;

    void awake() override;
};

}  // namespace builtin
