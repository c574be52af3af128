/*
 * Remembers the most recently constructed host, and forgets it when that host is destroyed.
 */
#include "engine/core/AppHost.h"

namespace eng {
namespace {
AppHost* current = nullptr;
}  // namespace

AppHost::AppHost() { current = this; }

AppHost::~AppHost() {
    if (current == this) current = nullptr;
}

AppHost* AppHost::CurrentOrNull() { return current; }

}  // namespace eng
