#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// A builder for an object tree. The root object already exists (named, posed
// and parented by the caller); the builder adds components and children and
// wires every reference inside the tree. Whatever the builder captures is the
// template's description, shared by every copy.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

using TemplatePtr = std::shared_ptr<const Template>;

inline TemplatePtr makeTemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace engine
