// The example game as the build has put it together.
#pragma once

#include "support/formats/files.h"

namespace test
{

/// Every file of its folder, by its relative name.
named_files village_files();

} // namespace test
