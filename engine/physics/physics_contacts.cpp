// Contacts: which collider pairs touch after a step, what changed since the last one, and the
// deliveries to the components of both objects.
#include <algorithm>

#include "engine/core/gameobject.h"
#include "engine/core/guard.h"
#include "engine/physics/world_internal.h"

namespace engine {

using physics_detail::ContactEvent;
using physics_detail::ContactPhase;
using physics_detail::Kind;
using physics_detail::PairRecord;
using physics_detail::ToGlm;
using physics_detail::WorldObject;

namespace {

// Solid shapes count as touching within this gap, as resting contacts hover about zero.
constexpr float kContactOffset = 0.01f;

// The trigger test comes first so that a mover entering a trigger is still reported, though its
// solid contacts are not. Among solid pairs, at least one side must be dynamic.
bool Reported(const WorldObject& a, const WorldObject& b) {
    if (a.trigger || b.trigger) return true;
    // A mover resolves its own contacts by sweeping; scenery and kinematic bodies against each
    // other have nothing to report.
    if (a.kind == Kind::Mover || b.kind == Kind::Mover) return false;
    return a.kind == Kind::Dynamic || b.kind == Kind::Dynamic;
}

}  // namespace

// Flattens Bullet's manifolds into `raw`, sorts that by pair, then groups it into `current`, one
// record per touching pair, with the points in `contacts`. A manifold belongs to two whole objects
// and may mix points of several collider pairs, so it can't serve as a pair record itself.
void PhysicsWorld::Impl::CollectContacts() {
    raw.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const auto* a = static_cast<const WorldObject*>(manifold->getBody0()->getUserPointer());
        const auto* b = static_cast<const WorldObject*>(manifold->getBody1()->getUserPointer());
        if (!a || !b || !Reported(*a, *b)) continue;
        const bool trigger = a->trigger || b->trigger;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // A trigger needs a real overlap; near misses within Bullet's contact margin are not one.
            const bool touching = trigger ? point.getDistance() < 0 : point.getDistance() <= kContactOffset;
            if (!touching) continue;
            // The point's indices tell which part of each compound was met, and so which collider.
            Collider* ca = a->ColliderAt(point.m_index0);
            Collider* cb = b->ColliderAt(point.m_index1);
            if (!ca || !cb || ca == cb) continue;
            // Bullet may list the two bodies in either order. Sorting by serial gives the pair one
            // identity: colliders 7 and 3 are stored as low 3, high 7 whichever comes first, so
            // the diff does not mistake a swap for an exit and an enter.
            const bool aLow = ca->serial_ < cb->serial_;
            physics_detail::RawContact entry;
            entry.pair.trigger = trigger;
            entry.pair.low = aLow ? ca : cb;
            entry.pair.high = aLow ? cb : ca;
            // Copied so that a delivery can tell later whether each collider still has the
            // registration it had when the contact was found.
            entry.pair.lowSerial = entry.pair.low->serial_;
            entry.pair.highSerial = entry.pair.high->serial_;
            // Bullet's normal points from body 1 to body 0; the stored one faces the low collider.
            const glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
            entry.point.normal = aLow ? normal : -normal;
            entry.point.point =
                (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f;
            entry.point.separation = point.getDistance();
            entry.point.thisCollider = entry.pair.low;
            entry.point.otherCollider = entry.pair.high;
            // `std::sort` may reorder equal keys; the arrival index breaks the tie and keeps a
            // pair's points in a fixed order.
            entry.order = raw.size();
            raw.push_back(entry);
        }
    }
    std::sort(raw.begin(), raw.end(), [](const auto& x, const auto& y) {
        return std::tuple(x.pair.Key(), x.order) < std::tuple(y.pair.Key(), y.order);
    });

    current.clear();
    contacts.clear();
    for (const auto& entry : raw) {
        // Equal keys are neighbours after the sort, so comparing with the last record is enough.
        // Two points of a solid pair, then a trigger pair, then one point of another solid pair
        // give the ranges (first 0, count 2), (2, 0) and (2, 1).
        if (current.empty() || current.back().Key() != entry.pair.Key()) {
            current.push_back(entry.pair);
            current.back().firstContact = static_cast<std::uint32_t>(contacts.size());
            current.back().contactCount = 0;
        }
        if (entry.pair.trigger) continue;  // triggers tell of the other collider only
        contacts.push_back(entry.point);
        ++current.back().contactCount;
    }
}

// Walks last step's pairs and this step's side by side, both sorted by key: previous {A, B}
// against current {B, C} yields exit A, stay B, enter C. Events are gathered before the first
// callback runs, so callbacks can't disturb the walk.
void PhysicsWorld::Impl::DiffAndDeliver() {
    events.clear();
    std::size_t i = 0, j = 0;
    while (i < previous.size() || j < current.size()) {
        if (j == current.size() || (i < previous.size() && previous[i].Key() < current[j].Key())) {
            // The old range points into last step's contacts, which have been overwritten, so the
            // ended pair gets an empty one.
            PairRecord ended = previous[i++];
            ended.firstContact = 0;
            ended.contactCount = 0;
            events.push_back({ContactPhase::Exit, ended});
        } else if (i == previous.size() || current[j].Key() < previous[i].Key()) {
            events.push_back({ContactPhase::Enter, current[j++]});
        } else {
            ++i;
            events.push_back({ContactPhase::Stay, current[j++]});
        }
    }
    // From here on `previous` is this step's pairs: a collider switched off by a callback drops out
    // of it at once.
    previous.swap(current);
    // One pass per phase delivers exits before enters and enters before stays, with key order
    // inside each.
    for (ContactPhase phase : {ContactPhase::Exit, ContactPhase::Enter, ContactPhase::Stay})
        for (const ContactEvent& event : events)
            if (event.phase == phase) Deliver(event);
}

// Dropping the pairs here means the next diff finds nothing to end, so no exit is raised. The
// order of the rest is kept, as the diff needs. Events already gathered are not touched; `Deliver`
// checks those by serial.
void PhysicsWorld::Impl::ForgetPairsOf(std::uint64_t serial) {
    std::erase_if(previous,
                  [serial](const PairRecord& p) { return p.lowSerial == serial || p.highSerial == serial; });
}

void PhysicsWorld::Impl::Deliver(const ContactEvent& event) {
    const PairRecord& pair = event.pair;
    // A callback may switch a collider off, or off and on again; a serial that differs from the
    // recorded one means this contact belongs to a past registration.
    auto live = [&pair] {
        return pair.low->serial_ == pair.lowSerial && pair.high->serial_ == pair.highSerial;
    };

    auto deliverTo = [&](Collider* self, Collider* other, bool flip) {
        GameObject* owner = self->gameObject();
        if (!owner->activeInHierarchy()) return;
        // A callback may add components; the list of this delivery is the one it started with.
        targets.clear();
        for (const auto& c : owner->components()) targets.push_back(c.get());
        // Trigger callbacks take just the other collider, so the collision data is filled for
        // solid pairs alone. It is filled afresh for each side, since the second side alters its
        // copy.
        if (!pair.trigger) {
            scratch.collider = other;
            scratch.rigidbody = other->attachedRigidbody();
            scratch.gameObject = other->gameObject();
            scratch.transform = other->transform();
            scratch.contacts.assign(contacts.begin() + pair.firstContact,
                                    contacts.begin() + pair.firstContact + pair.contactCount);
            // Stored contacts are seen from the low collider. For the high one a normal of (0, 1,
            // 0) becomes (0, -1, 0) and the two colliders trade places; point and separation are
            // the same from both sides.
            if (flip) {
                for (ContactPoint& p : scratch.contacts) {
                    p.normal = -p.normal;
                    std::swap(p.thisCollider, p.otherCollider);
                }
            }
        }
        for (Component* target : targets) {
            // Checked before each component, because the callback just run may have ended the
            // contact; the remaining components then hear nothing.
            if (!live()) return;
            switch (event.phase) {
                case ContactPhase::Enter:
                    if (pair.trigger) {
                        Guarded("OnTriggerEnter", [&] { target->OnTriggerEnter(other); });
                    } else {
                        Guarded("OnCollisionEnter", [&] { target->OnCollisionEnter(scratch); });
                    }
                    break;
                case ContactPhase::Stay:
                    if (pair.trigger) {
                        Guarded("OnTriggerStay", [&] { target->OnTriggerStay(other); });
                    } else {
                        Guarded("OnCollisionStay", [&] { target->OnCollisionStay(scratch); });
                    }
                    break;
                case ContactPhase::Exit:
                    if (pair.trigger) {
                        Guarded("OnTriggerExit", [&] { target->OnTriggerExit(other); });
                    } else {
                        Guarded("OnCollisionExit", [&] { target->OnCollisionExit(scratch); });
                    }
                    break;
            }
        }
    };
    if (!live()) return;
    deliverTo(pair.low, pair.high, false);
    // The low side's callbacks may have switched one of the two off, in which case the high side
    // is not told.
    if (live()) deliverTo(pair.high, pair.low, true);
}

}  // namespace engine
