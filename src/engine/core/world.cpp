/*
 * Owns the game objects and drives them through building, waking, starting, the frame phases and
 * destruction. Objects made inside a build are held back until the outermost build ends, then
 * woken together. Destruction requests only mark and queue; the hooks run near the end of the
 * frame, and memory is released later still, once the component list no longer points at it. Flags
 * on each component keep enable and disable calls paired, and start is called at most once.
 */
#include "engine/core/world.hpp"

#include <algorithm>

#include "engine/platform/log.hpp"

namespace engine {

World::World() = default;

// Only roots are torn down directly, as each takes its subtree along. The index loop stays valid
// if a hook creates objects. Systems go last because teardown still notifies them.
World::~World() {
    for (auto& r : routines_)
        if (r->root) r->root.destroy();
    routines_.clear();
    invocations_.clear();
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (!objects_[i]->released_ && !objects_[i]->transform().parent()) tearDown(*objects_[i]);
    objects_.clear();
    graveyard_.clear();
    prototypes_.clear();
    systems_.clear();
}

void World::reportError(const Component& c, std::string_view what, std::string_view message) {
    logError("Exception in " + c.typeName() + "." + std::string(what) + " on '" + c.gameObject().name() +
             "': " + std::string(message));
}

// ---------------------------------------------------------------- objects

GameObject& World::createObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *object;
    o.order_ = nextOrder_++;
    // Descendants of a prototype are kept out of objects_, so lookups by name or tag don't meet
    // them.
    if (parent && parent->gameObject().prototype_) {
        o.prototype_ = true;
        prototypes_.push_back(std::move(object));
    } else {
        objects_.push_back(std::move(object));
    }
    if (parent) {
        o.transform_.parent_ = parent;
        parent->children_.push_back(&o.transform_);
        o.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    }
    // Remembered so that endBuild can wake it; a prototype is never woken.
    if (buildDepth_ > 0 && !o.prototype_) built_.push_back(&o);
    return o;
}

// Leaves the build open: the caller must call endBuild once it has finished with the root. A
// builder that throws leaves the part of the tree it had made.
GameObject& World::buildFrom(const TemplatePtr& templ, Transform* parent) {
    beginBuild();
    GameObject& root = createObject(templ->name + "(Clone)", parent);
    root.sourceTemplate_ = templ;
    try {
        if (templ->build) templ->build(root);
    } catch (const std::exception& e) {
        logError("Template '" + templ->name + "' failed to build: " + e.what());
    }
    return root;
}

GameObject& World::instantiate(const TemplatePtr& templ, Vec3 position, Quat rotation, Transform* parent) {
    GameObject& root = buildFrom(templ, parent);
    // The builder may set a local pose of its own; the caller's world pose wins.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    endBuild();
    return root;
}

GameObject& World::instantiate(const TemplatePtr& templ, Transform* parent) {
    GameObject& root = buildFrom(templ, parent);
    endBuild();
    return root;
}

// Runs the template again, so changes made to the original since it was built are not carried
// over.
GameObject* World::instantiateCopy(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    if (!original.sourceTemplate_) {
        logError("Cannot copy '" + original.name() + "': it was not built from a template");
        return nullptr;
    }
    GameObject& copy = instantiate(original.sourceTemplate_, position, rotation, parent);
    return &copy;
}

GameObject& World::prototypeOf(const TemplatePtr& templ) {
    if (auto it = prototypeByTemplate_.find(templ.get()); it != prototypeByTemplate_.end()) return *it->second;
    auto object = std::make_unique<GameObject>(*this, templ->name);
    GameObject& root = *object;
    // Both flags must be set before the builder runs: children take them from their parent, and
    // the inactive state keeps registerComponent from waking anything.
    root.prototype_ = true;
    root.activeInHierarchy_ = false;
    root.order_ = nextOrder_++;
    root.sourceTemplate_ = templ;
    prototypes_.push_back(std::move(object));
    try {
        if (templ->build) templ->build(root);
    } catch (const std::exception& e) {
        logError("Template '" + templ->name + "' failed to build: " + e.what());
    }
    // The raw pointer is a stable key because the root's sourceTemplate_ shares ownership of the
    // template.
    prototypeByTemplate_[templ.get()] = &root;
    return root;
}

void World::endBuild() {
    // Nested builds only lower the depth; the outermost one wakes everything.
    if (--buildDepth_ > 0) return;
    // Awake and enable only now, once the builder has wired the whole tree.
    auto built = std::move(built_);
    built_.clear();
    for (GameObject* o : built) {
        if (!o->activeInHierarchy_) continue;
        // Indexed because awake may add components and reallocate the vector.
        for (std::size_t i = 0; i < o->components_.size(); ++i) wake(*o->components_[i]);
    }
}

void World::keepOnLoad(GameObject& object) { object.transform().root()->gameObject().keepOnLoad_ = true; }

// ---------------------------------------------------------------- lifecycle

void World::registerComponent(Component& c) {
    c.order_ = nextOrder_++;
    components_.push_back(&c);
    // During a build the component waits for endBuild, so its awake sees the finished tree.
    if (buildDepth_ == 0 && c.owner_->activeInHierarchy_) wake(c);
}

// May be called repeatedly: awake runs once, and onEnable only if the component isn't already
// marked as enabled.
void World::wake(Component& c) {
    GameObject& o = *c.owner_;
    if (!o.activeInHierarchy_ || c.destroyPending_) return;
    if (!c.awoken_) {
        // Set before the call so that a hook which leads back here doesn't run awake twice.
        c.awoken_ = true;
        guarded(c, "Awake", [&] { c.awake(); });
    }
    // Checked again because awake may have disabled the component or deactivated its object.
    if (c.enabled_ && !c.enableNotified_ && o.activeInHierarchy_) {
        c.enableNotified_ = true;
        guarded(c, "OnEnable", [&] { c.onEnable(); });
        queueStart(c);
    }
}

void World::queueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
}

// Repeats until the queue is empty, so a component that another's start brings to life is started
// in the same flush.
void World::flushStarts() {
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& h : batch) {
            Component* c = h.get();
            // The handle comes back empty when the component has gone since it was queued.
            if (!c) continue;
            c->startQueued_ = false;
            // One that is inactive now drops out of the queue unstarted; its next enabling queues
            // it again.
            if (c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            guarded(*c, "Start", [&] { c->start(); });
        }
    }
}

void World::componentEnabledChanged(Component& c) {
    // Before awake or on an inactive object nothing is announced: wake reads enabled_ when its
    // turn comes.
    if (c.owner_->prototype_ || buildDepth_ > 0 || !c.awoken_ || !c.owner_->activeInHierarchy_) return;
    if (c.enabled_ && !c.enableNotified_) {
        c.enableNotified_ = true;
        guarded(c, "OnEnable", [&] { c.onEnable(); });
        queueStart(c);
    } else if (!c.enabled_ && c.enableNotified_) {
        c.enableNotified_ = false;
        guarded(c, "OnDisable", [&] { c.onDisable(); });
    }
}

// Updates the flags of the whole subtree before any hook runs, so hooks see a consistent state.
// Only objects whose effective state changed are listed: a child switched off by itself stays off
// and unlisted when its parent is activated.
void World::collectActiveChanges(GameObject& o, bool parentActive, std::vector<GameObject*>& on,
                                 std::vector<GameObject*>& off) {
    bool now = parentActive && o.activeSelf_;
    if (now != o.activeInHierarchy_) {
        o.activeInHierarchy_ = now;
        (now ? on : off).push_back(&o);
    }
    for (Transform* child : o.transform_.children_) collectActiveChanges(child->gameObject(), now, on, off);
}

void World::refreshActive(GameObject& root) {
    std::vector<GameObject*> on, off;
    Transform* parent = root.transform_.parent_;
    collectActiveChanges(root, parent ? parent->gameObject().activeInHierarchy_ : true, on, off);
    if (buildDepth_ > 0) return;  // the builder's end wakes what is active then
    for (GameObject* o : off) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.enableNotified_) {
                c.enableNotified_ = false;
                guarded(c, "OnDisable", [&] { c.onDisable(); });
            }
            // Deactivating an object ends its components' routines, whereas disabling a single
            // component leaves them running.
            if (c.liveRoutines_ > 0) stopRoutines(c, 0, {}, true);
        }
    }
    for (GameObject* o : on)
        for (std::size_t i = 0; i < o->components_.size(); ++i) wake(*o->components_[i]);
}

void World::reparent(GameObject& child, GameObject* parent, bool worldPositionStays) {
    Transform& t = child.transform_;
    Transform* newParent = parent ? &parent->transform_ : nullptr;
    if (t.parent_ == newParent) return;
    // Refuses cycles, and refuses mixing prototypes with live objects.
    if (newParent && (newParent->isChildOf(t) || parent->prototype_ != child.prototype_)) {
        logError("Cannot parent '" + child.name() + "' under '" + parent->name() + "'");
        return;
    }
    // Read before the links change, since world values are derived from the parents. Scale is not
    // compensated, so the world scale may change.
    Vec3 position = t.position();
    Quat rotation = t.rotation();
    if (t.parent_) std::erase(t.parent_->children_, &t);
    t.parent_ = newParent;
    if (newParent) newParent->children_.push_back(&t);
    if (worldPositionStays) {
        t.setPosition(position);
        t.setRotation(rotation);
    }
    // loadSceneNow reads this flag on roots only; a child shares its root's fate.
    if (newParent) child.keepOnLoad_ = false;
    // The new parent may be active where the old one wasn't, or the reverse.
    if (!child.prototype_) refreshActive(child);
}

// ---------------------------------------------------------------- destruction

void World::markDestroyed(GameObject& o) {
    // Marking takes effect at once: wake ignores marked components and a second destroy does
    // nothing, though the teardown itself comes later.
    o.destroyPending_ = true;
    for (auto& c : o.components_) c->destroyPending_ = true;
    for (Transform* child : o.transform_.children_) markDestroyed(child->gameObject());
}

void World::destroy(GameObject& object) {
    if (object.prototype_ || object.destroyPending_) return;
    markDestroyed(object);
    destroyQueue_.emplace_back(&object);
}

void World::destroy(Component& component) {
    if (component.destroyPending_ || component.owner_->prototype_) return;
    component.destroyPending_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void World::disableForTeardown(Component& c) {
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    guarded(c, "OnDisable", [&] { c.onDisable(); });
}

void World::releaseComponent(Component& c, bool detachFromOwner) {
    // Timed calls and routines end before onDestroy.
    cancelInvokes(c, {}, true);
    stopRoutines(c, 0, {}, true);
    // A component that never awoke gets no onDestroy.
    if (c.awoken_) guarded(c, "OnDestroy", [&] { c.onDestroy(); });
    c.released_ = true;
    c.expire();
    needsCompaction_ = true;
    if (detachFromOwner) {
        auto& list = c.owner_->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
        if (it != list.end()) {
            // Ownership moves here instead of ending, because components_ still holds a raw
            // pointer until compact drops it.
            graveyard_.push_back(std::move(*it));
            list.erase(it);
        }
    }
}

void World::tearDown(GameObject& root) {
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        // Pushed in reverse so that children are popped in their own order, each parent before its
        // children.
        for (auto it = o->transform_.children_.rbegin(); it != o->transform_.children_.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    // Needed for callers that haven't marked the tree, such as the destructor.
    for (GameObject* o : subtree) o->destroyPending_ = true;
    // Systems are told while the components are still whole.
    for (GameObject* o : subtree)
        eachSystem([&](System& s) { s.onObjectDestroyed(*this, *o); });
    // Every component hears onDisable before any hears onDestroy.
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) disableForTeardown(*o->components_[i]);
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) releaseComponent(*o->components_[i], false);
    // Unlinks the tree from a parent that may outlive it.
    if (root.transform_.parent_) std::erase(root.transform_.parent_->children_, &root.transform_);
    root.transform_.parent_ = nullptr;
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) releaseObject(**it);
}

void World::releaseObject(GameObject& o) {
    o.transform_.children_.clear();
    o.released_ = true;
    o.expire();
    needsCompaction_ = true;
}

void World::processDestroyQueue() {
    // Hooks may queue further destructions, which later passes handle. The limit of 64 stops an
    // endless chain; what remains waits for the next call.
    for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& h : components)
            if (Component* c = h.get()) {
                disableForTeardown(*c);
                releaseComponent(*c, true);
            }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : objects)
            if (GameObject* o = h.get()) tearDown(*o);
    }
}

void World::compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    // Must come before the next two lines, which free the components these pointers refer to.
    std::erase_if(components_, [](Component* c) { return c->released_; });
    std::erase_if(objects_, [](auto& p) { return p->released_; });
    graveyard_.clear();
}

// ---------------------------------------------------------------- lookups

GameObject* World::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->released_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->released_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

GameObject* World::find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->released_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::allObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (!o->released_) out.push_back(o.get());
    return out;
}

std::size_t World::objectCount() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return !o->released_; }));
}

// ---------------------------------------------------------------- the loop

void World::runPhase(void (Component::*hook)()) {
    const char* what = hook == &Component::update        ? "Update"
                       : hook == &Component::fixedUpdate ? "FixedUpdate"
                                                         : "LateUpdate";
    // Components made during the phase join it next frame.
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        // Fetched by index because a hook may add components and reallocate the list.
        Component* c = components_[i];
        // Tested at each turn, so a component disabled by an earlier hook is skipped in this same
        // phase.
        if (c->released_ || !c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
        guarded(*c, what, [&] { (c->*hook)(); });
    }
}

void World::step(float realDeltaSeconds) {
    if (realDeltaSeconds < 0) realDeltaSeconds = 0;
    ++time_.frameCount;
    time_.unscaledDeltaTime = realDeltaSeconds;
    time_.unscaledTime += realDeltaSeconds;
    // The cap limits game time only; unscaled time advances by the full frame.
    float scaled = std::min(realDeltaSeconds, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = scaled;
    time_.time += scaled;

    eachSystem([&](System& s) { s.onInput(*this); });

    fixedAccumulator_ += scaled;
    // Runs as many fixed steps as the saved time covers: from empty, a 0.05 s frame with 0.02 s
    // steps runs two and keeps 0.01. The small tolerance absorbs rounding.
    while (time_.fixedDeltaTime > 0 && fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        // Code in a fixed step reads the step length as deltaTime; the frame's value is put back
        // afterwards.
        time_.deltaTime = time_.fixedDeltaTime;
        flushStarts();
        runPhase(&Component::fixedUpdate);
        eachSystem([&](System& s) { s.onFixedStep(*this, time_.fixedDeltaTime); });
        time_.inFixedStep = false;
        time_.deltaTime = scaled;
    }

    flushStarts();
    runPhase(&Component::update);

    clock_ = {time_.time, time_.unscaledTime, time_.frameCount};
    tickInvokes();
    tickRoutines();
    eachSystem([&](System& s) { s.onAnimate(*this); });

    // Objects made after the updates start next frame, before anything else of theirs runs.
    runPhase(&Component::lateUpdate);

    eachSystem([&](System& s) { s.onLateFrame(*this); });
    eachSystem([&](System& s) { s.onRender(*this); });

    // Destroyed objects last until here, so the phases above can still reach them.
    processDestroyQueue();
    if (!pendingScene_.empty()) {
        // Cleared before loading, so a scene requested by the new scene's builder is kept for the
        // next frame.
        std::string scene = std::exchange(pendingScene_, {});
        loadSceneNow(scene);
    }
    compact();
    eachSystem([&](System& s) { s.onEndOfFrame(*this); });
}

void World::runFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) step(deltaSeconds);
}

void World::runFor(double seconds, float deltaSeconds) {
    // Rounds to the nearest whole frame: 1 second at 0.3 gives 3 frames.
    auto frames = static_cast<long long>(seconds / deltaSeconds + 0.5);
    for (long long i = 0; i < frames; ++i) step(deltaSeconds);
}

// ---------------------------------------------------------------- scenes

void World::registerScene(std::string name, SceneBuilder build) { scenes_[std::move(name)] = std::move(build); }

bool World::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void World::loadScene(std::string name) {
    if (!hasScene(name)) {
        logError("Scene '" + name + "' couldn't be loaded: no scene of that name");
        return;
    }
    // Takes effect at the end of a step; a later request in the same frame replaces this one.
    pendingScene_ = std::move(name);
}

void World::loadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        logError("Scene '" + name + "' couldn't be loaded: no scene of that name");
        return;
    }
    processDestroyQueue();
    // Gathered first because teardown hooks may change objects_.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->released_ && !o->transform_.parent_ && !o->keepOnLoad_) roots.push_back(o.get());
    // All are marked before any is torn down, so hooks find the whole old scene already pending.
    for (GameObject* r : roots) markDestroyed(*r);
    for (GameObject* r : roots) tearDown(*r);
    compact();
    sceneName_ = name;
    // Holds back waking until the whole scene stands, so awake hooks can find one another's
    // objects.
    beginBuild();
    try {
        it->second(*this);
    } catch (const std::exception& e) {
        logError("Scene '" + name + "' failed to build: " + e.what());
    }
    endBuild();
}

}  // namespace engine
