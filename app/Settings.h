#pragma once
// The settings of the build (ad identifiers, web addresses), read from the settings file.

#include <string>

#include "MainClass.h"

// Reads the settings file; throws std::runtime_error naming the file and the key at fault.
GameSettings readSettings(const std::string& path);
