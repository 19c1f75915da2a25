#pragma once

#include "engine/Backend.h"

namespace engine {

/// Null when the file is no archive, or a damaged one.
std::unique_ptr<ZipReader> readZip(const std::string& path);

} // namespace engine
