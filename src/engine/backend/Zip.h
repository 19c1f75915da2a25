#pragma once

#include "engine/Backend.h"

namespace engine {

/// Null when the bytes are no archive. They have to outlive the reader.
std::unique_ptr<ZipReader> readZip(std::string_view bytes);

} // namespace engine
