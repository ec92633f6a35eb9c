#pragma once

#include <cstdint>
#include <string>

namespace zelvorn {

// Records in the cell list, whatever the grid size.
inline constexpr int CellCount = 10000;

enum TNodeType : int32_t {
    ntEmpty = 0,
    ntSAN = 1,
    ntSPU = 2,
    ntCPU = 3,
    ntDS = 4,
    ntSM = 5,
    ntIOP = 6,
    ntVertConnector = 7,
    ntHorzConnector = 8,
    ntPending = 99,
};

enum TSecurityCode : int32_t { scBlue = 0, scGreen = 1, scOrange = 2, scRed = 3 };

enum TDirection : int32_t { dirNone = 0, dirUp = 1, dirRight = 2, dirDown = 3, dirLeft = 4 };

inline constexpr int32_t MaxIceCode = 18;

// True for the six node types (SAN to IOP); connectors and pending cells are not nodes.
constexpr bool isNode(int32_t nodeType) { return nodeType >= ntSAN && nodeType <= ntIOP; }

// Sets `text` to the ICE name of `code` (0 gives "No"); leaves it as it was for
// any code outside 0..18.
void IceName(int32_t code, std::string& text);

// The short type word of a node type ("SAN" … "IOP"), empty for anything else.
const char* nodeTypeWord(int32_t nodeType);

// The colour a security code is known by ("Blue", "Green", "Orange", "Red"),
// empty for anything else.
const char* securityCodeWord(int32_t code);

} // namespace zelvorn
