#pragma once

#include "reports/DescriptionLanguage.h"

#include <QString>

namespace zelvorn {

// The print jobs and the handout are titled in the language of the description
// they go with.
QString mapJobTitle(TDescriptionLanguage language);
QString descriptionJobTitle(TDescriptionLanguage language);

} // namespace zelvorn
