/*
 * Takes an id from the current runtime's store on construction and gives it back on destruction.
 */
#include "engine/core/object.h"

#include <cassert>

#include "engine/core/object_store.h"
#include "engine/core/runtime.h"

namespace engine {

Object::Object() {
    Runtime* rt = Runtime::TryCurrent();
    assert(rt && "objects need a current runtime");
    id_ = rt->objects().Register(this);
}

Object::~Object() {
    if (Runtime* rt = Runtime::TryCurrent()) rt->objects().Unregister(id_);
}

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    Runtime& rt = Runtime::Current();
    // A negative delay counts as zero: at time 10, -2 is due at 10.
    rt.objects().RequestDestroy(object, rt.time().time + (delay > 0 ? delay : 0));
}

}  // namespace engine
