/*
 * Gives each new Object its own life token and the next id.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t g_nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<const int>(0)), id_(g_nextInstanceId++) {}

Object::~Object() = default;

}  // namespace engine
