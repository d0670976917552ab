// Trigger contacts: found once per fixed step from the moving side, compared with the
// previous step, and delivered as enter, stay and exit messages.
#include <algorithm>

#include "engine/physics/physics_internal.hpp"

namespace engine {
namespace {

// Raw pointers are enough here because the list lives only inside updateTriggers and is turned
// into handles before any message goes out. a is the mover whose test found the pair, b the
// collider it met.
struct Found {
    PairKey key;
    Collider* a;
    Collider* b;
};

// Collects the trigger pairs one moving collider is in.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const PhysicsWorld::Impl& impl_, Collider& self_, std::vector<Found>& out_)
        : impl(impl_), self(self_), out(out_) {}

    // Replaces the base class's group and mask test, which would refuse triggers because they are
    // added to the simulation with mask 0. With movers 3 and 5 overlapping, the test of 3 reports
    // the pair and the test of 5 refuses it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Collider* other = PhysicsWorld::Impl::colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!other || other == &self || !simulationBody(*other) || !simulationBody(*other)->object) return false;
        if (!self.isTrigger() && !other->isTrigger()) return false;
        // Two moving colliders find each other; the older one reports the pair.
        if (simulationBody(*other)->mover && other->physicsId() < self.physicsId()) return false;
        if (sameBody(*simulationBody(self), *simulationBody(*other))) return false;
        return !impl.isIgnored(self, *other);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // A positive distance means the shapes are near but still apart; exactly 0 counts as
        // touching.
        if (cp.getDistance() > 0) return 0;
        const btCollisionObject* o0 = w0->getCollisionObject();
        const btCollisionObject* o1 = w1->getCollisionObject();
        // Bullet may pass the two objects in either order, so the other one is found by ruling out
        // self.
        Collider* other = PhysicsWorld::Impl::colliderOf(o0 == simulationBody(self)->object.get() ? o1 : o0);
        // Bullet calls this once per contact point, so a run of points with one collider is cut to
        // one entry. Only the last entry is compared; repeats further back are removed by the sort
        // and unique in updateTriggers.
        if (other && (out.empty() || out.back().b != other || out.back().a != &self))
            out.push_back({pairKey(self.physicsId(), other->physicsId()), &self, other});
        return 0;
    }

    const PhysicsWorld::Impl& impl;
    Collider& self;
    std::vector<Found>& out;
};

const char* messageName(TriggerMessage m) {
    switch (m) {
        case TriggerMessage::Enter: return "OnTriggerEnter";
        case TriggerMessage::Stay: return "OnTriggerStay";
        case TriggerMessage::Exit: return "OnTriggerExit";
    }
    return "OnTrigger";
}

bool canHear(const GameObject& o) { return o.activeInHierarchy() && !o.destroyPending(); }

}  // namespace

void PhysicsWorld::Impl::updateTriggers() {
    std::vector<Found> found;
    // With fresh lists every mover has a Bullet object, so the loop can dereference it unchecked.
    refreshLists();
    for (std::size_t i = 0; i < movers.size(); ++i) {
        Collider& c = *movers[i];
        OverlapCollector collector(*this, c, found);
        dynamics.contactTest(simulationBody(c)->object.get(), collector);
    }
    // unique drops only neighbouring equals, so the sort must come first. It also makes message
    // order follow the keys, not the order of contact points.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
    found.erase(std::unique(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.key == y.key; }),
                found.end());

    std::vector<TriggerEvent> exits, enters, stays;
    auto add = [](std::vector<TriggerEvent>& list, TriggerMessage m, const Handle<Collider>& a, const Handle<Collider>& b) {
        list.push_back({m, a, b});
        list.push_back({m, b, a});
    };
    std::map<PairKey, std::pair<Handle<Collider>, Handle<Collider>>> now;
    for (const Found& f : found) {
        // The lower id goes first, so the older collider hears of the pair first, whichever side
        // found it.
        Collider* low = f.a->physicsId() < f.b->physicsId() ? f.a : f.b;
        Collider* high = low == f.a ? f.b : f.a;
        // Handles, because the pair is kept until the next step and either collider may be
        // destroyed by then.
        auto entry = std::make_pair(Handle<Collider>(low), Handle<Collider>(high));
        // pairs still holds the previous step here. If it held (1,2) and found has (1,2) and
        // (1,4), the first becomes a stay and the second an enter.
        add(pairs.count(f.key) ? stays : enters, pairs.count(f.key) ? TriggerMessage::Stay : TriggerMessage::Enter,
            entry.first, entry.second);
        now.emplace(f.key, std::move(entry));
    }
    for (const auto& [key, entry] : pairs)
        if (!now.count(key)) add(exits, TriggerMessage::Exit, entry.first, entry.second);
    // Replaced before any message goes out: if a listener makes a collider leave, endPairsOf must
    // find the pairs of this step to end them.
    pairs = std::move(now);

    // Ended contacts first, so a teleport from one volume into the next leaves before it arrives.
    for (auto* list : {&exits, &enters, &stays}) events.insert(events.end(), list->begin(), list->end());
    drainEvents();
}

void PhysicsWorld::Impl::endPairsOf(Collider& c) {
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->first.first != c.id_ && it->first.second != c.id_) {
            ++it;
            continue;
        }
        events.push_back({TriggerMessage::Exit, it->second.first, it->second.second});
        events.push_back({TriggerMessage::Exit, it->second.second, it->second.first});
        it = pairs.erase(it);
    }
    // Delivery waits until the loop is done, because a listener may change pairs and invalidate
    // the iterator.
    drainEvents();
}

void PhysicsWorld::Impl::drainEvents() {
    // Messages caused by a message wait their turn, so each side hears its pairs in order.
    if (dispatching) return;
    dispatching = true;
    // Clears the flag even when an exception leaves the loop; otherwise every later call would
    // return at once and messages would pile up.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{dispatching};
    while (!events.empty()) {
        // Taken off the queue before delivery, so an event whose delivery throws is not sent again
        // by the next drain.
        TriggerEvent e = std::move(events.front());
        events.pop_front();
        deliver(e);
    }
}

void PhysicsWorld::Impl::deliver(const TriggerEvent& e) {
    Collider* receiver = e.receiver.get();
    // A message is dropped if its receiver or the other collider was destroyed while it waited in
    // the queue.
    if (!receiver || !e.other) return;
    GameObject* targets[2] = {&receiver->gameObject(), nullptr};
    // The second target stays null when the body sits on the collider's own object, so its
    // components do not hear the message twice.
    if (Rigidbody* rb = receiver->attachedRigidbody(); rb && &rb->gameObject() != targets[0]) targets[1] = &rb->gameObject();
    for (GameObject* target : targets) {
        if (!target || !canHear(*target)) continue;
        // The component list is copied into handles because a listener may add or remove
        // components during the loop. Components added meanwhile do not hear this message.
        std::vector<Handle<Component>> listeners;
        for (const auto& component : target->components()) listeners.emplace_back(component.get());
        Handle<GameObject> keep(target);
        for (const Handle<Component>& h : listeners) {
            Component* listener = h.get();
            Collider* other = e.other.get();
            // Checked again before each call, since an earlier listener may have destroyed this
            // component, the other collider or the object, or deactivated the object.
            if (!listener || !other || !keep || !canHear(*keep)) continue;
            world.guarded(*listener, messageName(e.message), [&] {
                switch (e.message) {
                    case TriggerMessage::Enter: listener->onTriggerEnter(*other); break;
                    case TriggerMessage::Stay: listener->onTriggerStay(*other); break;
                    case TriggerMessage::Exit: listener->onTriggerExit(*other); break;
                }
            });
        }
    }
}

}  // namespace engine
