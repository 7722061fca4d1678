#pragma once

namespace nv {

// The two rounding rules of the system: the run time's conversions round half
// to even; the library's own rounding rounds half away from zero.
enum class Rounding { HalfEven, HalfAwayFromZero };

}  // namespace nv
