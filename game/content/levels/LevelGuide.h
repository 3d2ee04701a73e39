// The guide to writing a level file (docs/levels.md), made from the vocabularies
// themselves so that it never goes stale: `gatewatch --level-guide` prints it.
#pragma once

#include <string>

std::string LevelGuide();
