// The installed font families, as the font list shows them.
#pragma once

#include <QStringList>

namespace lorvane {

// Each family once, under its plain name, in the font database's order. The
// database names a family that two foundries provide once per foundry, as
// "Family [foundry]"; the plain name matches either.
QStringList fontFamilies();

} // namespace lorvane
