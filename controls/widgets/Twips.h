#pragma once

namespace nv {

// Window sizes are given in twips; 15 twips make one pixel at 96 dots per inch.
constexpr int twips(int value)
{
    return (value + 7) / 15;
}

}  // namespace nv
