/*
 * Registers the rope for reflection: pins and segment count go through setters because assigning
 * them rebuilds the chain, while gravity, damping and iterations are plain fields read at each
 * step.
 */
#include "engine/rope/rope_types.h"

#include "engine/reflect/reflect.h"
#include "engine/rope/rope.h"

namespace engine {

void RegisterRopeTypes() {
    Reflect<Rope>("Rope")
        .Property("startPin", &Rope::set_startPin)
        .Property("endPin", &Rope::set_endPin)
        .Property("segmentCount", &Rope::set_segmentCount)
        .Property("restLength", &Rope::set_restLength)
        .Field("gravity", &Rope::gravity)
        .Field("damping", &Rope::damping)
        .Field("iterations", &Rope::iterations);
}

}  // namespace engine
