#pragma once

#include <memory>
#include <utility>

namespace engine {

/// The counted handle that owns a node or a resource.
template <class T>
using Ref = std::shared_ptr<T>;

} // namespace engine
