#pragma once

namespace zelvorn {

// What the Print dialog was asked to print. The two map options count only
// with the map.
struct PrintChoice {
    bool MatrixMap = true;
    bool NodeNumber = true;
    bool IceInformation = false;
    bool Description = false;

    bool operator==(const PrintChoice&) const = default;
};

} // namespace zelvorn
