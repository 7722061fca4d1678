#pragma once
namespace nv {
namespace test {
class Fixture {};
}  // namespace test
enum class Kind { X };
}  // namespace nv
